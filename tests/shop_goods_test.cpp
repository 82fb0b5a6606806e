/*
 * Pins the shop's goods table to the item catalogue. One index ties everything together: it is the
 * row in the shop, the item's number in the catalogue and the number of its picture. The tests
 * spell out ids, prices and texts in full, so a change to either table shows up here.
 */
#include <gtest/gtest.h>

#include <string>

#include "items/catalogue.h"
#include "shop/goods.h"

namespace wq::shop {
namespace {

// Walks the shop by index and follows each id into the catalogue. A row moved in one table but not
// in the other fails on `number`, even if its id and price are right.
TEST(ShopGoods, EveryRowIsItsCatalogueItemAtItsOwnPrice) {
  struct Row {
    const char* id;
    int price;
  };
  // Index order; the shop's prices, not what selling pays.
  const Row rows[] = {
      {"sword00", 1200},    {"sword01", 3600},   {"sword02", 10800},   {"knife00", 1000},
      {"knife01", 3000},    {"knife02", 9000},   {"axe00", 1600},      {"axe01", 4800},
      {"axe02", 14400},     {"shield00", 1000},  {"shield01", 3000},   {"shield02", 9000},
      {"helmet00", 800},    {"helmet01", 2400},  {"helmet02", 7200},   {"armor00", 1200},
      {"armor01", 3600},    {"armor02", 10800},  {"leggings00", 1000}, {"leggings01", 3000},
      {"leggings02", 9000}, {"boots00", 800},    {"boots01", 2400},    {"boots02", 7200},
      {"bracers00", 600},   {"bracers01", 1800}, {"bracers02", 5400},  {"helmet10", 600},
      {"helmet11", 1800},   {"helmet12", 5400},  {"armor10", 1000},    {"armor11", 3000},
      {"armor12", 9000},    {"leggings10", 800}, {"leggings11", 2400}, {"leggings12", 7200},
      {"boots10", 600},     {"boots11", 1800},   {"boots12", 5400},    {"bracers10", 400},
      {"bracers11", 1200},  {"bracers12", 3600}, {"health00", 200},    {"health01", 400},
      {"suit00", 5000},
  };
  // The loop reads `rows` by index, so a difference in length has to stop the test here.
  ASSERT_EQ(goods().size(), std::size(rows));
  for (int n = 0; n < kGoodsCount; ++n) {
    SCOPED_TRACE(n);
    const Goods* row = goods_at(n);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->id, rows[n].id);
    EXPECT_EQ(row->price, rows[n].price);
    const items::Item* item = items::find(row->id);
    ASSERT_NE(item, nullptr);
    // The goods' picture is the inventory's picture of that number.
    EXPECT_EQ(item->number, n);
  }
  // Just outside either end the lookup gives null, so callers can test an index by its result.
  EXPECT_EQ(goods_at(-1), nullptr);
  EXPECT_EQ(goods_at(kGoodsCount), nullptr);
}

// The description is built with a price passed in, so the same item can be quoted at the shop's
// price. The texts are compared to the last blank and line break, because those make up the layout
// on the card.
TEST(ShopGoods, NamesAndDescriptionsCarryTheShopsPrice) {
  struct Case {
    int index;
    const char* lang;
    const char* name;
    const char* description;
  };
  // The rows cover the different shapes of description: a weapon with attack, a helmet with
  // defense, two potions with a percentage and a quest item. Potions and the suit ask for a level
  // only, so their strength and agility lines must be left out. A line break inside a name is part
  // of it.
  const Case cases[] = {
      {0, "rus", "Простой меч",
       " Атака: 65 \n\n Требуемый уровень: 1 \n Требуемая сила: 8 \n Требуемая ловкость: 7 \n\n Цена: 1200 "
       "монет"},
      {0, "eng", "Simple sword",
       " Attack: 65 \n\n Required level: 1 \n Required strength: 8 \n Required agility: 7 \n\n Price: 1200 "
       "coins"},
      {0, "portu", "Simples espada",
       " Ataque: 65 \n\n Requerida nível: 1 \n Requerida força: 8 \n Requerida destreza: 7 \n\n Preço: 1200 "
       "moedas"},
      {0, "spa", "Simple espada",
       " Ataque: 65 \n\n Nivel requerido: 1 \n Fuerza requerida: 8 \n Agilidad requerida: 7 \n\n Precio: "
       "1200 "
       "monedas"},
      {12, "rus", "Простой\nтяжёлый шлем",
       " Защита: 10 \n\n Требуемый уровень: 1 \n Требуемая сила: 7 \n Требуемая ловкость: 5 \n\n Цена: 800 "
       "монет"},
      {12, "eng", "Simple\nheavy helmet",
       " Defense: 10 \n\n Required level: 1 \n Required strength: 7 \n Required agility: 5 \n\n Price: 800 "
       "coins"},
      {12, "portu", "Capacete\npesado simples",
       " Proteção: 10 \n\n Requerida nível: 1 \n Requerida força: 7 \n Requerida destreza: 5 \n\n Preço: 800 "
       "moedas"},
      {12, "spa", "Casco\npesado simple",
       " Proteccion: 10 \n\n Nivel requerido: 1 \n Fuerza requerida: 7 \n Agilidad requerida: 5 \n\n Precio: "
       "800 "
       "monedas"},
      {42, "rus", "Малое\nзелье здоровья", " Здоровье +20% \n\n Требуемый уровень: 1 \n\n Цена: 200 монет"},
      {42, "eng", "Small\npotion of health", " Health +20% \n\n Required level: 1 \n\n Price: 200 coins"},
      {42, "portu", "Poção de saúde\nmenor", " Saúde +20% \n\n Requerida nível: 1 \n\n Preço: 200 moedas"},
      {42, "spa", "Poción de salud\nmenor", " Salud +20% \n\n Nivel requerido: 1 \n\n Precio: 200 monedas"},
      {43, "rus", "Среднее\nзелье здоровья", " Здоровье +40% \n\n Требуемый уровень: 5 \n\n Цена: 400 монет"},
      {43, "eng", "Medium\npotion of health", " Health +40% \n\n Required level: 5 \n\n Price: 400 coins"},
      {43, "portu", "Poção de saúde\nmédia", " Saúde +40% \n\n Requerida nível: 5 \n\n Preço: 400 moedas"},
      {43, "spa", "Poción de salud\nmedia", " Salud +40% \n\n Nivel requerido: 5 \n\n Precio: 400 monedas"},
      {44, "rus", "Чёрный костюм", " [Квестовый предмет] \n\n Требуемый уровень: 1 \n\n Цена: 5000 монет"},
      {44, "eng", "Black suit", " [Quest item] \n\n Required level: 1 \n\n Price: 5000 coins"},
      {44, "portu", "Fato preto", " [Item de missão] \n\n Requerida nível: 1 \n\n Preço: 5000 moedas"},
      {44, "spa", "Traje negro", " [Elemento de misión] \n\n Nivel requerido: 1 \n\n Precio: 5000 monedas"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.index) + " " + c.lang);
    // Dereferenced unchecked, so indexes in the table must be below `kGoodsCount`.
    const Goods& row = *goods_at(c.index);
    const items::Item& item = item_of(row);
    EXPECT_EQ(items::name(item, c.lang), c.name);
    // The price comes from the goods row; for index 0 that puts 1200 into the last line.
    EXPECT_EQ(items::description(item, c.lang, row.price), c.description);
  }
}

// A cheap check that the names are the goods' own and not copied across languages.
TEST(ShopGoods, OnlyFourGoodsShareTheirPortugueseAndSpanishName) {
  std::vector<int> same;
  for (const Goods& row : goods()) {
    if (items::name(item_of(row), "portu") == items::name(item_of(row), "spa")) same.push_back(row.index);
  }
  // These are sword02, shield02, armor02 and boots02, each the dearest of its set. A new index in
  // the list means two languages now share a name that used to differ.
  EXPECT_EQ(same, (std::vector<int>{2, 11, 17, 23}));
}

}  // namespace
}  // namespace wq::shop
