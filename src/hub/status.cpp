#include "hub/game.h"
#include "hub/lines.h"
#include "services/settings.h"
#include "state/arith.h"
#include "ui/node_parts.h"

namespace wq::hub {

void Game::Invent() { move_camera(Screen::Invent); }

void Game::Handler_OpenMarket() {
  load_.ad_type = "money";
  ui::set_shown(wiring_.object_market[0], true);
}

void Game::Handler_CloseMarket() { ui::set_shown(wiring_.object_market[0], false); }

void Game::Reset_stats() {
  load_.ad_type = "stats";
  ui::set_shown(wiring_.object_reset[0], true);
}

void Game::Handler_CloseReset() { ui::set_shown(wiring_.object_reset[0], false); }

void Game::Develop_lvl_up() { load_.curExp = state::sat_add(load_.curExp, 100); }

void Game::PurchaseManager_OnPurchaseConsumable(const services::PurchaseEvent& event) {
  constexpr int32_t kCoins[] = {8000, 20000, 50000};
  const auto& products = services::settings().coin_products;
  for (std::size_t i = 0; i < products.size(); ++i) {
    if (event.product.definition.id != products[i]) continue;
    load_.money = state::sat_add(load_.money, kCoins[i]);
    Handler_CloseMarket();
    return;
  }
}

}  // namespace wq::hub
