/*
 * Opens an item card from a layout row and the handlers its caller picks, closes it, and takes an
 * item out of the saved list and the grid together. Laying the cells out again is left to the
 * caller, as sell_from_bag does with Sort.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "inventory/card_layout.h"
#include "inventory/inventory.h"

namespace wq::inventory {

bool Inventory::close_card(Card& card) { return ui::close(context_.scene, card); }

void Inventory::open_item_card(const ItemCardRow& row, const ButtonNames& action, Label action_label,
                               CardRun act, std::string_view action_name, CardRun sell) {
  // Shared between the listeners below, so the card outlives this call for as long as one of them
  // holds it.
  auto card = std::make_shared<Card>(build_item_card(card_parent(), wiring_, card_, row));
  card->backdrop->button->add_listener([this, card] { close_card(*card); }, "Inventory.Item_close");
  const auto add = [&](const ButtonNames& names, std::optional<float> y, Label label, CardRun run,
                       std::string_view name) {
    if (!y) return;
    engine::Node& button = add_card_button(*card, wiring_, names, *y, label_text(label), load_.lang);
    button.button->add_listener([this, card, run] { (this->*run)(*card); }, std::string(name));
  };
  add(action, row.action_y, action_label, act, action_name);
  add(item_card_look().sell, row.sell_y, Label::kSell, sell, "Inventory.Item_delete");
}

void Inventory::take_out_of_bag(engine::Node* icon, std::string_view id) {
  if (auto it = std::find(load_.item.begin(), load_.item.end(), id); it != load_.item.end())
    load_.item.erase(it);
  auto cell = std::find(item_.begin(), item_.end(), icon);
  if (cell == item_.end()) return;  // not one of the bag's icons: nothing of the bag to free
  context_.scene.destroy(*icon);
  item_.erase(cell);
  --has_bag_;
  ++empty_bag_;
  // The new placeholder goes to the end, so the grid keeps its number of cells and the items stay
  // ahead of the placeholders.
  Add_empty();
}

}  // namespace wq::inventory
