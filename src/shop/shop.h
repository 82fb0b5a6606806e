#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/controller.h"
#include "engine/node.h"
#include "game/context.h"
#include "inventory/bag.h"
#include "ui/popup.h"

namespace wq::shop {

struct NamedBox;

// What "Get coins" opens: the town's market.
class Market {
 public:
  virtual ~Market() = default;
  virtual void Handler_OpenMarket() = 0;
};

// The faces in the wiring's `button`.
inline constexpr int kIdleTabPicture = 0;
inline constexpr int kSelectedPicture = 1;
// "Get coins" has a white caption, which no face under Buy's dark one lets read: it has a face of its own.
inline constexpr int kGetCoinsPicture = 2;

// What the scene hands the shop. An entry the scene leaves empty is skipped.
struct Wiring {
  inventory::Bag* script = nullptr;
  Market* scriptGame = nullptr;
  // The engine draws every text in one face; the name is kept for the scene data.
  std::string font;
  // [0] the parent of every card and notice.
  std::array<engine::Node*, 1> canvas{};
  // [0] backdrop of the card and the notices, [1] card panel, [2] its text box, [3] notice panel.
  std::vector<std::string> fone;
  // [0] a tab not selected, [1] the selected tab and Buy, [2] Get coins.
  std::vector<std::string> button;
  // The goods' icons by index.
  std::vector<std::string> sprite_item;
  // The shelves: [0] weapons, [1] armour, [2] other goods.
  std::array<engine::Node*, 3> object_shop{};
  // Their tabs, in the same order.
  std::array<engine::Node*, 3> button_shop{};
  // The panel that the status screen's Shop button shows.
  engine::Node* panel = nullptr;
};

// The shop of the main scene: three shelves of goods behind their tabs, the goods card and buying into
// the bag. Handlers "Shop.Shop_weapon", "Shop.Item0" to "Shop.Item44", "Shop.Handler_OpenShop" and the rest.
class Shop final : public engine::Controller {
 public:
  Shop(const game::Context& context, Wiring wiring);

  // Forgets the selection; nothing else.
  void start() override;

  // Shows shelf k (0 weapons, 1 armour, 2 other goods) and marks its tab as the selected one.
  void Shop_tab(int k);
  void Shop_weapon() { Shop_tab(0); }
  void Shop_armor() { Shop_tab(1); }
  void Shop_other() { Shop_tab(2); }
  // Selects goods N, 0 to 44, then opens its card.
  void Item(int n);
  // Puts the selected goods' item into the bag; nothing for an index outside the table. The caller has
  // made room.
  void AddItem();
  // The card of the selected goods, with its Buy button.
  void CreateItem();
  void Handler_OpenShop();
  void Handler_CloseShop();

  int32_t item() const { return item_; }
  int32_t price() const { return price_; }
  const std::string& item_name() const { return item_name_; }
  const std::string& item_descript() const { return item_descript_; }
  const Wiring& wiring() const { return wiring_; }

 private:
  enum class Notice { kBagFull, kNoCoins };

  void register_handlers();
  void buy(ui::Card& card);
  void show_notice(Notice notice);
  void get_coins(ui::Card& notice);
  engine::Node& card_parent();
  // The card's backdrop, closing it under the listener name `close`, and its panel with picture
  // `panel_picture` of `fone`.
  std::shared_ptr<ui::Card> open_card(std::string_view backdrop, const NamedBox& panel, int panel_picture,
                                      std::string close);
  // A button on the panel with picture `picture` of `button`, and its label in the record's language.
  engine::Node& add_button(engine::Node& panel, const NamedBox& at, int picture, const NamedBox& label,
                           const ui::TextLook& look, const ui::Text& text);

  game::Context context_;
  state::Load& load_;
  Wiring wiring_;
  int32_t item_ = 0;
  int32_t price_ = 0;
  std::string item_name_;
  std::string item_descript_;
};

}  // namespace wq::shop
