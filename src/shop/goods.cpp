#include "shop/goods.h"

namespace wq::shop {

const Goods* goods_at(int index) {
  if (index < 0 || index >= kGoodsCount) return nullptr;
  return &goods()[static_cast<std::size_t>(index)];
}

// Every goods id is a catalogue id; a test holds the table to that.
const items::Item& item_of(const Goods& goods) { return *items::find(goods.id); }

}  // namespace wq::shop
