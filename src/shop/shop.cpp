/*
 * Wires the shop to its scene and keeps the selected goods. The constructor registers the handlers
 * by name; a goods handler calls Item, which stores index, price and texts before CreateItem draws
 * them, and buy later reads the same price and index. The tab handlers share Shop_tab, which
 * changes only what is shown and leaves the selection alone.
 */
#include "shop/shop.h"

#include <functional>
#include <string>
#include <utility>

#include "shop/card_layout.h"
#include "shop/goods.h"
#include "ui/node_parts.h"

namespace wq::shop {

Shop::Shop(const game::Context& context, Wiring wiring)
    : Controller("Shop"), context_(context), load_(context.load), wiring_(std::move(wiring)) {
  register_handlers();
}

void Shop::register_handlers() {
  const auto handler = [this](std::string_view name, std::function<void()> run) {
    context_.scene.add_handler(*this, name, std::move(run));
  };
  handler("Shop_weapon", [this] { Shop_weapon(); });
  handler("Shop_armor", [this] { Shop_armor(); });
  handler("Shop_other", [this] { Shop_other(); });
  // The row is captured by reference, which holds after the loop because it lies in the static
  // goods table.
  for (const Goods& row : goods())
    handler("Item" + std::to_string(row.index), [this, &row] { Item(row.index); });
  handler("AddItem", [this] { AddItem(); });
  handler("CreateItem", [this] { CreateItem(); });
  handler("Handler_OpenShop", [this] { Handler_OpenShop(); });
  handler("Handler_CloseShop", [this] { Handler_CloseShop(); });
}

void Shop::start() {
  item_ = 0;
  price_ = 0;
}

// With k = 1, shelf 1 is shown and shelves 0 and 2 are hidden. The selected tab is disabled while
// the others are enabled. A k outside 0 to 2 would hide all three shelves.
void Shop::Shop_tab(int k) {
  for (std::size_t i = 0; i < wiring_.object_shop.size(); ++i)
    ui::set_shown(wiring_.object_shop[i], static_cast<int>(i) == k);
  for (std::size_t i = 0; i < wiring_.button_shop.size(); ++i) {
    engine::Node* tab = wiring_.button_shop[i];
    const bool selected = static_cast<int>(i) == k;
    ui::set_enabled(tab, !selected);
    ui::set_picture(tab, wiring_.button, selected ? kSelectedPicture : kIdleTabPicture);
  }
}

void Shop::Item(int n) {
  const Goods* row = goods_at(n);
  // An unknown index keeps the earlier selection and opens no card.
  if (row == nullptr) return;
  item_ = n;
  // Set before the texts, because the description is built with this price.
  price_ = row->price;
  const items::Item& item = item_of(*row);
  // Another language code keeps the previous goods' texts.
  if (std::optional<std::string> name = items::name(item, load_.lang)) {
    item_name_ = std::move(*name);
    item_descript_ = items::description(item, load_.lang, price_).value_or("");
  }
  CreateItem();
}

void Shop::AddItem() {
  const Goods* row = goods_at(item_);
  if (row == nullptr || wiring_.script == nullptr) return;
  wiring_.script->Add(row->id);
}

void Shop::Handler_OpenShop() { ui::set_shown(wiring_.panel, true); }

void Shop::Handler_CloseShop() { ui::set_shown(wiring_.panel, false); }

// Cards go on the scene's overlay when the wiring names no canvas.
engine::Node& Shop::card_parent() {
  return wiring_.canvas[0] != nullptr ? *wiring_.canvas[0] : context_.scene.overlay();
}

}  // namespace wq::shop
