/*
 * Runs the status screen with its market and reset panels, and credits paid coin packs. Opening a
 * panel also sets load_.ad_type, to "money" or "stats"; closing one only hides it. A paid pack
 * arrives as a purchase event, which adds the coins and closes the market.
 */
#include "hub/game.h"
#include "hub/status_lines.h"
#include "services/settings.h"
#include "state/arith.h"
#include "ui/node_parts.h"
#include "ui/popup.h"

namespace wq::hub {
namespace {

// Paired by position with the settings' coin_products: the first id pays 8000, the third 50000.
// The table must have an amount for every id in that list.
constexpr int32_t kPackCoins[] = {8000, 20000, 50000};

}  // namespace

void Game::Invent() {
  move_camera(Screen::Invent);
  // The camera has already moved, so with an unknown language the screen appears with the labels
  // it had.
  if (!ui::is_language(load_.lang)) return;
  const StatusLines& lines = status_lines();
  for (std::size_t i = 0; i < lines.stats.size(); ++i)
    ui::set_text(wiring_.text_stats[i], lines.stats[i], load_.lang);
  ui::set_text(wiring_.text_info[0], lines.hero_name, load_.lang);
  ui::set_text(wiring_.text_info[1], lines.coins, load_.lang);
  ui::set_text(wiring_.text_info[2], lines.shop, load_.lang);
  for (std::size_t i = 0; i < lines.tabs.size(); ++i)
    ui::set_text(wiring_.text_shop[i], lines.tabs[i], load_.lang);
  for (std::size_t i = 0; i < lines.merch.size(); ++i) {
    // The English text alone decides: entries 2, 5 and 7 are empty, and their labels keep what
    // they hold.
    if (!lines.merch[i].eng.empty()) ui::set_text(wiring_.text_merch[i], lines.merch[i], load_.lang);
  }
  ui::set_text(wiring_.text_reset[0], ui::system_title(), load_.lang);
  ui::set_text(wiring_.text_reset[1], lines.reset_offer, load_.lang);
  ui::set_text(wiring_.text_reset[2], lines.watch_ads, load_.lang);
}

void Game::Handler_OpenMarket() {
  load_.ad_type = "money";
  ui::set_shown(wiring_.object_market[0], true);
}

void Game::Handler_CloseMarket() { ui::set_shown(wiring_.object_market[0], false); }

// Only worn gear keeps the points from being reset; the left hand does not count.
void Game::Reset_stats() {
  load_.ad_type = "stats";
  ui::set_shown(wiring_.object_reset[0], true);
  const bool bare = load_.rightHand == "none" && load_.helmet == "none" && load_.armor == "none" &&
                    load_.leggings == "none" && load_.boots == "none" && load_.bracers == "none";
  // The panel opens either way. With only boots on, for example, this node is hidden and the text
  // tells why.
  ui::set_shown(wiring_.object_reset[1], bare);
  const StatusLines& lines = status_lines();
  ui::set_text(wiring_.text_reset[0], ui::system_title(), load_.lang);
  ui::set_text(wiring_.text_reset[1], bare ? lines.reset_offer : lines.reset_refused, load_.lang);
  if (bare) ui::set_text(wiring_.text_reset[2], lines.watch_ads, load_.lang);
}

void Game::Handler_CloseReset() { ui::set_shown(wiring_.object_reset[0], false); }

void Game::Develop_lvl_up() { load_.curExp = state::sat_add(load_.curExp, 100); }

// The packs are credited by the same ids the store sells, so a changed id still pays.
void Game::PurchaseManager_OnPurchaseConsumable(const services::PurchaseEvent& event) {
  const auto& products = services::settings().coin_products;
  for (std::size_t i = 0; i < products.size(); ++i) {
    // An id that matches nothing adds no coins and leaves the market open. The return after the
    // first match keeps one event from paying twice.
    if (event.product.definition.id != products[i]) continue;
    load_.money = state::sat_add(load_.money, kPackCoins[i]);
    Handler_CloseMarket();
    return;
  }
}

}  // namespace wq::hub
