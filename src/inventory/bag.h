#pragma once

#include <string_view>

namespace wq::inventory {

inline constexpr int kBagCells = 16;

// What the other rooms ask of the hero's bag: the town, the shop, the dungeons, chapter one and the
// advertising gifts hold this, never the inventory controller itself.
class Bag {
 public:
  virtual ~Bag() = default;
  // Items in the bag, 0 to 16. Whoever gives items makes sure first of a free cell for each.
  virtual int has_bag() const = 0;
  // Takes the first placeholder out, ahead of an add; does nothing when no placeholder is left.
  virtual void Destroy_empty() = 0;
  // Lays the 16 cells out on the grid and from then on saves the live bag and worn lists.
  virtual void Sort() = 0;
  // The add operation of an item id. Refused, and logged, for an unknown id or a full bag.
  virtual bool Add(std::string_view id) = 0;
  // Moves the pending loot ids it knows into the bag, as far as there is room, and the coins to the purse.
  virtual void Loot() = 0;
  // Chapter one's exit: takes the borrowed quest sword back, then hands the chapter's two rewards over
  // together once the bag has room for both, and the rest of the loot.
  virtual void Handler_ch1() = 0;
};

}  // namespace wq::inventory
