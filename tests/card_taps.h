#pragma once

// Taps on an open card as a finger makes them: on its panel, then on the backdrop around it.

#include <gtest/gtest.h>

#include <string>

#include "engine/view.h"
#include "scenes/game_run.h"

namespace wq::testing {

// A tap on the panel where none of its buttons lies keeps the card open; a tap on the backdrop beside
// the panel closes it, panel and all.
inline void expect_only_the_backdrop_closes(scenes::GameRun& run, const std::string& backdrop,
                                            const std::string& panel) {
  engine::Scene& scene = *run.engine.scene();
  engine::Node* shown = scene.overlay().find(panel);
  ASSERT_NE(shown, nullptr) << panel;
  const auto on_panel = engine::free_point(scene, *shown);
  ASSERT_TRUE(on_panel.has_value()) << panel << " lies under something";
  EXPECT_EQ(run.engine.press_at(*on_panel), shown) << panel;
  run.frame();
  ASSERT_NE(scene.overlay().find(panel), nullptr) << "a tap on " << panel << " closed its card";
  engine::Node* around = scene.overlay().find(backdrop);
  ASSERT_NE(around, nullptr) << backdrop;
  const auto beside = engine::free_point(scene, *around);
  ASSERT_TRUE(beside.has_value()) << "the panel covers all of " << backdrop;
  EXPECT_EQ(run.engine.press_at(*beside), around);
  run.frame();
  EXPECT_EQ(scene.overlay().find(panel), nullptr) << backdrop << " left its card open";
  EXPECT_EQ(scene.overlay().find(backdrop), nullptr);
}

}  // namespace wq::testing
