/*
 * Shows why a purchase was refused, on a card from open_card in the record's language. The coin
 * notice also carries a button that closes it and opens the market.
 */
#include <fmt/format.h>

#include <memory>

#include "shop/card_layout.h"
#include "shop/shop.h"

namespace wq::shop {

void Shop::show_notice(Notice notice) {
  const NoticeLook& look = notice_look();
  const auto card = open_card(look.backdrop, look.panel, kNoticePanelPicture, "Shop.Info_close");
  ui::add_text(*card->panel, look.title.name, look.title.box, look.text,
               ui::picked(ui::system_title(), load_.lang));

  // This notice gets no button and is closed through its backdrop.
  if (notice == Notice::kBagFull) {
    ui::add_text(*card->panel, look.bag_full.name, look.bag_full.box, look.text,
                 ui::picked(bag_full_message(), load_.lang));
    return;
  }
  // The format is picked by language at run time, so fmt cannot check it while compiling. A price
  // of 1200 puts "1200" where {0} stands.
  const std::string message = fmt::format(fmt::runtime(ui::picked(no_coins_message(), load_.lang)), price_);
  ui::add_text(*card->panel, look.no_coins.name, look.no_coins.box, look.text, message);
  engine::Node& button = add_button(*card->panel, look.get_coins, kGetCoinsPicture, look.label,
                                    look.label_text, get_coins_label());
  // The notice holds the shop itself, which outlives every card it opens.
  button.button->add_listener([this, card] { get_coins(*card); }, "Shop.Get_coins");
}

// In a scene without a market the button just closes the notice.
void Shop::get_coins(ui::Card& notice) {
  if (!ui::close(context_.scene, notice)) return;
  if (wiring_.scriptGame != nullptr) wiring_.scriptGame->Handler_OpenMarket();
}

}  // namespace wq::shop
