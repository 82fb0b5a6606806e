/*
 * Keeps the chapter's fixed screen texts as compile-time constants and hands them out by
 * reference. Each text gives its Russian, English, Portuguese and Spanish wording in that order,
 * and the screens choose one by the current language code. Entries are matched to their struct
 * fields by position, so swapping two of them compiles but puts the wrong words on screen.
 */
#include "story/chapter1/screen_texts.h"

namespace wq::story::chapter1 {
namespace {

// The counter is a format string: {0} receives the tap count, so 7 taps read "7/20". The 20 is
// plain text and has to be changed together with kTapsToWin in all four languages.
constexpr ClickerTexts kClicker{
    {"Нажимай!\n{0}/20", "Click!\n{0}/20", "Imprensa!\n{0}/20", "¡Prensa!\n{0}/20"},
    {"Успех!", "Success!", "Sucesso!", "¡Éxito!"},
    {"Провал...", "Failure...", "Falha...", "Falla..."},
};

// Shared by the first choice of event 0 and the only choice of event 2, so an edit here changes
// both.
constexpr ui::Text kTakeSword{"Достать меч", "Take sword", "Pegue a espada", "Toma la espada"};

// Within each group the order is that of the label nodes the texts are written to. The last group
// follows the order of the characteristics in values_, then the free points and the accept button.
constexpr EventLabels kEvents{
    {{kTakeSword, {"Увернуться", "To dodge", "Desviar", "Evadir"}, {"Бежать", "Run off", "Fugir", "Huir"}}},
    kTakeSword,
    {{{"Увернуться", "Dodge", "Desviar", "Esquivar"},
      {"Стоять на месте", "Stand still", "Ficar parado", "Permanecer quieto"},
      {"Прикрыться мечом", "Cover yourself with a sword", "Cubra-se com uma espada",
       "Cúbrete con una espada"}}},
    {{{"Сила", "Strength", "Força", "Fuerza"},
      {"Ловкость", "Agility", "Destreza", "Agilidad"},
      {"Интеллект", "Intellect", "Inteligência", "Inteligencia"},
      {"Выносливость", "Stamina", "Resistência", "Resistencia"},
      {"Свободные очки", "Free points", "Pontos grátis", "Puntos gratis"},
      {"Принять", "Accept", "Aceitar", "Aceptar"}}},
};

constexpr RewardTexts kReward{
    {"Система", "System", "Sistema", "Sistema"},
    {"Подземелье успешно пройдено.\n\nНаграда за прохождение:",
     "Dungeon successfully completed.\n\nReward for passing:",
     "A masmorra foi concluída com sucesso.\n\nPrêmio de conclusão:",
     "La mazmorra se ha completado con éxito.\n\nRecompensa por completar:"},
    {"Выйти из подземелья", "Exit the dungeon", "Saia da masmorra", "Sal de la mazmorra."},
};

// The message ends in two line breaks because Story21_exit appends the site address directly to
// it.
constexpr EndTexts kEnd{
    {"Система", "System", "Sistema", "Sistema"},
    {"Продолжение игры находится в разработке.\n\nСледите за обновлениями на сайте:\n\n",
     "A sequel to the game is in development.\n\nFollow the updates on the site:\n\n",
     "Uma sequência do jogo está em desenvolvimento.\n\nAcompanhe as novidades no site:\n\n",
     "Se está desarrollando una secuela del juego.\n\nSiga las actualizaciones en el sitio:\n\n"},
    {"Сайт игры", "Game site", "Site do jogo", "Sitio del juego"},
    {"Выйти", "Exit", "Sair", "Salir"},
};

// The index is the reward number that Loot and open_card use, and it also selects the card layout
// and the loot picture, so reordering the cards means reordering those as well. Lines inside the
// stats are broken by hand.
constexpr std::array<RewardCardTexts, 2> kCards{{
    {{"Клык Квессат", "Quessath's Fang", "Fang Quessath", "Fang Quessath"},
     {" Атака: 120 \n\n Требуемый уровень: 10 \n Требуемая сила: 15 \n Требуемая ловкость: 38 \n\n [С "
      "вероятностью 10%\n парализует противника\n на 5 сек.] \n\n [С вероятностью 20%\n вызывает "
      "кровотечение\n на 10 сек.]",
      " Attack: 120 \n\n Required level: 10 \n Required strength: 15 \n Required agility: 38 \n\n [Has a 10% "
      "chance\n to paralyze an enemy\n for 5 sec.] \n\n [Has a 20% chance\n to cause bleeding\n for 10 sec.]",
      " Ataque: 120 \n\n Requerida nível: 10 \n Requerida força: 15 \n Requerida destreza: 38 \n\n [Tem 10% "
      "de chance\n de paralisar um inimigo\n por 5 seg.] \n\n [Tem 20% de chance\n de causar sangramento\n "
      "por 10 seg.]",
      " Ataque: 120 \n\n Nivel requerido: 10 \n Fuerza requerida: 15 \n Agilidad requerida: 38 \n\n [Tiene "
      "un 10%\n de paralizar a un enemigo\n durante 5 seg.] \n\n [Tiene un 20%\n de causar sangrado\n "
      "durante 10 seg.]"}},
    {{"Яд Квессат", "Quessath's Poison", "Veneno Quessath", "Veneno Quessath"},
     {" Защита +50% \n\n Сила -20 \n\n Требуемый уровень: 10 \n\n <Квестовый предмет>",
      " Defense +50% \n\n Strength -20 \n\n Required level: 10 \n\n <Quest item>",
      " Proteção +50% \n\n Força -20 \n\n Requerida nível: 10 \n\n <Item de missão>",
      " Proteccion +50% \n\n Fuerza -20 \n\n Nivel requerido: 10 \n\n <Objeto de misión>"}},
}};

}  // namespace

// These references point at constants that last as long as the program, so callers may keep them
// or take spans over their members.
const ClickerTexts& clicker_texts() { return kClicker; }
const EventLabels& event_labels() { return kEvents; }
const RewardTexts& reward_texts() { return kReward; }
const EndTexts& end_texts() { return kEnd; }
const std::array<RewardCardTexts, 2>& reward_card_texts() { return kCards; }

}  // namespace wq::story::chapter1
