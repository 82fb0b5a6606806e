#pragma once

#include "ui/text.h"

namespace wq::inventory {

// Body of the message card that an item card's action shows when it refuses. kBagFull stays last.
enum class Message {
  kLowLevel,          // a use item asks for more level, strength or agility than the hero has
  kRequirements,      // gear, the key or a quest weapon asks for more than the hero has
  kOtherClass,        // the piece belongs to another equipment class than the gear worn
  kWeaponWorn,        // no free hand for the weapon
  kShieldNeedsSword,  // a shield without a sword or mace in the right hand
  kQuestSword,        // a shield beside the quest sword
  kShieldWorn,        // the left hand already holds a shield
  kHelmetWorn,        // a helmet is already worn
  kArmorWorn,         // an armor is already worn
  kLeggingsWorn,      // leggings are already worn
  kBootsWorn,         // boots are already worn
  kBracersWorn,       // bracers are already worn
  kBagFull,           // a worn item cannot go back into a full bag
};

inline constexpr int kMessageCount = static_cast<int>(Message::kBagFull) + 1;

const ui::Text& message_text(Message message);
// The same title heads every message card, the bag-full one included.
const ui::Text& message_title();

// Buttons of the bag and worn item cards; both cards share Sell.
enum class Label {
  kUse,     // a use item or the dungeon key
  kEquip,   // gear and the quest weapons
  kSell,    // anything with a price
  kRemove,  // a worn item back into the bag
};

inline constexpr int kLabelCount = static_cast<int>(Label::kRemove) + 1;

const ui::Text& label_text(Label label);

}  // namespace wq::inventory
