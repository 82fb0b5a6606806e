#include "scenes/inventory_layout.h"
#include "scenes/shop_layout.h"
#include "shop/goods.h"

namespace wq::scenes {

// Cards and notices look like the inventory's; goods show the inventory's item pictures ("item_00" to
// "item_44").
ShopSprites shop_sprites() {
  ShopSprites s;
  const InventorySprites inventory = inventory_sprites();
  s.pictures.fone = inventory.pictures.sprite_info;
  s.pictures.button = {"shop_tab", "card_button", "notice_button"};
  s.pictures.sprite_item.assign(inventory.pictures.sprite_item.begin(),
                                inventory.pictures.sprite_item.begin() + shop::kGoodsCount);
  s.panel = "shop_panel";
  s.open_button = "shop_button";
  s.close_button = "shop_close";
  return s;
}

}  // namespace wq::scenes
