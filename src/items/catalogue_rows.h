#pragma once

// The content tables behind the catalogue; only the catalogue's own files read them.

#include <span>
#include <string_view>

#include "items/catalogue.h"
#include "ui/text.h"

namespace wq::items {

// Every item's numbers in item-number order, names left empty (catalogue_table.cpp).
std::span<const Item> item_rows();

// An item's own texts (item_lines.cpp). A description is built around the row's numbers: `lead` comes
// before them and `note` after; most items have neither.
struct ItemTexts {
  std::string_view id;
  ui::Text name;
  ui::Text lead = {};
  ui::Text note = {};
};

std::span<const ItemTexts> item_texts();

// The words and lines that descriptions put the row's numbers into; `{}` marks the number.
struct DescriptionWords {
  ui::Text attack;
  ui::Text defense;
  ui::Text level;
  ui::Text strength;
  ui::Text agility;
  ui::Text price;
};

const DescriptionWords& description_words();

}  // namespace wq::items
