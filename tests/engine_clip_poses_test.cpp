#include <gtest/gtest.h>

#include <cmath>

#include "engine/clip.h"
#include "engine/scene.h"

namespace wq::engine {
namespace {

TEST(ClipPoses, APoseComesFromRestGoesStraightBetweenKeysAndHoldsAfterTheLast) {
  const std::vector<KeyPose> poses = {
      {0.2F, {20, -10}, 0.5F}, {0.4F, {40, 0}, 1}, {0.4F, {-60, 0}, 0}, {0.8F, {}, 1}};
  struct Case {
    float time;
    Vec2 offset;
    float alpha;
  };
  const Case cases[] = {
      {0, {0, 0}, 1},                                // where it rests
      {0.1F, {10, -5}, 0.75F},                       // on the way to the first key
      {0.3F, {30, -5}, 0.75F}, {0.4F, {-60, 0}, 0},  // two keys at one time jump
      {0.6F, {-30, 0}, 0.5F},  {2, {0, 0}, 1},       // held after the last
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    const KeyPose p = pose_at(poses, c.time);
    EXPECT_NEAR(p.offset.x, c.offset.x, 1e-4);
    EXPECT_NEAR(p.offset.y, c.offset.y, 1e-4);
    EXPECT_NEAR(p.alpha, c.alpha, 1e-4);
  }
  EXPECT_EQ(pose_at({}, 0.5F).offset, (Vec2{}));
}

// A fight's screen: the clips play on a node of their own and move the figures beside it.
struct PosedScene : ::testing::Test {
  static constexpr Vec2 kRest{-450.3F, -60.7F};
  static constexpr Color kTint{200, 180, 160, 200};
  Scene scene{1};
  Node& screen = scene.canvas().add_child("screen");
  Node& anim = screen.add_child("anim");
  Node& other = screen.add_child("other_anim");
  Node& hero = screen.add_child("hero");
  Node& sword = hero.add_child("sword");

  void SetUp() override {
    hero.set_position(kRest);
    sword.set_position({30, 5});
    sword.set_tint(kTint);
    scene.add_clip({"Lunge", 0.6F, false, {}, 0, {{"hero", {{0.3F, {90, 9}, 0.5F}}}}});
    scene.add_clip({"Hop", 0.5F, false, {}, 0, {{"hero", {{0.25F, {0, 40}}}}, {"nobody", {{0.1F, {5, 5}}}}}});
  }
  void run(float seconds) {
    for (float t = 0; t < seconds; t += 1.0F / 60) scene.advance_clips(1.0F / 60);
  }
  void expect_at_rest() {
    EXPECT_EQ(hero.position, kRest);
    EXPECT_EQ(hero.tint, Color{});
    EXPECT_EQ(sword.position, (Vec2{30, 5}));
    EXPECT_EQ(sword.tint, kTint);
  }
};

// The window redraws what the node's counters say changed, so a pose goes through the setters.
TEST_F(PosedScene, AClipMovesItsNodeFadesWhatIsOnItAndLeavesThemWhereTheyRest) {
  const auto hero_revision = hero.revision();
  const auto sword_revision = sword.revision();
  scene.play(anim, "Lunge");
  scene.advance_clips(0.15F);
  EXPECT_NEAR(hero.position.x, kRest.x + 45, 1e-3);
  EXPECT_NEAR(hero.position.y, kRest.y + 4.5F, 1e-3);
  EXPECT_EQ(hero.tint.a, 191);
  EXPECT_EQ(sword.position, (Vec2{30, 5}));  // it goes along with the hero
  EXPECT_EQ(sword.tint, (Color{200, 180, 160, 150}));
  EXPECT_GT(hero.revision(), hero_revision);
  EXPECT_GT(sword.revision(), sword_revision);

  scene.advance_clips(0.3F);  // past the last key, held there
  EXPECT_NEAR(hero.position.x, kRest.x + 90, 1e-3);
  scene.advance_clips(0.2F);
  EXPECT_FALSE(anim.clip.playing);
  expect_at_rest();
  EXPECT_TRUE(scene.running_clips().empty());
}

TEST_F(PosedScene, ReplacedTakenOverOrPlayedAgainAClipNeverLeavesItsNodeAdrift) {
  for (int round = 0; round < 60; ++round) {
    scene.play(anim, "Lunge");
    run(0.05F * static_cast<float>(round % 7));
    switch (round % 3) {
      case 0:
        scene.play(anim, "Hop");  // replaced on its own node
        break;
      case 1:
        scene.play(other, "Hop");  // another clip takes the hero over
        EXPECT_EQ(hero.position, kRest);
        EXPECT_EQ(sword.tint, kTint);
        break;
      default:
        break;
    }
    run(0.05F * static_cast<float>(round % 5));
  }
  run(1);
  expect_at_rest();
}

TEST_F(PosedScene, ANodeThatGoesMidClipTakesItsHoldAlong) {
  scene.play(anim, "Lunge");
  run(0.2F);
  scene.destroy(anim);
  scene.apply_destroys();
  expect_at_rest();
  run(1);
  expect_at_rest();

  Node& second = screen.add_child("anim2");
  scene.play(second, "Lunge");
  run(0.2F);
  scene.destroy(hero);
  scene.apply_destroys();
  run(1);  // nothing left to move: the sanitizer build sees no freed node touched
  EXPECT_TRUE(scene.running_clips().empty());
}

}  // namespace
}  // namespace wq::engine
