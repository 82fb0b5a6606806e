#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "items/catalogue.h"

namespace wq::shop {

inline constexpr int kGoodsCount = 45;

// One goods of the shop. Its index is also the item's catalogue number, so its picture is the
// inventory's. Names and descriptions are the catalogue's, with this price on the price line.
struct Goods {
  int index = 0;
  std::string_view id;
  int32_t price = 0;
};

// All 45 goods in index order (goods_table.cpp).
std::span<const Goods> goods();
// nullptr outside 0 to 44.
const Goods* goods_at(int index);
// The catalogue's item of the goods.
const items::Item& item_of(const Goods& goods);

// Which shelf shows which goods: weapons and shields, armour, other goods.
struct Shelf {
  int first = 0;
  int last = 0;  // inclusive
};
inline constexpr Shelf kShelves[] = {{0, 11}, {12, 41}, {42, 44}};

}  // namespace wq::shop
