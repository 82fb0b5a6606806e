#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/view_changes.h"

namespace wq::engine {
namespace {

// Every kind of visible change counts once; a frame without one, or a change
// out of view, does not.
TEST(EngineViewChanges, CountsWhatTheViewShowsAndNothingElse) {
  Scene scene(2);
  scene.add_clip({"Fade", 1.0F, true, {}});
  Node& panel = scene.canvas().add_child("panel");
  panel.size = {400, 300};
  panel.picture = "panel";
  Node& label = panel.add_child("label");
  label.size = {200, 40};
  label.text.emplace().text = "12";
  Node& button = panel.add_child("button");
  button.size = {100, 50};
  button.button.emplace();
  Node& far = scene.canvas().add_child("far");
  far.position = {5000, 0};
  far.size = {100, 100};
  far.text.emplace().text = "elsewhere";

  ViewChanges changes;
  EXPECT_TRUE(changes.update(scene));  // the first look is a change
  struct Case {
    const char* what;
    std::function<void()> change;
    bool counted;
  };
  const std::vector<Case> cases = {
      {"nothing", [] {}, false},
      {"text", [&] { label.text->text = "13"; }, true},
      {"same text again", [&] { label.text->text = "13"; }, false},
      {"font size", [&] { label.text->font_size = 30; }, true},
      {"text colour",
       [&] {
         label.text->color = {10, 20, 30, 255};
       },
       true},
      {"picture", [&] { panel.picture = "panel_lit"; }, true},
      {"tint alpha", [&] { panel.tint.a = 128; }, true},
      {"moved",
       [&] {
         label.position = {0, 10};
       },
       true},
      {"parent moved",
       [&] {
         panel.position = {5, 0};
       },
       true},
      {"disabled look", [&] { button.button->interactable = false; }, true},
      {"hidden", [&] { button.set_active(false); }, true},
      {"shown", [&] { button.set_active(true); }, true},
      {"created",
       [&] {
         panel.add_child("new").size = {10, 10};
       },
       true},
      {"destroyed", [&] { scene.destroy(*panel.find("new")); }, true},
      {"out of view", [&] { far.text->text = "still elsewhere"; }, false},
      {"camera",
       [&] {
         scene.camera = {5000, 0};
       },
       true},
      {"into view", [&] { far.text->text = "here"; }, true},
      {"fade starts", [&] { scene.play(far, "Fade"); }, true},
      {"fade advances", [&] { scene.advance_clips(0.1F); }, true},
  };
  for (const Case& c : cases) {
    c.change();
    EXPECT_EQ(changes.update(scene), c.counted) << c.what;
  }
  EXPECT_EQ(changes.count(), 17U);
}

}  // namespace
}  // namespace wq::engine
