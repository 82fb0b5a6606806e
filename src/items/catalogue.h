#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ui/text.h"

namespace wq::items {

inline constexpr int kItemCount = 68;

// Lowest hero level, strength (`power`) and agility that may use or wear an item.
struct Requirements {
  int level = 0;
  int strength = 0;
  int agility = 0;

  friend bool operator==(const Requirements&, const Requirements&) = default;
};

// One row of the catalogue. A value the item lacks is std::nullopt: a selection leaves the card field fed
// from it as the previous selection left it, so `if (item.price) card.item_price = *item.price;`.
struct Item {
  std::string_view id;
  // Picture index in `sprite_item` and key of the dispatch by number; 59 belongs to no item.
  int number = 0;
  // "sword", "knife", "axe", "shield", "helmet", "armor", "leggings", "boots", "bracers", "item",
  // "subject" or "key"; none for the two quest weapons.
  std::optional<std::string_view> kind;
  // "heavy", "light" or "medium"; none for shields, use items and story items other than the quest weapons.
  std::optional<std::string_view> equipment_class;
  // Attack or defense: printed on the card and added when worn, the same number for both. Only items that
  // can be worn have one.
  std::optional<int> value;
  // None for the two quest trophies.
  std::optional<Requirements> required;
  // What selling pays, in coins; none for the four items that cannot be sold.
  std::optional<int> price;
  // "CanUseCanSell", "NoUseCanSell", "CanUseNoSell", "NoUseNoSell", or "sword_halvik" and "knife_quessath"
  // for the quest weapons.
  std::string_view flags;
  ui::Text name = {};
};

// Which of the hero's totals a worn item's value goes to.
enum class Stat { kAttack, kDefense };

// nullptr for a string that is no item id ("none", a worn key such as "knife00R").
const Item* find(std::string_view id);
// nullptr for 59 and for numbers outside 0..68.
const Item* by_number(int number);
// All 68 items in item-number order.
std::span<const Item> all();

// Weapons, shields, armour pieces and the two quest weapons: exactly the items with a value.
bool is_wearable(const Item& item);
// Attack for weapons (quest weapons included), defense for shields and armour; none if not wearable.
std::optional<Stat> worn_stat(const Item& item);

// Nothing for a language code other than "rus", "eng", "portu" and "spa".
std::optional<std::string> name(const Item& item, std::string_view lang);
std::optional<std::string> description(const Item& item, std::string_view lang);
// The same text with another price on its price line (the shop's and the loot cards' own prices); with
// none, no price line.
std::optional<std::string> description(const Item& item, std::string_view lang, std::optional<int> price);

}  // namespace wq::items
