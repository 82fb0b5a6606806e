/*
 * Builds the reward screen after a fight and settles it on exit. reward_win() and reward_lose()
 * choose which of the three slots to show, by the room in the bag and by the enemy in load_.enemy,
 * and the Loot methods put a button on a slot and add trophy or item to load_.loot. Both screens
 * set load_.enemy to "none" last, since choose_item() still reads it. exit() removes the buttons,
 * calls the bag's Loot() and applies the story progress that a victory left pending.
 */
#include <string>

#include "dungeons/dungeon.h"
#include "dungeons/reward_lines.h"
#include "inventory/bag.h"
#include "items/catalogue.h"
#include "ui/node_parts.h"
#include "ui/popup.h"

namespace wq::dungeons {
namespace {

// At most one free cell counts as full: a screen with room appends two items.
constexpr int kFullAt = 15;
constexpr int kCoinsSlot = 0;
constexpr int kTrophySlot = 1;
constexpr int kItemSlot = 2;
constexpr engine::Vec2 kLeft{-100, -45};
constexpr engine::Vec2 kMiddle{0, -45};
constexpr engine::Vec2 kRight{100, -45};
// Used when the trophy slot is hidden, so that the remaining two stand evenly about the middle.
constexpr engine::Vec2 kLeftOfTwo{-50, -45};
constexpr engine::Vec2 kRightOfTwo{50, -45};
constexpr float kSlotButton = 70;
constexpr float kItemButton = 68;

}  // namespace

void Dungeon::set_texts(const ui::Text& body) {
  const RewardLines& lines = reward_lines();
  const auto title = ui::pick(ui::system_title(), load_.lang);
  // This one check covers all three texts: the body and the exit caption are read unchecked, so
  // they need an entry in every language the title has.
  if (!title) return;
  ui::set_text_if_label(wiring_.text_reward[0], *title);
  ui::set_text_if_label(wiring_.text_reward[1], *ui::pick(body, load_.lang));
  ui::set_text_if_label(wiring_.text_reward[2], *ui::pick(lines.exit_caption, load_.lang));
}

// Activates the slot as well, because an earlier screen may have hidden it.
void Dungeon::place_slot(int slot, int icon, engine::Vec2 at) {
  engine::Node* node = wiring_.object_loot[static_cast<std::size_t>(slot)];
  if (node == nullptr) return;
  node->set_active(true);
  ui::set_picture(node, wiring_.sprite_loot, icon);
  node->set_position(at);
}

void Dungeon::hide_slot(int slot) {
  ui::set_shown(wiring_.object_loot[static_cast<std::size_t>(slot)], false);
}

void Dungeon::reward_win() {
  set_texts(reward_lines().victory_body);
  ui::set_shown(wiring_.object_loot[kCoinsSlot], true);
  // A full bag gets neither trophy nor item, and the story doesn't move on; the coins are still
  // shown. Without a bag in the scene the screen is built as if there were room.
  if (script_ != nullptr && script_->has_bag() >= kFullAt) {
    hide_slot(kTrophySlot);
    place_slot(kCoinsSlot, kCoinsIcon, kLeftOfTwo);
    place_slot(kItemSlot, kBagFullIcon, kRightOfTwo);
    Loot0();
    Loot3();
  } else {
    place_slot(kCoinsSlot, kCoinsIcon, kLeft);
    place_slot(kTrophySlot, kTrophyIcon, kMiddle);
    place_slot(kItemSlot, kVictoryIcon, kRight);
    Loot0();
    Loot1();
    Loot2();
    // Saved at once, the progress would outlive a stop before the exit that brings its key or sword.
    progress_pending_ = true;
  }
  // Cleared only after Loot2(), which recognises the victory by after_last; cleared sooner, the
  // victory item would not be chosen.
  load_.enemy = "none";
}

void Dungeon::reward_lose() {
  set_texts(reward_lines().defeat_body);
  const bool full = script_ != nullptr && script_->has_bag() >= kFullAt;
  // Falling to the first enemy means that no wave was beaten: the screen shows no coins and no
  // trophy, just the potion, or the bag-full notice if there is no room.
  const bool first_enemy = load_.enemy == table_.first_enemy();
  if (full && first_enemy) {
    hide_slot(kCoinsSlot);
    hide_slot(kTrophySlot);
    place_slot(kItemSlot, kBagFullIcon, kMiddle);
    Loot3();
  } else if (full) {
    place_slot(kCoinsSlot, kCoinsIcon, kLeftOfTwo);
    hide_slot(kTrophySlot);
    place_slot(kItemSlot, kBagFullIcon, kRightOfTwo);
    Loot0();
    Loot3();
  } else if (first_enemy) {
    for (int slot : {kCoinsSlot, kTrophySlot}) {
      hide_slot(slot);
      if (engine::Node* node = wiring_.object_loot[static_cast<std::size_t>(slot)])
        node->set_position({0, 0});
    }
    place_slot(kItemSlot, kPotionIcon, kMiddle);
    Loot2();
  } else {
    // Rolled before the slot is filled, as both its picture and choose_item() use this number. For
    // the goblins a roll of 8 is "sword00": icon 11 on the slot, the same item in the loot and a
    // price of 400 on its card.
    rand_loot_ = context_.engine.random_int(table_.loot_stream, kDraws);
    place_slot(kCoinsSlot, kCoinsIcon, kLeft);
    place_slot(kTrophySlot, kTrophyIcon, kMiddle);
    place_slot(kItemSlot, table_.draws[static_cast<std::size_t>(rand_loot_)].icon, kRight);
    Loot0();
    Loot1();
    Loot2();
  }
  load_.enemy = "none";
}

// Adds the button as a child of the slot's node, centred on it. Returns null when the scene has no
// such slot; Loot1() and Loot2() record their loot even then.
engine::Node* Dungeon::make_slot_button(int slot, std::string_view name, float size,
                                        void (Dungeon::*open)()) {
  engine::Node* parent = wiring_.object_loot[static_cast<std::size_t>(slot)];
  if (parent == nullptr) return nullptr;
  engine::Node& button = parent->add_child(std::string(name));
  ui::set_picture(&button, wiring_.sprite_empty, 0);
  button.set_size({size, size});
  button.set_position({0, 0});
  // The node has no button part until this call, so it must come before the listener is added.
  button.button.emplace();
  button.button->add_listener([this, open] { (this->*open)(); }, qualified(std::string(name) + "_card"));
  return &button;
}

// Adds nothing to load_.loot: the coins were already counted in load_.loot_money as the waves
// fell.
void Dungeon::Loot0() {
  lootMassive_[0] = make_slot_button(kCoinsSlot, "money00", kSlotButton, &Dungeon::open_coins_card);
}

void Dungeon::Loot1() {
  lootMassive_[1] = make_slot_button(kTrophySlot, table_.trophy, kSlotButton, &Dungeon::open_trophy_card);
  load_.loot.emplace_back(table_.trophy);
}

void Dungeon::Loot2() {
  choose_item();
  lootMassive_[2] = make_slot_button(kItemSlot, "item", kItemButton, &Dungeon::open_item_card);
}

void Dungeon::Loot3() {
  // Sits on the item slot but is kept at index 1, which is free because the full-bag screens don't
  // run Loot1(). exit() goes through the whole array, so the index need not match the slot.
  lootMassive_[1] = make_slot_button(kItemSlot, "full00", kSlotButton, &Dungeon::open_bag_full_card);
}

// The enemy decides first: the first one gives the potion, after_last the victory item, and any
// other the row rolled by reward_lose().
void Dungeon::choose_item() {
  const Draw* chosen = nullptr;
  // Declared out here because chosen may point to it until the end of the method.
  const Draw victory{table_.victory_item, kVictoryIcon, std::nullopt};
  if (load_.enemy == table_.first_enemy()) {
    chosen = &table_.draws[0];
  } else if (load_.enemy == table_.after_last) {
    chosen = &victory;
  } else if (rand_loot_ >= 0 && rand_loot_ < kDraws) {
    chosen = &table_.draws[static_cast<std::size_t>(rand_loot_)];
  }
  if (chosen == nullptr) return;
  item_number_ = chosen->icon;
  // Recorded before the catalogue is asked, so a missing entry or translation affects the card's
  // texts but not the loot.
  load_.loot.emplace_back(chosen->id);
  const items::Item* item = items::find(chosen->id);
  if (item == nullptr) return;
  const auto name = items::name(*item, load_.lang);
  // A price in the row replaces the one in the description; the potion has none and keeps the
  // catalogue's text.
  const auto description = chosen->card_price ? items::description(*item, load_.lang, chosen->card_price)
                                              : items::description(*item, load_.lang);
  if (!name || !description) return;
  item_name_ = *name;
  item_descript_ = *description;
}

void Dungeon::exit() {
  ui::set_shown(wiring_.object_reward[0], false);
  ui::set_enabled_if_button(wiring_.button_reward[0], false);
  // Cleared as well, so that a later exit never reaches a button of an earlier screen.
  for (engine::Node*& button : lootMassive_) {
    // A button may already have been destroyed along with its scene nodes, so it is checked before
    // being destroyed here.
    if (button != nullptr && !button->destroyed()) context_.scene.destroy(*button);
    button = nullptr;
  }
  // The next run begins with the full opening delay, whatever was left from this one.
  timer_int_ = 3;
  timer_float_ = 3.0F;
  if (script_ != nullptr) script_->Loot();
  // Set only by a victory with room in the bag, and cleared here so that one victory moves the
  // quest and portal once. A defeat leaves both unchanged.
  if (progress_pending_) {
    progress_pending_ = false;
    load_.system_quest = table_.victory_quest;
    load_.portal = table_.victory_portal;
  }
}

}  // namespace wq::dungeons
