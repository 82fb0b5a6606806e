#include "shop/shop.h"

#include <functional>
#include <string>
#include <utility>

#include "shop/card_layout.h"
#include "shop/goods.h"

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

void Shop::Shop_tab(int k) {
  for (std::size_t i = 0; i < wiring_.object_shop.size(); ++i) {
    if (engine::Node* shelf = wiring_.object_shop[i]) shelf->set_active(static_cast<int>(i) == k);
  }
  for (std::size_t i = 0; i < wiring_.button_shop.size(); ++i) {
    engine::Node* tab = wiring_.button_shop[i];
    if (tab == nullptr) continue;
    const bool selected = static_cast<int>(i) == k;
    if (!tab->button) tab->button.emplace();
    tab->set_enabled(!selected);
    if (const std::string* face = picture(wiring_.button, selected ? kSelectedPicture : kIdleTabPicture))
      tab->set_picture(*face);
  }
}

void Shop::Item(int n) {
  const Goods* row = goods_at(n);
  if (row == nullptr) return;
  item_ = n;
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

void Shop::Handler_OpenShop() {
  if (wiring_.panel != nullptr) wiring_.panel->set_active(true);
}

void Shop::Handler_CloseShop() {
  if (wiring_.panel != nullptr) wiring_.panel->set_active(false);
}

const std::string* Shop::picture(const std::vector<std::string>& pictures, int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= pictures.size()) return nullptr;
  return &pictures[static_cast<std::size_t>(index)];
}

engine::Node& Shop::card_parent() {
  return wiring_.canvas[0] != nullptr ? *wiring_.canvas[0] : context_.scene.overlay();
}

}  // namespace wq::shop
