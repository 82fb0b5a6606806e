#include "scenes/dungeon_layout.h"

#include <fmt/format.h>

#include "scenes/bar_marks.h"
#include "scenes/layout_parts.h"

namespace wq::scenes {
namespace {

using engine::Node;
using engine::Vec2;

// Places are offsets of centres from the dungeon panel's centre, y up; the hero stands on the left.
constexpr Vec2 kEnterAt{0, -270};
constexpr Vec2 kEnterSize{320, 70};
constexpr Vec2 kEnemyAt{300, 10};
constexpr Vec2 kEnemySize{340, 340};
// On the enemy.
constexpr Vec2 kBarAt{0, 200};
constexpr Vec2 kBarSize{320, 26};
constexpr engine::Color kBarTint{230, 70, 60, 255};
constexpr Vec2 kStrikeAt{0, 0};
constexpr Vec2 kStrikeSize{160, 80};
// The enemy's strike lands on the hero.
constexpr Vec2 kEnemyStrikeAt{-450, 200};
constexpr Vec2 kEnemyStrikeSize{160, 80};

constexpr Vec2 kRewardPanelSize{640, 420};
// On the reward panel.
constexpr Vec2 kTitleAt{0, 170};
constexpr Vec2 kTitleSize{560, 44};
constexpr Vec2 kBodyAt{0, 75};
constexpr Vec2 kBodySize{590, 120};
// The slot buttons, 70 across, frame the icon.
constexpr Vec2 kSlotSize{70, 70};
constexpr Vec2 kExitAt{0, -150};
constexpr Vec2 kExitSize{360, 64};

std::string routine(const dungeons::DungeonTable& table, std::string_view name) {
  return fmt::format("{}.{}", table.controller, name);
}

Node& add_reward_panel(engine::Scene& scene, Node& panel, const dungeons::DungeonTable& table,
                       const DungeonSprites& sprites, dungeons::Wiring& w) {
  // The backdrop keeps presses from the fight behind the panel.
  Node& reward = add(panel, fmt::format("{}_reward", table.controller), {0, 0},
                     {engine::kViewWidth, engine::kViewHeight});
  reward.set_picture(sprites.reward_backdrop);
  reward.blocks_presses = true;
  reward.set_active(false);
  w.object_reward[0] = &reward;

  Node& box = add(reward, "reward_panel", {0, 0}, kRewardPanelSize);
  box.set_picture(sprites.reward_panel);
  w.text_reward[0] = &add_label(box, "reward_title", kTitleAt, kTitleSize, 26);
  w.text_reward[1] = &add_label(box, "reward_body", kBodyAt, kBodySize, 22);
  for (std::size_t slot = 0; slot < w.object_loot.size(); ++slot) {
    Node& node = add(box, fmt::format("loot{}", slot), {0, 0}, kSlotSize);
    node.set_active(false);
    w.object_loot[slot] = &node;
  }
  Node& exit = add(box, std::string(table.exit), kExitAt, kExitSize);
  exit.set_picture(sprites.reward_exit);
  scene.bind(exit, "Game.Map0");
  exit.set_enabled(false);
  w.button_reward[0] = &exit;
  w.text_reward[2] = &add_label(exit, "reward_exit_caption", {0, 0}, kExitSize, 22);
  return reward;
}

}  // namespace

dungeons::Wiring build_dungeon_fight(engine::Scene& scene, Node& panel, const dungeons::DungeonTable& table,
                                     SceneActions& actions) {
  const DungeonSprites sprites = dungeon_sprites(table);
  dungeons::Wiring w = sprites.pictures;
  w.canvas[0] = &scene.overlay();
  w.anim[0] = &add(panel, fmt::format("{}_fight", table.controller), {0, 0}, {});

  for (std::size_t n = 0; n < dungeons::kWaves; ++n) {
    Node& enemy = add(panel, fmt::format("{}{}_start", table.wave_prefix, n), kEnemyAt, kEnemySize);
    enemy.set_picture(sprites.enemies[n]);
    scene.bind(enemy, routine(table, fmt::format("{}{}_start", table.wave_prefix, n)));
    enemy.set_enabled(false);
    // Its recoil shows that a strike is under way; dimmed as well, every frame of it would cost a
    // colour-modulated blend of the whole figure.
    enemy.set_dims_when_disabled(false);
    enemy.set_active(false);
    w.object_enemy[n] = &enemy;
    Node& bar = add(enemy, "enemy_bar", kBarAt, kBarSize);
    bar.set_picture(sprites.bar);
    bar.set_tint(kBarTint);
    mark_bar(bar, BarKind::health);
    w.slider_enemy[n] = &bar;
    w.image_atk[n] = &add(enemy, "strike", kStrikeAt, kStrikeSize);
  }
  w.image_dmg[0] = &add(panel, "enemy_strike", kEnemyStrikeAt, kEnemyStrikeSize);

  // Pressed once per run: the press hides it, the panel's entry clip shows it again.
  Node& enter = add(panel, std::string(table.enter), kEnterAt, kEnterSize);
  enter.set_picture(sprites.enter);
  const SceneActions::Names toggle = actions.show_and_hide(enter);
  scene.bind(enter, routine(table, "Dung_enemy0_true"));
  scene.bind(enter, toggle.hide);
  w.button_enter[0] = &enter;
  // The town's entry routine plays the panel's clip that bears the controller's name: it offers the entry
  // again, in front of none of the last run's enemies.
  if (const engine::Clip* entry = scene.clip(table.controller)) {
    engine::Clip shown = *entry;
    shown.events.push_back({0, toggle.show});
    for (Node* enemy : w.object_enemy) shown.events.push_back({0, actions.show_and_hide(*enemy).hide});
    scene.add_clip(std::move(shown));
  }

  add_reward_panel(scene, panel, table, sprites, w);
  add_dungeon_clips(scene, table);
  return w;
}

}  // namespace wq::scenes
