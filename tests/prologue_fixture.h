#pragma once

// A game booted onto scene 1 from a save text, with the prologue's controllers at hand.

#include <string>

#include "booted_game.h"
#include "engine/geometry.h"
#include "story/prologue/fight.h"
#include "story/prologue/intro.h"

namespace wq::prologue::testing {

class PrologueGame : public fixtures::BootedGame {
 public:
  // No save text: a new game.
  explicit PrologueGame(const std::string& save = {}) : BootedGame(save, 3) {}

  Intro& intro() { return *scene().controller<Intro>(); }
  Fight& fight() { return *scene().controller<Fight>(); }
  engine::Vec2 camera() { return scene().camera; }

  void taps(int n) {
    for (int i = 0; i < n; ++i) play("tap 640 360\n");
  }
  engine::Node& node(const std::string& path) {
    engine::Node* n = scene().canvas().find_path(path);
    EXPECT_NE(n, nullptr) << path;
    return *n;
  }
};

}  // namespace wq::prologue::testing
