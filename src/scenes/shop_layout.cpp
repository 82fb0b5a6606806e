#include "scenes/shop_layout.h"

#include <string>

#include "scenes/layout_parts.h"
#include "shop/goods.h"
#include "ui/popup.h"

namespace wq::scenes {
namespace {

using engine::Node;
using engine::Vec2;

// Over the equipment and characteristics views, the bag to its right and the attack, defense and health
// below it in view, its top clear of the level's shield. Places are offsets of centres from the parent's
// centre, y up.
constexpr Vec2 kPanelAt{-300, -2.5F};
constexpr Vec2 kPanelSize{640, 505};
// In the row of the status screen's buttons below the bag, the last of them.
constexpr Vec2 kOpenAt{565, -300};
constexpr Vec2 kOpenSize{130, 60};
constexpr Vec2 kCloseAt{280, 212};
constexpr Vec2 kCloseSize{50, 50};
constexpr float kTabY = 212;
constexpr float kTabX[] = {-220, -40, 140};
constexpr Vec2 kTabSize{170, 50};
constexpr Vec2 kShelfAt{0, -35};
constexpr Vec2 kShelfSize{600, 430};
// Goods stand six to a row, in index order.
constexpr int kColumns = 6;
constexpr Vec2 kStep{95, 90};
constexpr float kFirstX = -237.5F;
constexpr float kFirstY = 180;
constexpr Vec2 kGoodsSize{70, 70};
// Ink, so that the label still reads on the selected tab, which is drawn dimmed.
constexpr ui::TextLook kLabelText{20, {27, 29, 38, 255}, engine::Align::center};
constexpr const char* kTabNames[] = {"Shop_weapon", "Shop_armor", "Shop_other"};

// Named for the handler it calls, as scripts press it.
Node& add_bound_button(engine::Scene& scene, Node& parent, const std::string& handler, Vec2 at, Vec2 size,
                       std::string_view picture) {
  Node& node = add_button(parent, handler, at, size, picture);
  scene.bind(node, "Shop." + handler);
  return node;
}

Node& add_button_label(Node& button, std::string_view name) {
  return ui::add_text(button, name, {button.size, {0, 0}}, kLabelText, "");
}

}  // namespace

ShopScreen build_shop_screen(engine::Scene& scene, Node& status_screen) {
  const ShopSprites sprites = shop_sprites();
  ShopScreen out{sprites.pictures, {}, {}};
  shop::Wiring& w = out.wiring;

  Node& open =
      add_bound_button(scene, status_screen, "Handler_OpenShop", kOpenAt, kOpenSize, sprites.open_button);
  out.open_label = &add_button_label(open, "shop_label");

  Node& panel = add(status_screen, "shop_panel", kPanelAt, kPanelSize);
  panel.set_picture(sprites.panel);
  panel.blocks_presses = true;
  panel.set_active(false);
  w.panel = &panel;

  // The shop first shows the weapons, their tab selected.
  for (std::size_t k = 0; k < std::size(kTabNames); ++k) {
    const bool selected = k == 0;
    Node& tab = add_bound_button(scene, panel, kTabNames[k], {kTabX[k], kTabY}, kTabSize,
                                 w.button[selected ? shop::kSelectedPicture : shop::kIdleTabPicture]);
    tab.set_enabled(!selected);
    w.button_shop[k] = &tab;
    out.tab_labels[k] = &add_button_label(tab, "tab_label");

    Node& shelf = add(panel, "shelf" + std::to_string(k), kShelfAt, kShelfSize);
    shelf.set_active(selected);
    w.object_shop[k] = &shelf;
    const shop::Shelf range = shop::kShelves[k];
    for (int n = range.first; n <= range.last; ++n) {
      const int place = n - range.first;
      const int row = place / kColumns;
      const Vec2 at{kFirstX + kStep.x * static_cast<float>(place % kColumns),
                    kFirstY - kStep.y * static_cast<float>(row)};
      add_bound_button(scene, shelf, "Item" + std::to_string(n), at, kGoodsSize,
                       w.sprite_item[static_cast<std::size_t>(n)]);
    }
  }
  add_bound_button(scene, panel, "Handler_CloseShop", kCloseAt, kCloseSize, sprites.close_button);
  return out;
}

}  // namespace wq::scenes
