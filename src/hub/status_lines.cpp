/*
 * Holds the labels of the status screen, the market and the reset panel in four languages, as one
 * constant built at compile time. Game::Invent copies the arrays to the screen index by index, so
 * an entry's position decides which node shows it. The coin amounts here are display text only:
 * what a pack pays is set by kPackCoins in status.cpp, and the two have to be changed together.
 */
#include "hub/status_lines.h"

namespace wq::hub {
namespace {

// Each text runs Russian, English, Portuguese, Spanish. In merch, entries 1, 3 and 4 name the
// packs and 6, 8 and 9 their prices, which are fixed text and not read from the store. The empty
// entries hold their places: dropping entry 2 would move every later label one node up.
constexpr StatusLines kStatus{
    .stats = {{
        {"Сила", "Strength", "Força", "Fuerza"},
        {"Ловкость", "Agility", "Destreza", "Agilidad"},
        {"Интеллект", "Intellect", "Inteligência", "Inteligencia"},
        {"Выносливость", "Stamina", "Resistência", "Resistencia"},
        {"Свободные очки", "Free points", "Pontos grátis", "Puntos gratis"},
    }},
    .hero_name = {"Варо Тео-Ранн", "Varo Teo-Rann", "Varo Teo-Rann", "Varo Teo-Rann"},
    .coins = {"Монеты", "Coins", "Moedas", "Monedas"},
    .shop = {"Магазин", "Shop", "Mercado", "Mercado"},
    .tabs = {{
        {"Оружие", "Weapon", "Arma", "Arma"},
        {"Броня", "Armor", "Armadura", "Armadura"},
        {"Предметы", "Items", "Itens", "Elementos"},
    }},
    .merch = {{
        {"400 монет", "400 coins", "400 moedas", "400 monedas"},
        {"8000 монет", "8000 coins", "8000 moedas", "8000 monedas"},
        {},
        {"20000 монет", "20000 coins", "20000 moedas", "20000 monedas"},
        {"50000 монет", "50000 coins", "50000 moedas", "50000 monedas"},
        {},
        {"Купить за 0.99$", "Buy for 0.99$", "Compre por 0.99$", "Comprar por 0.99$"},
        {},
        {"Купить за 1.99$", "Buy for 1.99$", "Compre por 1.99$", "Comprar por 1.99$"},
        {"Купить за 3.99$", "Buy for 3.99$", "Compre por 3.99$", "Comprar por 3.99$"},
    }},
    .reset_offer =
        {" [Система поможет развитию Игрока] \n\n Игрок может сбросить характеристики \n за просмотр "
         "рекламы.",
         " [The system will help the player's development] \n\n The player can reset stats \n for "
         "watching ads.",
         " [O sistema ajudará no desenvolvimento do Player] \n\n O jogador pode redefinir estatísticas \n "
         "para assistir anúncios.",
         " [El sistema ayudará al desarrollo del Jugador.] \n\n El jugador puede restablecer las "
         "estadísticas \n para ver anuncios."},
    .reset_refused =
        {" Невозможно сбросить очки характеристики игрока. \n\n Игроку необходимо снять всё "
         "снаряжение.",
         " Unable to reset player stat points. \n\n The player must remove all equipment.",
         " Não foi possível redefinir os pontos de atributo do jogador. \n\n O jogador deve remover "
         "todo o equipamento.",
         " No es posible restablecer los puntos de atributo del jugador. \n\n El jugador debe quitarse "
         "todo el equipo."},
    .watch_ads = {"Смотреть рекламу", "Watch ads", "Assistir anúncios", "Ver anuncios"},
};

}  // namespace

// The table lasts for the whole run, so callers may hold on to the reference.
const StatusLines& status_lines() { return kStatus; }

}  // namespace wq::hub
