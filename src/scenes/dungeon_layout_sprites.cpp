/*
 * Gathers the picture names for one dungeon's fight: fixed names for strikes, panels and buttons,
 * and names taken from the dungeon's table for enemies and loot.
 */
#include <fmt/format.h>

#include "items/catalogue.h"
#include "scenes/dungeon_layout.h"

namespace wq::scenes {
namespace {

// Loot items show the bag's own item pictures ("item_NN" by item number).
std::string item_picture(std::string_view id) {
  const items::Item* item = items::find(id);
  // An item numbered 7 gives item_07; an id the catalogue lacks is itself used as the picture
  // name.
  return item == nullptr ? std::string(id) : fmt::format("item_{:02}", item->number);
}

}  // namespace

DungeonSprites dungeon_sprites(const dungeons::DungeonTable& table) {
  DungeonSprites s;
  dungeons::Wiring& p = s.pictures;
  p.sprite_atk = {"strike_miss", "strike_hit", "strike_critical"};
  p.sprite_dmg = {"enemy_strike_dodged", "enemy_strike_landed"};
  // Sized before the writes by index below, so each draw's icon must lie from 0 to kLootIcons - 1.
  p.sprite_loot.assign(dungeons::kLootIcons, "");
  for (const dungeons::Draw& draw : table.draws)
    p.sprite_loot[static_cast<std::size_t>(draw.icon)] = item_picture(draw.id);
  // Written after the draws, so a draw that shares one of these four icon numbers loses its
  // picture.
  p.sprite_loot[dungeons::kCoinsIcon] = "loot_coins";
  p.sprite_loot[dungeons::kTrophyIcon] = item_picture(table.trophy);
  p.sprite_loot[dungeons::kVictoryIcon] = item_picture(table.victory_item);
  p.sprite_loot[dungeons::kBagFullIcon] = "loot_bag_full";
  p.sprite_empty = {"loot_slot"};
  p.sprite_close = {"card_backdrop"};
  p.sprite_massage = {"message_panel"};
  p.sprite_item = {"card_panel", "card_description", "coins_card_panel"};
  // Order matters: the fight layout reads this list by wave index, up to kWaves.
  for (const dungeons::Wave& wave : table.waves) s.enemies.push_back(fmt::format("enemy_{}", wave.id));
  s.bar = "enemy_bar";
  s.enter = "dungeon_enter";
  s.reward_backdrop = "reward_backdrop";
  s.reward_panel = "reward_panel";
  s.reward_exit = "reward_exit";
  return s;
}

}  // namespace wq::scenes
