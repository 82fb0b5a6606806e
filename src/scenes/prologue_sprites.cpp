/*
 * Gives the picture names for scene 1's screens, buttons and fight marks. The layout code picks
 * from the lists by position, so the order within a list matters as much as the names.
 */
#include "scenes/prologue_layout.h"
#include "scenes/sprite_names.h"

namespace wq::scenes {

// Screens go by their number ("prologue_panel_0" to "prologue_panel_76", "prologue_page_0" to
// "prologue_page_63", "prologue_event_0" to "prologue_event_10").
PrologueSprites prologue_sprites() {
  PrologueSprites s;
  // The builders index these lists by screen number without a bounds check, so each count must be
  // at least the matching kPanels, kPages or kEvents.
  s.panels = numbered("prologue_panel_{}", 77);
  s.pages = numbered("prologue_page_{}", 64);
  s.events = numbered("prologue_event_{}", 11);
  s.maps = numbered("prologue_map_{}", 2);
  s.notices = {"prologue_settings", "prologue_notice_1", "prologue_notice_2", "prologue_notice_3",
               "prologue_status"};
  s.language_screen = "prologue_language";
  s.fight_screen = "prologue_fight";
  s.dialog_box = "dialog_box";
  s.choice_button = "choice_button";
  s.map_point = "map_point";
  s.settings_button = "settings_button";
  s.back_button = "settings_back";
  s.site_button = "link_site";
  s.page_button = "link_page";
  s.next_button = "next_button";
  // Indexed by panel number less 73, so panel 75 takes "offer_fight".
  s.offers = {"offer_reward", "offer_status", "offer_fight"};
  s.revival_button = "revival_button";
  s.close_button = "fight_close";
  s.enemies = numbered("prologue_enemy_{}", 2);
  s.hero_portrait = "varo_portrait";
  s.language_button = {"language_off", "language_on"};
  s.strike = {"strike_miss", "strike_hit", "strike_critical"};
  s.enemy_strike = {"enemy_strike_dodged", "enemy_strike_landed"};
  return s;
}

}  // namespace wq::scenes
