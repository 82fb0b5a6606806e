/*
 * Holds the texts of the prologue's labelled screens in four languages and ties each set to the
 * place where it is shown. A Label array pairs texts with label positions; a row of kScreens adds
 * the camera position and, through pointers to IntroWiring members, says which fade and label
 * nodes belong to the screen. No node is touched here: whoever takes the rows applies them to a
 * wiring of its own. The tables are constant and live as long as the program, so the spans handed
 * out stay valid.
 */
#include "story/prologue/screens.h"

namespace wq::prologue {
namespace {

// The strings follow the field order of Text: rus, eng, portu, spa. Swapping two still compiles
// and shows the wrong language. The hidden quest, three notices and the settings title share this
// text; popup_lines.cpp keeps its own copy of the same words.
constexpr ui::Text kSystem{"Система", "System", "Sistema", "Sistema"};
// Shared by kEvent9, kAction2, kAction3 and kAcceptReady, so a new wording changes them all.
constexpr ui::Text kAccept{"Принять", "Accept", "Aceitar", "Aceptar"};

// The number is a position in text_map0, the node list kScreens names for this screen. Labels 1
// and 2 carry the same names as speakers V and E, which kSpeakers spells separately, so a rename
// touches both.
constexpr Label kMap0[] = {
    {0, {"Портал", "Portal", "Portal", "Portal"}},
    {1, {"Халвик Дов-Кар", "Halvik Dov-Kara", "Halvik Dov-Kara", "Halvik Dov-Kara"}},
    {2, {"Эна-Лор", "Ena-Lor", "Ena-Lor", "Ena-Lor"}},
};
constexpr Label kMap1[] = {
    {0, {"Статуя", "Statue", "A estátua", "Estatua"}},
    {1, {"Правила", "Rules", "Regras", "Reglas"}},
    {2, {"Магическая печать", "Magic seal", "Selo mágico", "Sello mágico"}},
};

constexpr Label kEvent0[] = {
    {0, {"Войти в подземелье", "Enter the dungeon", "Entrar na masmorra", "Entra en la mazmorra"}},
    {1, {"Нет", "No", "Não", "No"}},
};
constexpr Label kEvent3[] = {
    {0, {"Открыть печать", "Open seal", "Abrir selo", "Sello abierto"}},
    {1, {"Нет", "No", "Não", "No"}},
};
// Running to the gate is [0] here but [2] in kEvent5: an index identifies a label on one screen,
// not a choice across screens.
constexpr Label kEvent4[] = {
    {0, {"Бежать к воротам", "Run to the gate", "Corra para o portão", "Corre a la puerta"}},
    {1, {"Стоять на месте", "Stand still", "Ficar parado", "Permanecer quieto"}},
    {2, {"Пригнуться", "Bend down", "Curvar", "Siéntate"}},
};
constexpr Label kEvent5[] = {
    {0, {"Восхвалять лорда", "Praise the lord", "Louve o Senhor", "Alabado el Señor"}},
    {1, {"Отходить назад", "Step back", "Passo para trás", "Paso atrás"}},
    {2, {"Бежать к воротам", "Run to the gate", "Corra para o portão", "Corre a la puerta"}},
};
// The body quotes the hidden quest's title between straight double quotes.
constexpr Label kEvent9[] = {
    {0, kSystem},
    {1,
     {"Внимание! \n\n [Вы выполнили все необходимые требования для скрытого задания "
      "\""
      "Стойкость смиренных"
      "\""
      ".] \n\n [Вы получили право стать Игроком.] \n\n Принимаете?",
      "Attention! \n\n [You have completed all the requirements for the hidden mission "
      "\""
      "Resolve of the humble"
      "\""
      ".] \n\n [You have acquired the right to become a Player.] \n\n Do you accept?",
      "Atenção! \n\n [Você completou todos os requisitos para a missão oculta "
      "\""
      "Firmeza dos humildes"
      "\""
      ".] \n\n [Você adquiriu o direito de se tornar um Jogador.] \n\n Você aceita?",
      "¡Atención! \n\n [Has completado todos los requisitos requeridos para hidden quest "
      "\""
      "Firmeza de los humildes"
      "\""
      ".] \n\n [Has recibido el derecho a convertirte en Jugador.] \n\n ¿Acepta?"}},
    {2, kAccept},
    {3, {"Отклонить", "Reject", "Rejeitar", "Rechazar"}},
};

// [2], the accept label, belongs to the ad's cool-down.
constexpr Label kAction1[] = {
    {0, kSystem},
    {1,
     {"Оповещение! \n\n [Система поможет развитию Игрока.] \n\n [Вам выдана награда.] \n\n Чтобы получить "
      "награду посмотрите рекламу.",
      "Notification! \n\n [The system will help the development of the Player.] \n\n [You have been given a "
      "reward.] \n\n Watch the ad to get the reward.",
      "Notificação! \n\n [O sistema ajudará no desenvolvimento do Player.] \n\n [Você foi recompensado.] "
      "\n\n "
      "Assista aos anúncios para receber uma recompensa.",
      "¡Atención! \n\n [El sistema ayudará al desarrollo del Jugador.] \n\n [Se te ha dado un premio.] \n\n "
      "Mire los anuncios para obtener una recompensa."}},
    {3, {"Отклонить", "Reject", "Rejeitar", "Rechazar"}},
};
// The 400 is written out inside all four strings, not formatted in, so another amount means
// editing each of them.
constexpr Label kAction2[] = {
    {0, kSystem},
    {1,
     {"Оповещение! \n\n [Вам выдана награда.] \n\n [Вы получили 400 монет.]",
      "Notification! \n\n [You have been given a reward.] \n\n [You have received 400 coins.]",
      "Notificação! \n\n [Você foi recompensado.] \n\n [Você recebeu 400 moedas.]",
      "¡Atención! \n\n [Se te ha dado un premio.] \n\n [Has recibido 400 monedas.]"}},
    {2, kAccept},
};
// Unlike the offer in kAction1, this notice has no text for [3]: it can be accepted but offers
// nothing to reject.
constexpr Label kAction3[] = {
    {0, kSystem},
    {1,
     {"Оповещение! \n\n Для просмотра рекламы необходимо подключение к интернету. \n\n [Вы потеряли "
      "награду.]",
      "Notification! \n\n An internet connection is required to view ads. \n\n [You have lost the reward.]",
      "Notificação! \n\n É necessária uma conexão com a Internet para visualizar os anúncios. \n\n [Você "
      "perdeu "
      "sua recompensa.]",
      "¡Atención! \n\n Se requiere una conexión a Internet para ver los anuncios. \n\n [Has perdido tu "
      "recompensa.]"}},
    {2, kAccept},
};
// Captions take labels 0 to 5. Position 6 is the one screens.h gives to the coins number as
// kCoinsLabel, so a further caption must not land there.
constexpr Label kAction4[] = {
    {0, {"Варо Тео-Ранн", "Varo Teo-Rann", "Varo Teo-Rann", "Varo Teo-Rann"}},
    {1, {"Монеты", "Coins", "Moedas", "Monedas"}},
    {2, {"Сила", "Power", "Força", "Fuerza"}},
    {3, {"Ловкость", "Agility", "Agilidade", "Agilidad"}},
    {4, {"Интеллект", "Intellect", "Inteligência", "Inteligencia"}},
    {5, {"Выносливость", "Stamina", "Resistência", "Resistencia"}},
};

// No letter occurs twice. H has the same name as label [0] of kAction4, and U shows question marks
// in every language.
constexpr story::Speaker kSpeakers[] = {
    {'H', {"Варо Тео-Ранн", "Varo Teo-Rann", "Varo Teo-Rann", "Varo Teo-Rann"}},
    {'E', {"Эна-Лор", "Ena-Lor", "Ena-Lor", "Ena-Lor"}},
    {'V', {"Халвик Дов-Кар", "Halvik Dov-Kara", "Halvik Dov-Kara", "Halvik Dov-Kara"}},
    {'L', {"Браск Пем-Дар", "Brask Pem-Dara", "Brask Pem-Dara", "Brask Pem-Dara"}},
    {'M', {"Умбрек", "Umbrek", "Umbrek", "Umbrek"}},
    {'O', {"Тессам Рук-Тан", "Tessam Rook-Tan", "Tessam Rook-Tan", "Tessam Rook-Tan"}},
    {'U', {"???", "???", "???", "???"}},
};

// The number in a name fixes two more columns: Event9 has fade 9 and camera y -9 x 1000 = -9000.
// The kind of screen fixes x: -6000 for maps, -2000 for events, -8000 for actions. Some names that
// panels_table.cpp hands over to, such as Event8 and StartGame, have no row here, so a lookup by
// name can miss.
const LabelledScreen kScreens[] = {
    {"Map0", {-6000, 0}, &IntroWiring::fade_map, 0, &IntroWiring::text_map0, kMap0},
    {"Map1", {-6000, -1000}, &IntroWiring::fade_map, 1, &IntroWiring::text_map1, kMap1},
    {"Event0", {-2000, 0}, &IntroWiring::fade_event, 0, &IntroWiring::text_event0, kEvent0},
    {"Event3", {-2000, -3000}, &IntroWiring::fade_event, 3, &IntroWiring::text_event3, kEvent3},
    {"Event4", {-2000, -4000}, &IntroWiring::fade_event, 4, &IntroWiring::text_event4, kEvent4},
    {"Event5", {-2000, -5000}, &IntroWiring::fade_event, 5, &IntroWiring::text_event5, kEvent5},
    {"Event9", {-2000, -9000}, &IntroWiring::fade_event, 9, &IntroWiring::text_event9, kEvent9},
    {"Action1", {-8000, -1000}, &IntroWiring::fade_action, 1, &IntroWiring::text_action1, kAction1},
    {"Action2", {-8000, -2000}, &IntroWiring::fade_action, 2, &IntroWiring::text_action2, kAction2},
    {"Action3", {-8000, -3000}, &IntroWiring::fade_action, 3, &IntroWiring::text_action3, kAction3},
    {"Action4", {-8000, -4000}, &IntroWiring::fade_action, 4, &IntroWiring::text_action4, kAction4},
};

}  // namespace

// screens.h declares this text and the two below extern, and including it gives them external
// linkage. Without that declaration a const at namespace scope would be private to this file.
const ui::Text kSettingsTitle = kSystem;
const ui::Text kAcceptReady = kAccept;
const ui::Text kFinishCaption{"Завершить", "Finish", "Completar", "Completar"};

std::span<const LabelledScreen> labelled_screens() { return kScreens; }
std::span<const story::Speaker> speakers() { return kSpeakers; }

}  // namespace wq::prologue
