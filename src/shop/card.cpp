/*
 * Builds the shop's pop-up cards and carries out a purchase. CreateItem opens a card through
 * open_card, fills it from the index, price and texts that Item stored, and hangs buy on its
 * button. When buy has to refuse, it goes to show_notice, which builds a card of its own with the
 * same two helpers.
 */
#include <memory>
#include <string>
#include <utility>

#include "shop/card_layout.h"
#include "shop/shop.h"
#include "state/arith.h"

namespace wq::shop {

std::shared_ptr<ui::Card> Shop::open_card(std::string_view backdrop, const NamedBox& panel, int panel_picture,
                                          std::string close) {
  engine::Node& parent = card_parent();
  auto card = std::make_shared<ui::Card>();
  card->backdrop = &ui::add_backdrop(parent, backdrop, ui::picture_at(wiring_.fone, kBackdropPicture));
  card->panel = &ui::add_panel(parent, panel.name, panel.box, ui::picture_at(wiring_.fone, panel_picture));
  // The listener holds its own shared_ptr, so the card lives on after the caller drops the one
  // returned here.
  card->backdrop->button->add_listener([this, card] { ui::close(context_.scene, *card); }, std::move(close));
  return card;
}

engine::Node& Shop::add_button(engine::Node& panel, const NamedBox& at, int picture, const NamedBox& label,
                               const ui::TextLook& look, const ui::Text& text) {
  engine::Node& button = ui::add_picture(panel, at.name, at.box, ui::picture_at(wiring_.button, picture));
  button.button.emplace();
  ui::add_text(button, label.name, label.box, look, ui::picked(text, load_.lang));
  return button;
}

void Shop::CreateItem() {
  const CardLook& look = card_look();
  const auto card = open_card(look.backdrop, look.panel, kCardPanelPicture, "Shop.Item_close");
  engine::Node& box = ui::add_picture(*card->panel, look.text_box.name, look.text_box.box,
                                      ui::picture_at(wiring_.fone, kTextBoxPicture));
  ui::add_picture(*card->panel, look.icon.name, look.icon.box, ui::picture_at(wiring_.sprite_item, item_));
  ui::add_text(*card->panel, look.name.name, look.name.box, look.name_text, item_name_);
  ui::add_text(box, look.description.name, look.description.box, look.description_text, item_descript_);
  engine::Node& buy_button =
      add_button(*card->panel, look.buy, kSelectedPicture, look.label, look.label_text, buy_label());
  buy_button.button->add_listener([this, card] { buy(*card); }, "Shop.Item_buy");
}

// The bag first, then the coins. Paying writes nothing: the next frame's save carries coins and bag together.
void Shop::buy(ui::Card& card) {
  // A false from close ends the purchase before bag or coins are touched.
  if (!ui::close(context_.scene, card)) return;
  inventory::Bag* bag = wiring_.script;
  if (bag == nullptr) return;
  // This test makes the room that AddItem expects of its caller. With a full bag and too few
  // coins, only the bag notice appears.
  if (bag->has_bag() >= inventory::kBagCells) {
    show_notice(Notice::kBagFull);
    return;
  }
  // The exact price is enough: 1200 coins buy sword00 at 1200 and leave 0.
  if (load_.money >= price_) {
    load_.money = state::sat_sub(load_.money, price_);
    bag->Destroy_empty();
    AddItem();
    bag->Sort();
    return;
  }
  show_notice(Notice::kNoCoins);
}

}  // namespace wq::shop
