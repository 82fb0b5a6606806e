#include <fmt/format.h>

#include <memory>

#include "shop/card_layout.h"
#include "shop/shop.h"

namespace wq::shop {

void Shop::show_notice(Notice notice) {
  const NoticeLook& look = notice_look();
  engine::Node& parent = card_parent();
  auto card = std::make_shared<ui::Card>();
  card->backdrop = &ui::add_backdrop(parent, look.backdrop, ui::picture_at(wiring_.fone, kBackdropPicture));
  card->panel = &ui::add_panel(parent, look.panel.name, look.panel.box,
                               ui::picture_at(wiring_.fone, kNoticePanelPicture));
  ui::add_text(*card->panel, look.title.name, look.title.box, look.text,
               ui::picked(ui::system_title(), load_.lang));
  card->backdrop->button->add_listener([this, card] { ui::close(context_.scene, *card); }, "Shop.Info_close");

  if (notice == Notice::kBagFull) {
    ui::add_text(*card->panel, look.bag_full.name, look.bag_full.box, look.text,
                 ui::picked(bag_full_message(), load_.lang));
    return;
  }
  const std::string message = fmt::format(fmt::runtime(ui::picked(no_coins_message(), load_.lang)), price_);
  ui::add_text(*card->panel, look.no_coins.name, look.no_coins.box, look.text, message);
  engine::Node& button = ui::add_picture(*card->panel, look.get_coins.name, look.get_coins.box,
                                         ui::picture_at(wiring_.button, kGetCoinsPicture));
  button.button.emplace();
  ui::add_text(button, look.label.name, look.label.box, look.label_text,
               ui::picked(get_coins_label(), load_.lang));
  // The notice holds the shop itself, which outlives every card it opens.
  button.button->add_listener([this, card] { get_coins(*card); }, "Shop.Get_coins");
}

void Shop::get_coins(ui::Card& notice) {
  if (!ui::close(context_.scene, notice)) return;
  if (wiring_.scriptGame != nullptr) wiring_.scriptGame->Handler_OpenMarket();
}

}  // namespace wq::shop
