#include <gtest/gtest.h>

#include <string>

#include "chapter1_fixture.h"
#include "engine/geometry.h"
#include "prologue_fixture.h"
#include "scenes/cue_marks.h"
#include "scenes/dialogue_layout.h"

namespace wq::scenes {
namespace {

const engine::Node* cue_of(const engine::Node& button) {
  for (const auto& child : button.children()) {
    if (child->cue()) return child.get();
  }
  return nullptr;
}

bool shown(const engine::Node* node) { return node != nullptr && node->visible(); }

// The taps that lead on: a button over a whole screen, or a dialogue box that is one.
void expect_cues(const engine::Node& node, int& taps) {
  const bool whole_screen = node.size == engine::Vec2{engine::kViewWidth, engine::kViewHeight};
  if (node.button && !node.button->handlers.empty() && (whole_screen || node.size == kDialogue.box_size)) {
    ++taps;
    EXPECT_NE(cue_of(node), nullptr) << node.path() << " leads on with no cue";
  }
  for (const auto& child : node.children()) expect_cues(*child, taps);
}

TEST(Cues, EveryTapOverAScreenOrADialogueBoxCarriesTheCue) {
  prologue::testing::PrologueGame prologue;
  story::chapter1::testing::ChapterGame town(story::chapter1::testing::gate_save());
  for (engine::Scene* scene : {&prologue.scene(), &town.scene()}) {
    int taps = 0;
    expect_cues(scene->canvas(), taps);
    EXPECT_GT(taps, 50) << "scene " << scene->index();
  }
}

// The hospital's last line still leads on; after it the tap does nothing and the gift box is the way.
TEST(Cues, TheArrowGivesWayToTheRingOnTheGiftBoxWhenOnlyItLeadsOn) {
  prologue::testing::PrologueGame game(R"({"lang":"eng","tutorial":9})");
  const engine::Node* arrow = cue_of(game.node("intro73/Intro73"));
  const engine::Node* ring = cue_of(game.node("intro73/Action1"));
  game.taps(2);
  EXPECT_TRUE(shown(arrow));
  EXPECT_FALSE(shown(ring));
  game.taps(1);
  EXPECT_FALSE(shown(arrow));
  EXPECT_TRUE(shown(ring));
}

// Inside the box's frame, and clear of the name and the line, so no text ever runs under it.
TEST(Cues, TheDialogueArrowLiesInTheBoxClearOfItsTexts) {
  struct Box {
    engine::Vec2 at;
    engine::Vec2 size;
    float left() const { return at.x - size.x / 2; }
    float right() const { return at.x + size.x / 2; }
    float bottom() const { return at.y - size.y / 2; }
    float top() const { return at.y + size.y / 2; }
    bool meets(const Box& o) const {
      return left() < o.right() && o.left() < right() && bottom() < o.top() && o.bottom() < top();
    }
  };
  constexpr float kFrame = 6;
  const Box cue{kDialogue.cue_at, kCueSize};
  const Box box{kDialogue.box_at, kDialogue.box_size};
  EXPECT_GE(cue.left(), box.left() + kFrame);
  EXPECT_LE(cue.right(), box.right() - kFrame);
  EXPECT_GE(cue.bottom(), box.bottom() + kFrame);
  EXPECT_LE(cue.top(), box.top() - kFrame);
  EXPECT_FALSE(cue.meets({kDialogue.line_at, kDialogue.line_size}));
  EXPECT_FALSE(cue.meets({kDialogue.name_at, kDialogue.name_size}));
}

}  // namespace
}  // namespace wq::scenes
