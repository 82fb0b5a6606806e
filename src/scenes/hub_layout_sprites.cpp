/*
 * Names the pictures that the town's layout draws with. The lists in `pictures` are read by
 * position, by the builders and, once build_hub_screens has copied them, through the wiring, so
 * the order of their names matters. The other names are handed to the builders one by one.
 */
#include "scenes/hub_layout.h"

namespace wq::scenes {

HubSprites hub_sprites() {
  HubSprites s;
  hub::Wiring& p = s.pictures;
  p.varo = {"town_varo_listening", "town_varo_speaking", "town_varo_dungeon"};
  p.varo1 = {"town_varo_black_listening", "town_varo_black_speaking", "town_varo_black_dungeon"};
  p.teo = {"town_mila_listening", "town_mila_speaking"};
  // [0] is the inactive look and [1] the active one: build_gate gives its disabled button [0] and
  // its way back [1].
  p.sprite_button = {"town_button_inactive", "town_button_active"};
  p.sprite_reward = {"town_reward_frame", "town_reward_coins", "town_reward_goblin_chest",
                     "town_reward_chitin_chest"};
  p.sprite_event = {"town_gift_full", "town_gift_half", "town_gift_last"};
  s.map = "town_map";
  // Indexed by location number; the prompt screens 7 and 8 reuse [1] and [2] as their pictures.
  s.locations = {"town_location_home",   "town_location_park",        "town_location_site",
                 "town_location_portal", "town_location_site_portal", "town_location_portal"};
  s.system_screen = "town_system_screen";
  s.panel = "town_system_panel";
  s.dialogue = "town_dialogue_panel";
  s.place_button = "town_place_button";
  s.button = "town_button_active";
  s.back = "town_back_button";
  s.board = "town_board_button";
  s.settings = "town_settings_button";
  s.site = "town_site_button";
  s.page = "town_page_button";
  s.marker = "town_map_marker";
  s.bar = "town_bar";
  s.level_shield = "level_shield";
  s.market = "town_market_button";
  s.reset = "town_reset_button";
  s.backdrop = "card_backdrop";
  s.close = "town_close_button";
  s.coins = "town_reward_coins";
  s.scroll = "town_reward_scroll";
  s.dungeons = {"town_dungeon_goblins", "town_dungeon_chitin"};
  return s;
}

}  // namespace wq::scenes
