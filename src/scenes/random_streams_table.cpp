/*
 * Gathers the chest stream, the prologue's attack and dodge streams and three streams from either
 * dungeon table into one list, built on the first call and kept afterwards, so the returned span
 * stays valid.
 */
#include <string_view>
#include <vector>

#include "dungeons/dungeon_table.h"
#include "inventory/quest_table.h"
#include "scenes/random_streams.h"
#include "story/prologue/fight.h"

namespace wq::scenes {

std::span<const std::string_view> random_streams() {
  static const std::vector<std::string_view> kStreams = [] {
    std::vector<std::string_view> streams{inventory::kChestStream, prologue::kAttackStream,
                                          prologue::kDodgeStream};
    for (const dungeons::DungeonTable* dungeon : {&dungeons::goblin_dungeon(), &dungeons::chitin_dungeon()}) {
      streams.insert(streams.end(), {dungeon->attack_stream, dungeon->dodge_stream, dungeon->loot_stream});
    }
    return streams;
  }();
  return kStreams;
}

}  // namespace wq::scenes
