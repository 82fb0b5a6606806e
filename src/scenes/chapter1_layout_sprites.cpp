/*
 * Fills the picture-name record that the chapter's screens are built from: numbered series for
 * pages, story panels and events, fixed names for the rest.
 */
#include "scenes/chapter1_layout.h"
#include "scenes/sprite_names.h"

namespace wq::scenes {

// The reward cards wear the inventory's card pictures and the two items' own pictures.
Chapter1Sprites chapter1_sprites() {
  Chapter1Sprites s;
  s.pages = numbered("ch1_page_{:02}", story::chapter1::kPages);
  s.panels = numbered("ch1_story_{:02}", 22);
  // Event numbers are not padded as the two series above are: a 3 ends in _3 here, in _03 there.
  s.events = numbered("ch1_event_{}", story::chapter1::kEvents);
  s.dialog_box = "ch1_dialog_box";
  s.choice_button = "ch1_choice_button";
  s.revive_button = "ch1_revive_button";
  s.reset_button = "ch1_reset_button";
  s.golem_core = "ch1_golem_core";
  s.continue_button = "ch1_continue_button";
  s.reward_window = "ch1_reward_window";
  s.end_window = "ch1_end_window";
  s.window_button = "ch1_window_button";
  // Position carries the state: the off picture sits at 0, the on picture at 1.
  s.pictures.sprite_stats = {"ch1_raise_off", "ch1_raise_on"};
  s.pictures.sprite_button = {"ch1_accept_off", "ch1_accept_on"};
  s.pictures.sprite_empty = {"ch1_reward_slot"};
  s.pictures.sprite_close = {"card_backdrop"};
  s.pictures.sprite_system = {"card_panel", "card_description"};
  s.pictures.sprite_loot = {"item_67", "item_68"};
  return s;
}

}  // namespace wq::scenes
