#pragma once

#include <cstdint>
#include <string>

#include "engine/node.h"
#include "state/load.h"

namespace wq::inventory {

// The selected item, as the last press on a bag or worn icon left it. A selection writes only what its
// item has, so a field keeps the previous selection's value when the new item lacks it.
struct CardFields {
  std::string set;  // equipment class
  int32_t item_number = 0;
  int32_t item_price = 0;
  int32_t item_lvl = 0;
  int32_t item_power = 0;
  int32_t item_agility = 0;
  std::string item_type;     // use and sell flags, or the slot word of a worn item
  std::string item_subtype;  // kind
  std::string item_name;
  std::string item_descript;
  std::string item_load;                // id, or the worn key of a worn item
  engine::Node* item_object = nullptr;  // the icon pressed
};

// The slot the worn item of the card is in; -1 for a slot word that no worn key has.
int worn_slot(const CardFields& card);
// The slot whose item Sell on the card sells; -1 when the word has no slot the record keeps an item in,
// or the item there has no price.
int sale_slot(const CardFields& card, const state::Load& load);

}  // namespace wq::inventory
