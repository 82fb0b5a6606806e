/*
 * Lists the shop's goods with their item ids and prices, and hands them out as a span over static
 * storage. A row's position is its identity: goods_at indexes the table directly, and the same
 * number picks the icon and the shelf, so the build checks that rows and numbers agree.
 */
#include <iterator>

#include "shop/goods.h"

namespace wq::shop {
namespace {

// index, item id, price.
constexpr Goods kGoods[] = {
    {0, "sword00", 1200},     {1, "sword01", 3600},    {2, "sword02", 10800},    {3, "knife00", 1000},
    {4, "knife01", 3000},     {5, "knife02", 9000},    {6, "axe00", 1600},       {7, "axe01", 4800},
    {8, "axe02", 14400},      {9, "shield00", 1000},   {10, "shield01", 3000},   {11, "shield02", 9000},
    {12, "helmet00", 800},    {13, "helmet01", 2400},  {14, "helmet02", 7200},   {15, "armor00", 1200},
    {16, "armor01", 3600},    {17, "armor02", 10800},  {18, "leggings00", 1000}, {19, "leggings01", 3000},
    {20, "leggings02", 9000}, {21, "boots00", 800},    {22, "boots01", 2400},    {23, "boots02", 7200},
    {24, "bracers00", 600},   {25, "bracers01", 1800}, {26, "bracers02", 5400},  {27, "helmet10", 600},
    {28, "helmet11", 1800},   {29, "helmet12", 5400},  {30, "armor10", 1000},    {31, "armor11", 3000},
    {32, "armor12", 9000},    {33, "leggings10", 800}, {34, "leggings11", 2400}, {35, "leggings12", 7200},
    {36, "boots10", 600},     {37, "boots11", 1800},   {38, "boots12", 5400},    {39, "bracers10", 400},
    {40, "bracers11", 1200},  {41, "bracers12", 3600}, {42, "health00", 200},    {43, "health01", 400},
    {44, "suit00", 5000},
};

// Swapping the rows of knife00 and knife01 would put index 4 at position 3, and this would return
// false.
constexpr bool in_index_order() {
  for (std::size_t i = 0; i < std::size(kGoods); ++i) {
    if (kGoods[i].index != static_cast<int>(i)) return false;
  }
  return true;
}
// Adding or dropping a row without changing kGoodsCount stops the build, as goods_at relies on
// that count for its bounds.
static_assert(std::size(kGoods) == kGoodsCount && in_index_order());

}  // namespace

std::span<const Goods> goods() { return kGoods; }

}  // namespace wq::shop
