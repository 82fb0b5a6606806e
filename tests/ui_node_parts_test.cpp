#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "ui/node_parts.h"

namespace wq::ui {
namespace {

// A node the scene left bare: whether a setter gives it the part decides whether the driver then lists
// it as a button or a label, so each caller keeps the rule it was written with.
TEST(UiNodeParts, APartIsMadeOnlyBySettersThatSaySo) {
  struct Case {
    const char* name;
    std::function<void(engine::Node*)> set;
    bool button;
    bool text;
  };
  const Case cases[] = {
      {"set_enabled", [](engine::Node* n) { set_enabled(n, false); }, true, false},
      {"set_enabled_if_button", [](engine::Node* n) { set_enabled_if_button(n, false); }, false, false},
      {"add_listener",
       [](engine::Node* n) {
         add_listener(
             n, [] {}, "Owner.Run");
       },
       true, false},
      {"set_text", [](engine::Node* n) { set_text(n, "label"); }, false, true},
      {"set_text_if_label", [](engine::Node* n) { set_text_if_label(n, "label"); }, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Node bare("bare");
    c.set(&bare);
    EXPECT_EQ(bare.button.has_value(), c.button);
    EXPECT_EQ(bare.text.has_value(), c.text);
    c.set(nullptr);  // an entry the scene did not supply
  }
}

TEST(UiNodeParts, SettersWriteIntoThePartsANodeHas) {
  engine::Node node("node");
  node.button.emplace();
  node.set_text("old");
  set_enabled_if_button(&node, false);
  EXPECT_FALSE(node.button->interactable());
  set_text_if_label(&node, "new");
  EXPECT_EQ(node.text->text, "new");
  set_bar(&node, 250, 100);
  EXPECT_EQ(node.bar->max(), 250);
  EXPECT_EQ(node.bar->value(), 100);
}

TEST(UiNodeParts, APictureOutsideTheListLeavesTheNodeAsItIs) {
  const std::vector<std::string> pictures = {"idle", "pressed"};
  for (const int index : {-1, 2}) {
    SCOPED_TRACE(index);
    engine::Node node("node");
    set_picture(&node, pictures, 1);
    const auto revision = node.revision();
    set_picture(&node, pictures, index);
    EXPECT_EQ(node.picture, "pressed");
    set_picture(&node, pictures, 1);
    EXPECT_EQ(node.revision(), revision);
  }
  set_picture(nullptr, pictures, 0);
}

}  // namespace
}  // namespace wq::ui
