#include <memory>

#include "inventory/card_layout.h"
#include "inventory/inventory.h"

namespace wq::inventory {

void Inventory::show_message(Message body) {
  auto card = std::make_shared<Card>(build_message_card(card_parent(), wiring_, body, load_.lang));
  card->backdrop->button->add_listener([this, card] { Info_close(*card); }, "Inventory.Info_close");
}

// The refused action may have left the bag's cells out of place; laying it out again mends that.
void Inventory::Info_close(Card& card) {
  if (!close_card(card)) return;
  Sort();
}

}  // namespace wq::inventory
