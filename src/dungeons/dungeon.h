#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "dungeons/dungeon_table.h"
#include "dungeons/wiring.h"
#include "engine/controller.h"
#include "engine/node.h"
#include "game/context.h"
#include "ui/text.h"

namespace wq::inventory {
class Bag;
}

namespace wq::dungeons {

// The clips of a wave, by the ending of their name.
enum class ClipEnding { kAxe, kSword, kKnife, kStruck, kFall, kWin };
inline constexpr int kClipEndings = 6;

// One dungeon of the main scene, placed once per table: six waves fought in turn on its panel, the
// enemy's strikes on a timer, the reward panel with its loot slots and cards, and the exit that hands
// the loot to the bag.
//
// Its routines are scene handlers under the table's names: "Dung0.Goblin3_start",
// "Dung0.Dung_enemy3_true", "Dung1.Dung_reward_win", "Dung1.Loot2" and the rest.
class Dungeon final : public engine::Controller {
 public:
  Dungeon(const game::Context& context, const DungeonTable& table, Wiring wiring);

  void start() override;
  // The enemy's damage and its attack timer; nothing at all while no fight runs.
  void update() override;

  // --- The fight ---
  void enemy_strike();
  // Fills the six bars and shows the first wave alone.
  void enter();
  void strike(int wave);
  void second_strike(int wave);
  void wave_end(int wave);
  // Enables or disables the wave's button and lets the enemy strike or not.
  void enemy_enabled(int wave, bool on);
  void enemy_shown(int wave, bool shown);
  void reward_shown();
  void reward_exit_enabled(bool on);

  // --- The reward screens, their slots and the exit ---
  void reward_win();
  void reward_lose();
  void Loot0();
  void Loot1();
  void Loot2();
  void Loot3();
  void exit();

  // --- The loot cards ---
  void open_coins_card();
  void open_trophy_card();
  void open_item_card();
  void open_bag_full_card();

  // --- What tests read ---
  const DungeonTable& table() const { return table_; }
  const Wiring& wiring() const { return wiring_; }
  int damage() const { return damage_; }
  int timer_int() const { return timer_int_; }
  float timer_float() const { return timer_float_; }
  int rand_attack() const { return rand_attack_; }
  int rand_dmg() const { return rand_dmg_; }
  int rand_loot() const { return rand_loot_; }
  bool miss() const { return miss_; }
  const std::array<engine::Node*, 3>& lootMassive() const { return lootMassive_; }
  int item_number() const { return item_number_; }
  const std::string& item_name() const { return item_name_; }
  const std::string& item_descript() const { return item_descript_; }
  // A victory's progress that waits for the exit.
  bool progress_pending() const { return progress_pending_; }

 private:
  void register_handlers();
  void handler(std::string_view routine, std::function<void()> run);
  std::string qualified(std::string_view routine) const;
  void end_unfinished_run();

  void play(int wave, ClipEnding ending);
  void apply_strike(int wave, int kind);
  void set_texts(const ui::Text& body);
  void place_slot(int slot, int icon, engine::Vec2 at);
  void hide_slot(int slot);
  engine::Node* make_slot_button(int slot, std::string_view name, float size, void (Dungeon::*open)());
  void choose_item();
  void open_item_like_card(std::string_view backdrop, std::string_view panel, int icon, std::string_view name,
                           std::string_view description);

  game::Context context_;
  state::Load& load_;
  const DungeonTable& table_;
  Wiring wiring_;
  inventory::Bag* script_ = nullptr;
  std::array<std::array<std::string, kClipEndings>, kWaves> clip_names_;

  int32_t damage_ = 0;
  int32_t timer_int_ = 3;
  float timer_float_ = 3.0F;
  int32_t rand_attack_ = 0;
  int32_t rand_dmg_ = 0;
  int32_t rand_loot_ = 0;
  std::string str_loot_money_;
  std::array<engine::Node*, 3> lootMassive_{};
  int32_t item_number_ = 0;
  std::string item_name_;
  std::string item_descript_;
  bool miss_ = false;
  bool progress_pending_ = false;
};

}  // namespace wq::dungeons
