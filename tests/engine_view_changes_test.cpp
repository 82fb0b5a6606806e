/*
 * Builds a small scene by hand, changes it one step at a time and asks ViewChanges after each step
 * whether anything drawn has changed. The tracker and the scene live through the whole table, so
 * update() compares against the state the step before left behind. The running count is checked at
 * the end against the steps that should have registered.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/view_changes.h"

namespace wq::engine {
namespace {

// Every kind of change to what is drawn counts once; a frame without one does
// not. Whether it shows in the view is for the renderer to find.
TEST(EngineViewChanges, CountsEveryChangeToWhatIsDrawnAndNothingElse) {
  Scene scene(2);
  scene.add_clip({"Fade", 1.0F, true, {}});
  scene.add_clip({"Wait", 1.0F, false, {}});
  Node& panel = scene.canvas().add_child("panel");
  panel.set_size({400, 300});
  panel.set_picture("panel");
  Node& label = panel.add_child("label");
  label.set_size({200, 40});
  label.set_text("12");
  Node& button = panel.add_child("button");
  button.set_size({100, 50});
  button.button.emplace();
  // Stands 5000 units off so that one text change happens out of view and another after the camera
  // has moved there; both must count.
  Node& far = scene.canvas().add_child("far");
  far.set_position({5000, 0});
  far.set_size({100, 100});
  far.set_text("elsewhere");

  ViewChanges changes;
  EXPECT_TRUE(changes.update(scene));  // the first look is a change
  struct Case {
    const char* what;
    std::function<void()> change;
    bool counted;
  };
  // Order matters: "same text again" repeats the "13" set two rows up, "destroyed" looks up the
  // node "created" made, and "after the fade" needs the 1-second clip to have run out, which 0.1
  // and then 1 second see to.
  const std::vector<Case> cases = {
      {"nothing", [] {}, false},
      {"text", [&] { label.set_text("13"); }, true},
      {"same text again", [&] { label.set_text("13"); }, false},
      {"font size", [&] { label.set_font_size(30); }, true},
      {"text colour",
       [&] {
         label.set_text_colour({10, 20, 30, 255});
       },
       true},
      {"picture", [&] { panel.set_picture("panel_lit"); }, true},
      {"tint alpha",
       [&] {
         panel.set_tint({255, 255, 255, 128});
       },
       true},
      {"moved",
       [&] {
         label.set_position({0, 10});
       },
       true},
      {"parent moved",
       [&] {
         panel.set_position({5, 0});
       },
       true},
      {"disabled look", [&] { button.set_enabled(false); }, true},
      {"hidden", [&] { button.set_active(false); }, true},
      {"shown", [&] { button.set_active(true); }, true},
      {"created",
       [&] {
         panel.add_child("new").set_size({10, 10});
       },
       true},
      {"destroyed", [&] { scene.destroy(*panel.find("new")); }, true},
      {"out of view", [&] { far.set_text("still elsewhere"); }, true},
      {"camera",
       [&] {
         scene.camera = {5000, 0};
       },
       true},
      {"into view", [&] { far.set_text("here"); }, true},
      {"fade starts", [&] { scene.play(far, "Fade"); }, true},
      {"fade advances", [&] { scene.advance_clips(0.1F); }, true},
      {"fade ends", [&] { scene.advance_clips(1); }, true},
      {"after the fade", [] {}, false},
      {"a clip without a fade",
       [&] {
         scene.play(label, "Wait");
         scene.advance_clips(0.1F);
       },
       false},
  };
  for (const Case& c : cases) {
    c.change();
    EXPECT_EQ(changes.update(scene), c.counted) << c.what;
  }
  // The first look plus the 18 rows marked true; the four rows marked false add nothing.
  EXPECT_EQ(changes.count(), 19U);
}

}  // namespace
}  // namespace wq::engine
