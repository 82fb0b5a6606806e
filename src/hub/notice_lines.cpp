/*
 * Holds the wording of the town's notices as one compile-time table in Russian, English,
 * Portuguese and Spanish. It covers the settings page, the dungeon gate with its conditions and
 * buttons, the message about a missing connection, and the choice of a gift with its reward
 * labels. Some texts come in pairs for two states: the gate has one message listing the entry
 * conditions and one asking for free slots, and the gift choice has one for a full inventory and
 * one for a free pick.
 */
#include "hub/notice_lines.h"

namespace wq::hub {
namespace {

// No text here has a "{0}" mark, so the figures are fixed words: 100% health, level 10, 2 free
// slots, 1000 and 2000 coins. If one of these rules or amounts changes in the game, all four
// translations need the same edit. The coin and chest labels repeat those of the two board tasks
// in board_lines.cpp as separate literals, so renaming a chest there leaves the old name here.
// Within a text the language is set by position alone, and neighbouring literals join without a
// space, so a line's last blank must stay.
constexpr NoticeLines kNotices{
    .settings =
        {" Уважаемый Игрок! \n\n Спасибо, что играете с нами. Игра растёт: впереди новые главы, "
         "подземелья и снаряжение. \n\n Следите за новостями и обновлениями на странице игры: кнопка "
         "ниже откроет её.",
         " Dear Player! \n\n Thank you for playing with us. The game keeps growing: new chapters, "
         "dungeons and gear are on their way. \n\n Follow the news and updates on the game's page: the "
         "button below opens it.",
         " Caro Jogador! \n\n Obrigado por jogar conosco. O jogo continua crescendo: novos capítulos, "
         "masmorras e equipamentos estão a caminho. \n\n Acompanhe as novidades e atualizações na página "
         "do jogo: o botão abaixo a abre.",
         " ¡Querido Jugador! \n\n Gracias por jugar con nosotros. El juego sigue creciendo: nuevos "
         "capítulos, mazmorras y equipo están en camino. \n\n Sigue las noticias y actualizaciones en la "
         "página del juego: el botón de abajo la abre."},
    .gate =
        {" Для входа в подземелье Игроку требуется: \n\n - 100% здоровья \n - достичь 10 уровня \n - одеть "
         "чёрный костюм \n - экипировать меч Халвик Дов-Кара",
         " To enter the dungeon, the Player needs: \n\n - 100% health \n - reach 10 level \n - put on a "
         "black "
         "suit \n - equip Halvik Dov-Kara's sword",
         " Para entrar na masmorra, o Jogador precisa: \n\n - 100% saúde \n - chegar ao nível 10 \n - usar "
         "um "
         "terno preto \n - equipar a espada de Halvik Dov-Kara",
         " Para entrar en la mazmorra, el Jugador necesita: \n\n - 100% salud \n - alcanza el nivel 10 \n - "
         "usa "
         "un traje negro \n - equipar la espada de Halvik Dov-Kara"},
    .gate_enter = {"Войти", "Enter", "Entrar", "Entrar"},
    .gate_back = {"Назад", "Back", "De volta", "Atrás"},
    .gate_bag_full =
        {" Для входа в подземелье Игроку требуется \n\n освободить 2 ячейки в инвентаре.",
         " To enter the dungeon, the Player needs \n\n to free 2 slots in the inventory.",
         " Para entrar na masmorra, o Jogador precisa \n\n liberar 2 espaços no inventário.",
         " Para entrar en la mazmorra, el Jugador necesita \n\n liberar 2 espacios en el inventario."},
    .no_network =
        {" Чтобы получить монеты/сбросить характеристики Игроку нужно посмотреть рекламу. \n\n Для "
         "просмотра рекламы необходимо подключение к интернету. \n\n Включите интернет и перезапустите "
         "игру.",
         " To get coins/reset characteristics, the Player needs to watch an advertisement. \n\n An "
         "internet connection is required to view ads. \n\n Turn on the internet and restart the game.",
         " Para obter moedas/redefinir estatísticas, o jogador precisa assistir a anúncios. \n\n É "
         "necessária uma conexão com a Internet para visualizar os anúncios. \n\n Ligue a internet e "
         "reinicie o jogo.",
         " Para obtener monedas/reiniciar estadísticas, el Jugador debe ver anuncios. \n\n Se requiere "
         "una conexión a Internet para ver los anuncios. \n\n Encienda Internet y reinicie el juego."},
    .choice_bag_full = {"[Инвентарь заполнен.]\n[Игрок может получить только монеты.]",
                        "[The inventory is full.]\n[The Player can only receive coins.]",
                        "[O inventário está cheio.]\n[O Jogador só pode receber moedas.]",
                        "[El inventario está lleno.]\n[El Jugador solo puede recibir monedas.]"},
    .choice = {"[Игрок может выбрать одну награду.]", "[The Player can choose one reward.]",
               "[O Jogador pode escolher uma recompensa.]", "[El Jugador puede elegir una recompensa.]"},
    .accept = {"Принять", "Accept", "Aceitar", "Aceptar"},
    .coins_low = {"1000 монет", "1000 coins", "1000 moedas", "1000 monedas"},
    .coins_high = {"2000 монет", "2000 coins", "2000 moedas", "2000 monedas"},
    .scroll = {"Свиток опыта", "Experience\nscroll", "Rolagem de\nexperiência", "Pergamino de\nexperiencia"},
    .chest_low = {"Сундук\nгоблина", "Goblin\nchest", "Baú de\ngoblin", "Cofre de\nduende"},
    .chest_high = {"Хитиновый\nсундук", "Chitin\nchest", "Baú de\nquitina", "Cofre de\nquitina"},
};

}  // namespace

// Hands out the one constant table by reference, so what callers take from it stays valid for the
// whole run.
const NoticeLines& notice_lines() { return kNotices; }

}  // namespace wq::hub
