/*
 * Builds small node trees by hand and checks what the rest of the engine relies on: lookup by name
 * and path, drawing order, visibility, positions, bar limits, change counters and button
 * listeners. A parent owns its children through smart pointers and add_child returns a reference,
 * so the tests keep references to nodes while siblings are added and reordered. Activity, enabling
 * and changes act across the tree: a parent affects whether its children are visible, and a setter
 * on a child also moves the count at the root.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/node.h"

namespace wq::engine {
namespace {

TEST(EngineNode, LookUpByNamePathAndIndexAmongSameNamedSiblings) {
  Node root("canvas");
  Node& panel = root.add_child("panel");
  panel.add_child("slot").set_text("first");
  panel.add_child("slot").set_text("second");
  panel.add_child("other").add_child("slot").set_text("deep");

  // Without an index a path step takes the first sibling of that name; the index in brackets
  // counts from 0, so [1] is the second.
  EXPECT_EQ(root.find_path("panel/slot")->text->text, "first");
  EXPECT_EQ(root.find_path("panel/slot[1]")->text->text, "second");
  EXPECT_EQ(root.find_path("panel/other/slot")->text->text, "deep");
  // An index past the last sibling gives a null pointer, and so does one that is not a number.
  EXPECT_EQ(root.find_path("panel/slot[2]"), nullptr);
  EXPECT_EQ(root.find_path("panel/slot[x]"), nullptr);
  EXPECT_EQ(panel.child("slot", 1)->text->text, "second");
  // Unlike find_path this searches the whole subtree and returns the first match, here the slot
  // directly in the panel and not the one deeper down.
  EXPECT_EQ(root.find("slot")->text->text, "first");
  // path() begins with the root's name, while find_path starts below the root, so the result of
  // one cannot be passed to the other as it stands.
  EXPECT_EQ(root.find_path("panel/other/slot")->path(), "canvas/panel/other/slot");
}

TEST(EngineNode, NewChildrenDrawLastAndCanBeMovedToTheEnd) {
  Node root("canvas");
  Node& a = root.add_child("a");
  Node& b = root.add_child("b");
  EXPECT_EQ(a.sibling_index(), 0U);
  EXPECT_EQ(b.sibling_index(), 1U);
  a.move_to_last();
  EXPECT_EQ(root.children().back().get(), &a);
}

TEST(EngineNode, HidingAParentHidesItsSubtree) {
  Node root("canvas");
  Node& panel = root.add_child("panel");
  Node& label = panel.add_child("label");
  EXPECT_TRUE(label.visible());
  panel.set_active(false);
  EXPECT_FALSE(label.visible());
  // active() is the node's own flag and is not touched by the parent; visible() also takes the
  // ancestors into account.
  EXPECT_TRUE(label.active());
}

// A cue is shown exactly while its button takes presses, whichever was set first; other children
// of the button stay as they are.
TEST(EngineNode, ACueShowsOnlyWhileItsButtonIsEnabled) {
  Node root("canvas");
  Node& button = root.add_child("button");
  button.button.emplace();
  Node& caption = button.add_child("caption");
  Node& cue = button.add_child("cue");
  cue.set_cue();
  EXPECT_TRUE(cue.visible());
  button.set_enabled(false);
  EXPECT_FALSE(cue.visible());
  EXPECT_TRUE(caption.visible());
  button.set_enabled(true);
  EXPECT_TRUE(cue.visible());

  // The reverse order: the button is disabled first, so set_cue has to look at its present state
  // and cannot wait for the next set_enabled.
  button.set_enabled(false);
  Node& late = button.add_child("late");
  late.set_cue();
  EXPECT_FALSE(late.visible()) << "made a cue of a disabled button";
  button.set_enabled(true);
  EXPECT_TRUE(late.visible());

  // Without a button above it there is nothing to wait for.
  Node& plain = root.add_child("plain").add_child("cue");
  plain.set_cue();
  EXPECT_TRUE(plain.visible());
}

TEST(EngineNode, PositionIsTheCentreOffsetFromTheParentsCentre) {
  Node root("canvas");
  Node& panel = root.add_child("panel");
  panel.set_position({100, -50});
  Node& icon = panel.add_child("icon");
  icon.set_position({-70, 140});
  // Offsets add up along the parents: 100 - 70 = 30 and -50 + 140 = 90.
  EXPECT_EQ(icon.world_position(), (Vec2{30, 90}));
}

TEST(EngineNode, BarKeepsItsValueWithinZeroAndMax) {
  struct Case {
    float max;
    float set;
    float expected;
  };
  // The last case has a maximum of 0, where a value of 3 has to become 0.
  for (const Case c : {Case{100, 40, 40}, Case{100, -5, 0}, Case{100, 250, 100}, Case{0, 3, 0}}) {
    BarPart bar;
    bar.set_max(c.max);
    bar.set_value(c.set);
    EXPECT_EQ(bar.value(), c.expected) << c.max << " " << c.set;
  }
  BarPart bar;
  bar.set_max(100);
  bar.set_value(80);
  // Lowering the maximum below the present value pulls the value down with it, from 80 to 50.
  bar.set_max(50);
  EXPECT_EQ(bar.value(), 50);
}

// Each drawn field's setter counts a change on the node and on its tree, and only when the value moves:
// the window redraws on nothing else.
TEST(EngineNode, SettersCountEachChangeOnceAndARepeatNotAtAll) {
  Node root("canvas");
  Node& panel = root.add_child("panel");
  Node& node = panel.add_child("node");
  // set_enabled acts on the button part, so the node needs one before the "enabled" case.
  node.button.emplace();
  struct Case {
    const char* what;
    std::function<void()> set;
  };
  // The cases run in order on one node and build on each other. An empty picture differs from "a",
  // and having no picture differs from an empty one, so all three count as changes. The bar needs
  // its maximum of 10 before a value of 5 can be set.
  const std::vector<Case> cases = {
      {"position",
       [&] {
         node.set_position({3, 4});
       }},
      {"size",
       [&] {
         node.set_size({10, 20});
       }},
      {"picture", [&] { node.set_picture("a"); }},
      {"empty picture", [&] { node.set_picture(""); }},
      {"text", [&] { node.set_text("12"); }},
      {"text part",
       [&] {
         node.set_text(TextPart{"13", 30, {1, 2, 3, 255}, Align::left});
       }},
      {"text colour",
       [&] {
         node.set_text_colour({9, 9, 9, 255});
       }},
      {"font size", [&] { node.set_font_size(40); }},
      {"align", [&] { node.set_text_align(Align::right); }},
      {"valign", [&] { node.set_text_valign(VAlign::top); }},
      {"tint",
       [&] {
         node.set_tint({255, 255, 255, 128});
       }},
      {"bar max", [&] { node.set_bar_max(10); }},
      {"bar value", [&] { node.set_bar_value(5); }},
      {"bar fill",
       [&] {
         node.set_bar_fill({1, 1, 1, 255});
       }},
      {"input", [&] { node.set_input_text("name"); }},
      {"enabled", [&] { node.set_enabled(false); }},
      {"no picture", [&] { node.clear_picture(); }},
      {"no text", [&] { node.clear_text(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both counts are read anew for each case, so the check is on the step of one and not on a
    // running total.
    const std::uint64_t own = node.revision();
    const std::uint64_t tree = root.drawn_revision();
    c.set();
    EXPECT_EQ(node.revision(), own + 1);
    EXPECT_EQ(root.drawn_revision(), tree + 1);
    c.set();
    EXPECT_EQ(node.revision(), own + 1);
    EXPECT_EQ(root.drawn_revision(), tree + 1);
  }
  // A value the bar clamps to what it holds already changes nothing.
  const std::uint64_t before = node.revision();
  // The maximum is 10 by now, so 50 moves the bar from 5 to 10 and counts once, while 99 is
  // clamped to the same 10 and does not count.
  node.set_bar_value(50);
  node.set_bar_value(99);
  EXPECT_EQ(node.revision(), before + 1);
  // Shown, hidden, added: the tree's count moves, the node's own does not.
  const std::uint64_t tree = root.drawn_revision();
  panel.set_active(false);
  panel.add_child("more");
  // One step for hiding the panel and one for the child added to it, even though the panel is
  // hidden by then.
  EXPECT_EQ(root.drawn_revision(), tree + 2);
  EXPECT_EQ(panel.revision(), 0U);
}

TEST(EngineNode, ListenersCanBeRemoved) {
  ButtonPart button;
  std::string calls;
  // The returned number identifies the listener for removal; the second listener's is not needed
  // here.
  const int a = button.add_listener([&] { calls += "a"; });
  button.add_listener([&] { calls += "b"; });
  button.remove_listener(a);
  for (auto& l : button.listeners) l.run();
  EXPECT_EQ(calls, "b");
}

}  // namespace
}  // namespace wq::engine
