/*
 * Holds the fixed texts of the dungeon reward panel and loot cards as one constant table. The
 * table is private to this file, and other code reads it through a single accessor.
 */
#include "dungeons/reward_lines.h"

namespace wq::dungeons {
namespace {

// Each text gives its languages in the same order: Russian, English, Portuguese, Spanish. The
// initializers have to follow the field order of RewardLines. The coin words start with a space,
// so they can follow a number directly.
constexpr RewardLines kLines{
    .victory_body = {" Подземелье успешно пройдено. \n\n Награда за прохождение:",
                     " Dungeon successfully completed. \n\n Reward for passing:",
                     " A masmorra foi concluída com sucesso. \n\n Prêmio de conclusão:",
                     " La mazmorra se ha completado con éxito. \n\n Recompensa por completar:"},
    .defeat_body = {" Подземелье не пройдено. \n\n Награда за участие:",
                    " Dungeon not completed. \n\n Participation reward:",
                    " A masmorra não foi concluída. \n\n Prêmio de participação:",
                    " La mazmorra no ha sido completada. \n\n Recompensa de participación:"},
    .exit_caption = {"Выйти из подземелья", "Exit the dungeon", "Saia da masmorra", "Sal de la mazmorra."},
    .coins_suffix = {" монет", " coins", " moedas", " monedas"},
    .bag_full_message =
        {" Инвентарь заполнен. \n\n Игрок не может получить награду за участие в подземелье.",
         " The inventory is full. \n\n The Player cannot receive a reward for participating in "
         "the dungeon.",
         " O inventário está cheio. \n\n O Jogador não pode receber uma recompensa por "
         "participar da masmorra.",
         " El inventario está lleno. \n\n El Jugador no puede recibir una recompensa por "
         "participar en la mazmorra."},
};

}  // namespace

// The table has static storage, so the reference stays valid for the whole run.
const RewardLines& reward_lines() { return kLines; }

}  // namespace wq::dungeons
