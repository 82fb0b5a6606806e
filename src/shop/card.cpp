#include <memory>

#include "shop/card_layout.h"
#include "shop/shop.h"
#include "state/arith.h"

namespace wq::shop {

void Shop::CreateItem() {
  const CardLook& look = card_look();
  engine::Node& parent = card_parent();
  auto card = std::make_shared<ui::Card>();
  card->backdrop = &ui::add_backdrop(parent, look.backdrop, ui::picture_at(wiring_.fone, kBackdropPicture));
  card->panel = &ui::add_panel(parent, look.panel.name, look.panel.box,
                               ui::picture_at(wiring_.fone, kCardPanelPicture));
  engine::Node& box = ui::add_picture(*card->panel, look.text_box.name, look.text_box.box,
                                      ui::picture_at(wiring_.fone, kTextBoxPicture));
  ui::add_picture(*card->panel, look.icon.name, look.icon.box, ui::picture_at(wiring_.sprite_item, item_));
  ui::add_text(*card->panel, look.name.name, look.name.box, look.name_text, item_name_);
  ui::add_text(box, look.description.name, look.description.box, look.description_text, item_descript_);
  engine::Node& buy_button = ui::add_picture(*card->panel, look.buy.name, look.buy.box,
                                             ui::picture_at(wiring_.button, kSelectedPicture));
  buy_button.button.emplace();
  ui::add_text(buy_button, look.label.name, look.label.box, look.label_text,
               ui::picked(buy_label(), load_.lang));

  card->backdrop->button->add_listener([this, card] { ui::close(context_.scene, *card); }, "Shop.Item_close");
  buy_button.button->add_listener([this, card] { buy(*card); }, "Shop.Item_buy");
}

// The bag first, then the coins. Paying writes nothing: the next frame's save carries coins and bag together.
void Shop::buy(ui::Card& card) {
  if (!ui::close(context_.scene, card)) return;
  inventory::Bag* bag = wiring_.script;
  if (bag == nullptr) return;
  if (bag->has_bag() >= inventory::kBagCells) {
    show_notice(Notice::kBagFull);
    return;
  }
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
