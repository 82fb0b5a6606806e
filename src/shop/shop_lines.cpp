/*
 * Holds the shop's captions and messages, one string per language, as constants returned by
 * reference. The position of a string decides its language, so a new text must keep the same
 * order. Callers choose the string with ui::picked.
 */
#include "shop/card_layout.h"

namespace wq::shop {
namespace {

// Languages in the order rus, eng, portu, spa.
constexpr ui::Text kBuy{"Купить", "Buy", "Compre", "Comprar"};
constexpr ui::Text kGetCoins{"Получить монеты", "Get coins", "Obter moedas", "Obtener monedas"};
constexpr ui::Text kBagFull{
    " Инвентарь заполнен. \n\n Игроку необходимо освободить место в инвентаре.",
    " The inventory is full. \n\n The player needs to free up space in the inventory.",
    " O inventário está cheio. \n\n O jogador precisa liberar espaço no inventário.",
    " El inventario está lleno. \n\n El jugador necesita liberar espacio en el inventario.",
};
// Every translation needs its own {0}, since show_notice passes the price as the sole argument;
// without it the price would silently vanish, and a {1} would make fmt throw.
constexpr ui::Text kNoCoins{
    " Недостаточно монет. \n\n Стоимость предмета {0} монет.",
    " Not enough coins. \n\n The cost of the item is {0} coins.",
    " Não há moedas suficientes. \n\n O custo do item é de {0} moedas.",
    " Insuficientes monedas. \n\n El costo del artículo es de {0} monedas.",
};

}  // namespace

const ui::Text& buy_label() { return kBuy; }
const ui::Text& get_coins_label() { return kGetCoins; }
const ui::Text& bag_full_message() { return kBagFull; }
const ui::Text& no_coins_message() { return kNoCoins; }

}  // namespace wq::shop
