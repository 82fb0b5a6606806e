#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/controller.h"
#include "engine/node.h"
#include "game/context.h"
#include "hub/chapter_one.h"
#include "inventory/bag.h"
#include "story/panel_step.h"

namespace wq::story::chapter1 {

class Ch1_Clicker;

inline constexpr int kPages = 38;
inline constexpr int kEvents = 8;
inline constexpr int kStartValue = 5;
inline constexpr int kStartPoints = 50;

// Where picture page n stands: a row of pages, but for the golem's fall, which stands apart and leaves
// its place in the row to the last page.
engine::Vec2 page_position(int n);

// What the scene hands the chapter: its labels, buttons, fade objects and pictures. A missing entry is
// skipped.
struct Chapter1Wiring {
  inventory::Bag* script = nullptr;
  // By story panel number.
  std::vector<engine::Node*> nameStory;
  std::vector<engine::Node*> dialogStory;
  std::vector<engine::Node*> fade_story;
  // By page and event panel number.
  std::vector<engine::Node*> fade_insert;
  std::vector<engine::Node*> fade_event;
  std::array<engine::Node*, 3> text_event0{};
  std::array<engine::Node*, 1> text_event2{};
  std::array<engine::Node*, 3> text_event3{};
  // [0] to [4] strength, agility, intellect, stamina and free points; [5] to [10] their captions and accept.
  std::array<engine::Node*, 11> text_event5{};
  // Title, message, exit caption.
  std::array<engine::Node*, 3> text_reward{};
  // Title, message, site caption, exit caption.
  std::array<engine::Node*, 4> text_exit{};
  // [0] to [3] raise strength, agility, intellect, stamina; [4] reset; [5] accept.
  std::array<engine::Node*, 6> button_event5{};
  std::array<engine::Node*, 1> button_exit{};
  // Raise buttons: [0] no point left, [1] points left.
  std::vector<std::string> sprite_stats;
  // Accept: [0] points left, [1] none left.
  std::vector<std::string> sprite_button;
  std::vector<std::string> sprite_empty;   // [0] a reward slot
  std::vector<std::string> sprite_close;   // [0] a reward card's backdrop
  std::vector<std::string> sprite_system;  // [0] a reward card's panel, [1] its inner box
  std::vector<std::string> sprite_loot;    // [0] the fang, [1] the poison
  // The holders of the two reward slots.
  std::array<engine::Node*, 2> object_loot{};
  // The parent of the reward cards.
  std::array<engine::Node*, 1> canvas_reward{};
};

// Chapter one on the main scene: its pages, story panels and event panels on a grid of their own, the
// chapter's own characteristic allocation and check, the tap fight's outcome, the reward overlay and the
// end screen, and the exit back to the inventory. Every routine is a scene handler "Chapter1.<name>".
class Chapter1 final : public engine::Controller, public hub::ChapterOne {
 public:
  Chapter1(const game::Context& context, Chapter1Wiring wiring);

  void start() override;
  // The stat panel's numbers, looks and enabled flags, when they changed.
  void update() override;

  // Entry from the town: the first page while the chapter is open, the page after the dungeon once it
  // is finished, nothing before.
  void Handler_start() override;
  void Handler_exit();
  void Handler_site();
  void Handler_ad();
  void Handler_reset();
  void Handler_event5();
  void Handler_event7();
  // One free point into a characteristic (0 strength, 1 agility, 2 intellect, 3 stamina); nothing
  // without a free point.
  void raise(int characteristic);

  void Insert(int n);
  void Story(int n);
  void Event(int n);
  void Story13_reward();
  void Story21_exit();
  // A reward slot in holder i: 0 the fang, 1 the poison.
  void Loot(int i);
  void open_card(int i);

  int next() const { return step_.next; }
  int32_t power() const { return values_[0]; }
  int32_t agility() const { return values_[1]; }
  int32_t intellect() const { return values_[2]; }
  int32_t stamina() const { return values_[3]; }
  int32_t stats() const { return stats_; }
  const Chapter1Wiring& wiring() const { return wiring_; }
  const PanelStep& panel_step() const { return step_; }

 private:
  void register_handlers();
  void show(engine::Vec2 at, const std::vector<engine::Node*>& fades, int n, const std::string& clip);
  void set_event_labels(int n);
  void Story12();

  game::Context context_;
  state::Load& load_;
  Chapter1Wiring wiring_;
  PanelStep step_;
  Ch1_Clicker* clicker_ = nullptr;
  // Strength, agility, intellect, stamina.
  std::array<int32_t, 4> values_{};
  int32_t stats_ = 0;
  // The slots of the latest reward overlay.
  std::array<engine::Node*, 2> slots_{};
  std::vector<std::string> insert_clips_;
  std::vector<std::string> event_clips_;

  // What the stat panel shows, so that an unchanged frame formats nothing.
  struct Shown {
    std::array<int32_t, 5> numbers{};
    bool points_left = false;
    bool valid = false;
  } shown_;
};

}  // namespace wq::story::chapter1
