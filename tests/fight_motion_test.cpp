#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "dungeons/dungeon_table.h"
#include "main_scene_fixture.h"
#include "prologue_fixture.h"

namespace wq {
namespace {

state::Save english_save() {
  state::Save save;
  save.lang = "eng";
  return save;
}

void expect_tracks_found(const engine::Scene& scene, const engine::Node& anim, const std::string& clip_name) {
  SCOPED_TRACE(clip_name);
  const engine::Clip* clip = scene.clip(clip_name);
  ASSERT_NE(clip, nullptr);
  EXPECT_FALSE(clip->tracks.empty());
  for (const engine::ClipTrack& track : clip->tracks)
    EXPECT_NE(anim.parent()->find_path(track.target), nullptr) << track.target;
}

// A track whose node is not there moves nothing and says nothing, so a misnamed one is caught here.
TEST(FightMotion, EveryClipOfTheFightsMovesNodesItsScreenHas) {
  fixtures::MainSceneGame town(english_save());
  for (const dungeons::DungeonTable* table : {&dungeons::goblin_dungeon(), &dungeons::chitin_dungeon()}) {
    const engine::Node* anim = town.scene().canvas().find(fmt::format("{}_fight", table->controller));
    ASSERT_NE(anim, nullptr);
    for (int n = 0; n < dungeons::kWaves; ++n) {
      for (const char* kind : {"_atk1", "_atk2", "_atk3", "_dmg0", "_dmg1", "_win"})
        expect_tracks_found(town.scene(), *anim, fmt::format("{}{}{}", table->clip_prefix, n, kind));
    }
  }
  prologue::testing::PrologueGame prologue(R"({"lang":"eng","tutorial":9})");
  const engine::Node& anim = prologue.node("fight/fight_anim");
  for (int n = 0; n < 2; ++n) {
    for (const char* kind : {"_atk2", "_dmg0", "_dmg1", "_win"})
      expect_tracks_found(prologue.scene(), anim, fmt::format("Enemy{}{}", n, kind));
  }
}

// Seen a twentieth, a fifth and a third of a second into a strike, the hero is somewhere else each time;
// whenever no clip plays, he and the enemy stand exactly where the layout put them.
TEST(FightMotion, AStrikeMovesTheHeroAndBetweenClipsEveryoneStandsWhereTheyStood) {
  fixtures::MainSceneGame game(english_save());
  game.play(
      "frames 40\npress Park\nframes 40\npress Handler_dung\nframes 40\npress Dung0_enter\nframes 40\n");
  engine::Node& canvas = game.scene().canvas();
  const engine::Node& hero = *canvas.find_path("dungeon0/hero");
  const engine::Node& goblin = *canvas.find_path("dungeon0/Goblin0_start");
  const engine::Node& anim = *canvas.find_path("dungeon0/Dung0_fight");
  const engine::Vec2 hero_rest = hero.position;
  const engine::Vec2 goblin_rest = goblin.position;

  game.play("press Goblin0_start\nframes 3\n");
  const engine::Vec2 early = hero.position;
  game.play("frames 9\n");
  const engine::Vec2 middle = hero.position;
  game.play("frames 9\n");
  const engine::Vec2 late = hero.position;
  EXPECT_NE(early, hero_rest);
  EXPECT_NE(early, middle);
  EXPECT_NE(middle, late);
  EXPECT_NE(late, hero_rest);

  // The enemy strikes back on its timer meanwhile, landed or dodged.
  int idle_frames = 0;
  for (int frame = 0; frame < 600; ++frame) {
    game.frames(1);
    if (anim.clip.playing) continue;
    ++idle_frames;
    ASSERT_EQ(hero.position, hero_rest) << frame;
    ASSERT_EQ(goblin.position, goblin_rest) << frame;
    ASSERT_EQ(goblin.tint, engine::Color{}) << frame;
  }
  EXPECT_GT(idle_frames, 0);
  EXPECT_GT(anim.clip_log.size(), 2U);
}

}  // namespace
}  // namespace wq
