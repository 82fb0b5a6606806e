/*
 * Draws the System board: a list panel, a task card and a gift card. Opening the list looks the
 * record's `system_quest` and `system_reward` up in the board's table; a miss shows a "no more"
 * text and disables that line's button. Opening a card repeats the lookup, destroys the icons of
 * its last opening, writes the progress and builds new icons. The claim button is then opened or
 * closed by the count or level at that moment.
 */
#include <fmt/format.h>

#include "hub/board_lines.h"
#include "hub/game.h"
#include "ui/node_parts.h"
#include "ui/popup.h"

namespace wq::hub {
namespace {

constexpr std::size_t kList = 0;
constexpr std::size_t kTaskCard = 2;
constexpr std::size_t kGiftCard = 3;
constexpr engine::Vec2 kIconSize{150, 170};
constexpr engine::Vec2 kPictureAt{0, 20};
constexpr engine::Vec2 kPictureSize{68, 68};
constexpr ui::Box kLabelBox{{150, 40}, {0, -35}};
constexpr ui::TextLook kLabelLook{14, ui::kWhite};

// Null means that the record names no task of the table, which the callers show as nothing left. A
// hit points into the constant table, so it stays valid after the call.
const BoardTask* task_of(std::string_view quest) {
  for (const BoardTask& task : board_lines().tasks) {
    if (task.quest == quest) return &task;
  }
  return nullptr;
}

const BoardGift* gift_of(std::string_view reward) {
  for (const BoardGift& gift : board_lines().gifts) {
    if (gift.reward == reward) return &gift;
  }
  return nullptr;
}

}  // namespace

// Shows one panel and hides the others in the same pass, so two are never open together.
void Game::show_board_panel(std::size_t shown) {
  for (std::size_t i = 0; i < wiring_.object_action1.size(); ++i)
    ui::set_shown(wiring_.object_action1[i], i == shown);
}

void Game::Action1() {
  move_camera(Screen::Action1);
  show_board_panel(kList);
  // The buttons' states are set inside this check too, so under an unknown language code they stay
  // as they were, like the texts.
  if (ui::is_language(load_.lang)) {
    const BoardLines& lines = board_lines();
    ui::set_text(wiring_.text_action1[0], ui::system_title(), load_.lang);
    const BoardTask* task = task_of(load_.system_quest);
    ui::set_text(wiring_.text_action1[2], task != nullptr ? task->line : lines.no_task, load_.lang);
    ui::set_enabled(wiring_.button_action1[0], task != nullptr);
    const BoardGift* gift = gift_of(load_.system_reward);
    ui::set_text(wiring_.text_action1[3], gift != nullptr ? gift->line : lines.no_gift, load_.lang);
    ui::set_enabled(wiring_.button_action1[1], gift != nullptr);
  }
  play_clip(Screen::Action1);
}

// Builds the frame with its picture and label as children, and returns the frame for the card to
// keep. The child's name adds a digit to the frame's: "reward0" holds "reward01", "reward1" holds
// "reward10".
engine::Node& Game::reward_icon(engine::Node& parent, const std::string& name, engine::Vec2 at,
                                std::size_t picture, std::string_view label_name, const ui::Text& label) {
  engine::Node& icon = ui::add_picture(parent, name, {kIconSize, at}, &wiring_.sprite_reward[0]);
  ui::add_picture(icon, name + (name == "reward0" ? "1" : "0"), {kPictureSize, kPictureAt},
                  &wiring_.sprite_reward[picture]);
  ui::add_text(icon, label_name, kLabelBox, kLabelLook, ui::picked(label, load_.lang));
  return icon;
}

// A card opened from a list drawn before its last claim says there is nothing left, and pays nothing.
void Game::finished_card(const Nodes3& texts, const ui::Text& nothing_left, engine::Node* claim) {
  if (ui::is_language(load_.lang)) {
    ui::set_text(texts[0], ui::system_title(), load_.lang);
    ui::set_text(texts[1], nothing_left, load_.lang);
    ui::set_text(texts[2], board_lines().claim, load_.lang);
  }
  set_claim(claim, false);
}

void Game::Action1_obj2() {
  show_board_panel(kTaskCard);
  const BoardTask* task = task_of(load_.system_quest);
  if (task == nullptr) {
    finished_card(wiring_.text_obj2_action1, board_lines().no_task, wiring_.button_action1_reward[0]);
    return;
  }
  // Without this, opening the card twice would put a second pair of icons over the first.
  clear_card(0);
  // The table has two quests, so one that is not "subject00" is "subject01".
  const int32_t count = task->quest == "subject00" ? load_.subject00 : load_.subject01;
  if (ui::is_language(load_.lang)) {
    ui::set_text(wiring_.text_obj2_action1[0], ui::system_title(), load_.lang);
    // The unchecked `*` relies on the language test above. A count of 3 fills "{0}/5" as "3/5".
    ui::set_text(wiring_.text_obj2_action1[1],
                 fmt::format(fmt::runtime(*ui::pick(task->progress, load_.lang)), count));
    ui::set_text(wiring_.text_obj2_action1[2], board_lines().claim, load_.lang);
  }
  if (engine::Node* canvas = wiring_.canvas_action1[0]) {
    BoardCard& card = cards_[0];
    card.icons.push_back(&reward_icon(*canvas, "reward0", {-100, -85}, 1, "I_text", task->coins));
    card.icons.push_back(
        &reward_icon(*canvas, "reward1", {100, -85}, task->chest_picture, "I_text2", task->chest));
  }
  // A count of 4 keeps the claim closed, 5 or more opens it. The texts spell out the same 5, so
  // the two must change together.
  set_claim(wiring_.button_action1_reward[0], count >= 5);
}

void Game::Action1_obj3() {
  show_board_panel(kGiftCard);
  const BoardGift* gift = gift_of(load_.system_reward);
  if (gift == nullptr) {
    finished_card(wiring_.text_obj3_action1, board_lines().no_gift, wiring_.button_action1_reward[1]);
    return;
  }
  clear_card(1);
  if (ui::is_language(load_.lang)) {
    ui::set_text(wiring_.text_obj3_action1[0], ui::system_title(), load_.lang);
    ui::set_text(wiring_.text_obj3_action1[1],
                 fmt::format(fmt::runtime(*ui::pick(gift->progress, load_.lang)), load_.lvl));
    ui::set_text(wiring_.text_obj3_action1[2], board_lines().claim, load_.lang);
  }
  if (engine::Node* canvas = wiring_.canvas_action1[1])
    cards_[1].icons.push_back(&reward_icon(*canvas, "reward0", {0, -85}, 1, "I_text", gift->coins));
  // For "10lvl", level 9 keeps the claim closed and level 10 opens it.
  set_claim(wiring_.button_action1_reward[1], load_.lvl >= gift->from_level);
}

// The claim's enabled state is all that guards the reward.
void Game::set_claim(engine::Node* button, bool open) {
  ui::set_picture(button, wiring_.sprite_button[open ? 1 : 0]);
  ui::set_enabled(button, open);
}

void Game::Handler_Mail() { show_board_panel(kList); }

void Game::clear_card(int i) {
  BoardCard& card = cards_[static_cast<std::size_t>(i)];
  for (engine::Node* icon : card.icons) context_.scene.destroy(*icon);
  // The nodes are gone by now; emptying the list keeps the next call from destroying them again.
  card.icons.clear();
}

// The list comes back with its old lines, since only Action1() rewrites them.
void Game::close_card(int i) {
  clear_card(i);
  show_board_panel(kList);
}

}  // namespace wq::hub
