/*
 * Holds the texts of the town's places and talk, the reward offer and the shared buttons, as three
 * constant tables with one accessor each. The tables carry all four languages, and the choice is
 * made when a label is written, by passing load_.lang to ui::set_text. A label already on screen
 * therefore stays in the old language until its method runs again.
 */
#include "hub/lines.h"

namespace wq::hub {
namespace {

// Map0 writes places[i] to map label i, so their order must match the wired nodes. Game::Location
// picks the hero's line by number: idle_line for 1 and 2, health_line for 3 and 4, key_line for 5.
constexpr TownLines kTown{
    .places = {{
        {"Дом", "Home", "Casa", "Casa"},
        {"Парк", "Park", "O Parque", "Parque"},
        {"Стройка", "Construction", "Construção", "Construcción"},
        {"Портал", "Portal", "Portal", "Portal"},
        {"Город", "City", "City", "Urbe"},
    }},
    .hero_name = {"Варо Тео-Ранн", "Varo Teo-Rann", "Varo Teo-Rann", "Varo Teo-Rann"},
    .sister_name = {"Мила-Сен", "Mila-Sen", "Mila-Sen", "Mila-Sen"},
    .idle_line = {"(Мне здесь нечего делать...)", "(I have nothing to do here...)",
                  "(Não tenho nada para fazer aqui...)", "(No tengo nada que hacer aquí...)"},
    .health_line = {"(У меня слишком мало здоровья, чтобы идти в подземелье.)",
                    "(My health is too low to go to the dungeon.)",
                    "(Minha saúde está muito baixa para ir para a masmorra.)",
                    "(Mi salud es demasiado baja para ir a la mazmorra.)"},
    .key_line = {"(Сначала нужно использовать ключ из первого подземелья. Он в инвентаре.)",
                 "(First I have to use the key from the first dungeon. It is in my inventory.)",
                 "(Primeiro preciso usar a chave da primeira masmorra. Ela está no inventário.)",
                 "(Primero tengo que usar la clave de la primera mazmorra. Está en el inventario.)"},
    .enter_dungeon = {"Войти в подземелье", "Enter the dungeon", "Entrar na masmorra",
                      "Entra en la mazmorra"},
    .refuse = {"Нет", "No", "Não", "No"},
};

// The {0} in each offer stands where the number of seconds goes, so a new wording must keep it in
// all four languages. The line breaks are part of the texts and set their layout. Action4 takes
// only accept from this table.
constexpr OfferLines kOffer{
    .offer =
        {" Оповещение! \n\n [Система поможет развитию Игрока.] \n\n [Вам выдана награда.] \n\n Чтобы "
         "получить награду посмотрите рекламу. \n\n Награда исчезнет через {0} сек.",
         " Notification! \n\n [The system will help the development of the Player.] \n\n [You have been "
         "given a reward.] \n\n Watch the ad to get the reward. \n\n The reward will disappear after {0} "
         "sec.",
         " Notificação! \n\n [O sistema ajudará no desenvolvimento do Player.] \n\n [Você foi "
         "recompensado.] \n\n Assista aos anúncios para receber uma recompensa. \n\n A recompensa "
         "desaparecerá após {0} seg.",
         " ¡Atención! \n\n [El sistema ayudará al desarrollo del Jugador.] \n\n [Se te ha dado un premio.] "
         "\n\n Mire los anuncios para obtener una recompensa. \n\n La recompensa desaparecerá después de "
         "{0} seg."},
    .reject = {"Отклонить", "Reject", "Rejeitar", "Rechazar"},
    .lost = {" Уведомление! \n\n [Игрок потерял награду.]",
             " Notification! \n\n [The player has lost the reward.]",
             " Notificação! \n\n [O jogador perdeu a recompensa.]",
             " ¡Notificación! \n\n [El jugador ha perdido la recompensa.]"},
    .close = {"Закрыть", "Close", "Fechar", "Cerrar"},
    .accept = {"Принять", "Accept", "Aceitar", "Aceptar"},
};

// Game::write_captions puts back on every node in back_buttons, while market and reset go to one
// button each.
constexpr CaptionLines kCaptions{
    .back = {"Назад", "Back", "De volta", "Atrás"},
    .market = {"Купить монеты", "Buy coins", "Comprar moedas", "Comprar monedas"},
    .reset = {"Сброс очков", "Reset points", "Redefinir", "Reiniciar"},
};

}  // namespace

// Like the two accessors below, it returns the same constant object on each call, with nothing to
// load beforehand.
const CaptionLines& caption_lines() { return kCaptions; }
const TownLines& town_lines() { return kTown; }
const OfferLines& offer_lines() { return kOffer; }

}  // namespace wq::hub
