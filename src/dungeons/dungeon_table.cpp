/*
 * Holds the fixed data of the two dungeons, which the shared Dungeon code reads instead of
 * branching on which dungeon it is. The waves form a chain: wave_end() copies a fallen row's last
 * field into load_.enemy, so that field must name the next row's id, and in the sixth row the
 * table's after_last. The draws are indexed by the roll made after a defeat.
 */
#include "dungeons/dungeon_table.h"

namespace wq::dungeons {
namespace {

// A wave row reads id, health, base damage, coins, experience, next enemy; clearing all six adds
// 1000 coins and 550 experience. The draws skip icons 7, 9, 10 and 25, which stand for coins,
// trophy, victory item and full bag. The potion must stay in the first row, because potion() and
// the first enemy's defeat take it from there.
constexpr DungeonTable kGoblins{
    .controller = "Dung0",
    .enter = "Dung0_enter",
    .exit = "Dung0_exit",
    .enemy_strike = "Goblin_dmg",
    .wave_prefix = "Goblin",
    .reward_prefix = "Dung0_reward",
    .clip_prefix = "Dung0_enemy",
    .waves = {{
        {"goblin0", 400, 40, 100, 40, "goblin1"},
        {"goblin1", 600, 60, 100, 60, "goblin2"},
        {"goblin2", 800, 80, 100, 80, "goblin3"},
        {"goblin3", 1000, 100, 100, 100, "goblin4"},
        {"goblin4", 1200, 120, 100, 120, "goblin5"},
        {"goblin5", 1600, 160, 500, 150, "boss0"},
    }},
    .after_last = "boss0",
    .victory_quest = "subject01",
    .victory_portal = 1,
    .trophy = "subject00",
    .victory_item = "subject02",
    .draws = {{
        {"health00", 8, std::nullopt}, {"goblin00", 0, 200},    {"goblin01", 1, 200}, {"goblin02", 2, 200},
        {"goblin03", 3, 200},          {"goblin04", 4, 200},    {"goblin05", 5, 200}, {"goblin06", 6, 100},
        {"sword00", 11, 400},          {"shield00", 12, 200},   {"axe00", 13, 500},   {"helmet00", 14, 200},
        {"armor00", 15, 400},          {"leggings00", 16, 200}, {"boots00", 17, 200}, {"bracers00", 18, 200},
        {"knife00", 19, 200},          {"helmet10", 20, 200},   {"armor10", 21, 200}, {"leggings10", 22, 200},
        {"boots10", 23, 200},          {"bracers10", 24, 100},
    }},
    .attack_stream = "Dung0.attack",
    .dodge_stream = "Dung0.dodge",
    .loot_stream = "Dung0.loot",
};

// Clearing all six waves adds 2000 coins and 920 experience. The ids share none with the goblins',
// after_last included, and must stay distinct: wave_of() and choose_item() tell by the id alone
// whose enemy is standing.
constexpr DungeonTable kChitins{
    .controller = "Dung1",
    .enter = "Dung1_enter",
    .exit = "Dung1_exit",
    .enemy_strike = "Chitin_dmg",
    .wave_prefix = "Chitin",
    .reward_prefix = "Dung_reward",
    .clip_prefix = "Dung1_enemy",
    .waves = {{
        {"chitin0", 1000, 100, 200, 100, "chitin1"},
        {"chitin1", 1200, 120, 200, 120, "chitin2"},
        {"chitin2", 1400, 140, 200, 140, "chitin3"},
        {"chitin3", 1600, 160, 200, 160, "chitin4"},
        {"chitin4", 1800, 180, 200, 180, "chitin5"},
        {"chitin5", 2200, 220, 1000, 220, "boss"},
    }},
    .after_last = "boss",
    .victory_quest = "subject02",
    .victory_portal = 2,
    .trophy = "subject01",
    .victory_item = "subject03",
    .draws = {{
        {"health01", 8, std::nullopt}, {"chitin00", 0, 1000},    {"chitin01", 1, 800},
        {"chitin02", 2, 400},          {"chitin03", 3, 1000},    {"chitin04", 4, 800},
        {"chitin05", 5, 400},          {"chitin06", 6, 400},     {"sword01", 11, 1200},
        {"shield01", 12, 1000},        {"axe01", 13, 1600},      {"helmet01", 14, 800},
        {"armor01", 15, 1200},         {"leggings01", 16, 1000}, {"boots01", 17, 800},
        {"bracers01", 18, 400},        {"knife01", 19, 1000},    {"helmet11", 20, 400},
        {"armor11", 21, 1000},         {"leggings11", 22, 800},  {"boots11", 23, 400},
        {"bracers11", 24, 400},
    }},
    .attack_stream = "Dung1.attack",
    .dodge_stream = "Dung1.dodge",
    .loot_stream = "Dung1.loot",
};

}  // namespace

// The table lives as long as the program, which lets a Dungeon keep a reference to it.
const DungeonTable& goblin_dungeon() { return kGoblins; }
const DungeonTable& chitin_dungeon() { return kChitins; }

}  // namespace wq::dungeons
