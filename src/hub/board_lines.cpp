/*
 * Holds the System board's wording as one compile-time table: two tasks, two gifts, the lines for
 * when nothing is left and the claim button's caption. Each text is given in Russian, English,
 * Portuguese and Spanish, in that order. The board finds an entry by comparing `quest` or `reward`
 * with the player's record, then formats `progress` with the current count or level. The coin
 * amounts are label text and pay nothing by themselves.
 */
#include "hub/board_lines.h"

namespace wq::hub {
namespace {

// The translations are told apart by position alone, so swapping two compiles and shows the wrong
// language. Each `progress` is a format string that gets one argument: keep "{0}" in every
// translation, since an index such as "{1}" would make fmt throw. The figure after the slash is
// plain text. For gifts it repeats `from_level`: at level 7 the "10lvl" card reads "7/10" and its
// claim stays closed until 10.
constexpr BoardLines kBoard{
    .tasks = {{
        {.quest = "subject00",
         .line = {"Задание от Системы <Разминка>", "Task from the System <Warm-up>",
                  "Tarefa do Sistema <Warm-up>", "Tarea del Sistema <Entrenamiento>"},
         .progress =
             {" Игроку необходимо собрать 5 предметов \n [Зуб гоблина] \n\n (Собрано {0}/5)",
              " The player needs to collect 5 items \n [Goblin's tooth] \n\n (Collected {0}/5)",
              " O jogador precisa coletar 5 itens \n [Dente goblin] \n\n (Coletado {0}/5)",
              " El jugador necesita recolectar 5 elementos \n [Diente de duende] \n\n (Coleccionado {0}/5)"},
         .coins = {"1000 монет", "1000 coins", "1000 moedas", "1000 monedas"},
         .chest = {"Сундук\nгоблина", "Goblin\nchest", "Baú de\ngoblin", "Cofre de\nduende"},
         .chest_picture = 2},
        {.quest = "subject01",
         .line = {"Задание от Системы <Членистоногие>", "Task from the System <Arthropod>",
                  "Tarefa do Sistema <Artrópodes>", "Tarea del Sistema <Artrópodos>"},
         .progress =
             {" Игроку необходимо собрать 5 предметов \n [Усики насекомого] \n\n (Собрано {0}/5)",
              " The player needs to collect 5 items \n [Insect antennae] \n\n (Collected {0}/5)",
              " O jogador precisa coletar 5 itens \n [Antenas inseto] \n\n (Coletado {0}/5)",
              " El jugador necesita recolectar 5 elementos \n [Antenas de insectos] \n\n (Coleccionado "
              "{0}/5)"},
         .coins = {"2000 монет", "2000 coins", "2000 moedas", "2000 monedas"},
         .chest = {"Хитиновый\nсундук", "Chitin\nchest", "Baú de\nquitina", "Cofre de\nquitina"},
         .chest_picture = 3},
    }},
    .no_task = {"От Системы больше нет заданий", "There are no more tasks from the System",
                "Não há mais tarefas do Sistema", "No hay más tareas del Sistema"},
    .gifts = {{
        {.reward = "5lvl",
         .line = {"Вознаграждение за достижение 5 lvl", "Reward for reaching 5 lvl",
                  "Recompensa por atingir o 5 lvl", "Premio al logro 5 lvl"},
         .progress = {" Вознаграждение за достижение 5 lvl \n\n (Уровень игрока {0}/5)",
                      " Reward for reaching 5 lvl \n\n (Player level {0}/5)",
                      " Recompensa por atingir o 5 lvl \n\n (Nível do jogador {0}/5)",
                      " Recompensa por alcanzar el nivel 5 \n\n (Nivel de jugador {0}/5)"},
         .coins = {"2000 монет", "2000 coins", "2000 moedas", "2000 monedas"},
         .from_level = 5},
        {.reward = "10lvl",
         .line = {"Вознаграждение за достижение 10 lvl", "Reward for reaching 10 lvl",
                  "Recompensa por atingir o 10 lvl", "Premio al logro 10 lvl"},
         .progress = {" Вознаграждение за достижение 10 lvl \n\n (Уровень игрока {0}/10)",
                      " Reward for reaching 10 lvl \n\n (Player level {0}/10)",
                      " Recompensa por atingir o 10 lvl \n\n (Nível do jogador {0}/10)",
                      " Recompensa por alcanzar el nivel 10 \n\n (Nivel de jugador {0}/10)"},
         .coins = {"5000 монет", "5000 coins", "5000 moedas", "5000 monedas"},
         .from_level = 10},
    }},
    .no_gift = {"От Системы больше нет подарков", "There are no more gifts from the System",
                "Não há mais presentes do Sistema", "Ya no hay regalos del Sistema"},
    .claim = {"Получить награду", "Get reward", "Receba um prêmio", "Obtener un premio"},
};

}  // namespace

// Returns the constant itself, so pointers to its tasks and gifts hold for the whole run.
const BoardLines& board_lines() { return kBoard; }

}  // namespace wq::hub
