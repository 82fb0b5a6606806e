#include "scenes/inventory_layout.h"
#include "scenes/sprite_names.h"

namespace wq::scenes {

// Item pictures go by item number ("item_00" to "item_68"; 59 belongs to no item), empty-slot pictures by
// slot index ("equip_empty_0" to "equip_empty_9").
InventorySprites inventory_sprites() {
  InventorySprites s;
  s.pictures.sprite_item = numbered("item_{:02}", 69);
  s.pictures.sprite_equip = numbered("equip_empty_{}", 10);
  s.pictures.sprite_empty = {"bag_empty"};
  s.pictures.sprite_stats = {"stat_point_off", "stat_point_on"};
  // Only [1] is shown.
  s.pictures.sprite_button = {"card_button_spare", "card_button"};
  s.pictures.sprite_info = {"card_backdrop", "card_panel", "card_description", "message_panel"};
  s.screen = "status_screen";
  s.equip_view = "equip_view";
  s.stats_view = "stats_view";
  s.bag_frame = "bag_frame";
  s.view_toggle = "view_toggle";
  return s;
}

}  // namespace wq::scenes
