#include <gtest/gtest.h>

#include "engine/node.h"

namespace wq::engine {
namespace {

TEST(EngineNode, LookUpByNamePathAndIndexAmongSameNamedSiblings) {
  Node root("canvas");
  Node& panel = root.add_child("panel");
  panel.add_child("slot").text.emplace().text = "first";
  panel.add_child("slot").text.emplace().text = "second";
  panel.add_child("other").add_child("slot").text.emplace().text = "deep";

  EXPECT_EQ(root.find_path("panel/slot")->text->text, "first");
  EXPECT_EQ(root.find_path("panel/slot[1]")->text->text, "second");
  EXPECT_EQ(root.find_path("panel/other/slot")->text->text, "deep");
  EXPECT_EQ(root.find_path("panel/slot[2]"), nullptr);
  EXPECT_EQ(root.find_path("panel/slot[x]"), nullptr);
  EXPECT_EQ(panel.child("slot", 1)->text->text, "second");
  EXPECT_EQ(root.find("slot")->text->text, "first");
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
  EXPECT_TRUE(label.active());
}

TEST(EngineNode, PositionIsTheCentreOffsetFromTheParentsCentre) {
  Node root("canvas");
  Node& panel = root.add_child("panel");
  panel.position = {100, -50};
  Node& icon = panel.add_child("icon");
  icon.position = {-70, 140};
  EXPECT_EQ(icon.world_position(), (Vec2{30, 90}));
}

TEST(EngineNode, BarKeepsItsValueWithinZeroAndMax) {
  struct Case {
    float max;
    float set;
    float expected;
  };
  for (const Case c : {Case{100, 40, 40}, Case{100, -5, 0}, Case{100, 250, 100}, Case{0, 3, 0}}) {
    BarPart bar;
    bar.set_max(c.max);
    bar.set_value(c.set);
    EXPECT_EQ(bar.value(), c.expected) << c.max << " " << c.set;
  }
  BarPart bar;
  bar.set_max(100);
  bar.set_value(80);
  bar.set_max(50);
  EXPECT_EQ(bar.value(), 50);
}

TEST(EngineNode, ListenersCanBeRemoved) {
  ButtonPart button;
  std::string calls;
  const int a = button.add_listener([&] { calls += "a"; });
  button.add_listener([&] { calls += "b"; });
  button.remove_listener(a);
  for (auto& l : button.listeners) l.run();
  EXPECT_EQ(calls, "b");
}

}  // namespace
}  // namespace wq::engine
