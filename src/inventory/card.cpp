#include <algorithm>

#include "inventory/inventory.h"

namespace wq::inventory {

bool Inventory::close_card(Card& card) { return ui::close(context_.scene, card); }

void Inventory::take_out_of_bag(engine::Node* icon, std::string_view id) {
  if (auto it = std::find(load_.item.begin(), load_.item.end(), id); it != load_.item.end())
    load_.item.erase(it);
  auto cell = std::find(item_.begin(), item_.end(), icon);
  if (cell == item_.end()) return;  // not one of the bag's icons: nothing of the bag to free
  context_.scene.destroy(*icon);
  item_.erase(cell);
  --has_bag_;
  ++empty_bag_;
  Add_empty();
}

}  // namespace wq::inventory
