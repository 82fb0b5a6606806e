/*
 * Checks the item catalogue as plain data: lookups by id and by number, the properties that decide
 * what can be worn or sold, and the texts in four languages. Sampled rows and texts are compared
 * in full with tables, while loops over all() hold the whole catalogue to general rules such as
 * unique ids and complete translations. Lookups report a miss with a null pointer and texts with
 * an empty optional. The tests change nothing, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "items/catalogue.h"

namespace wq::items {
namespace {

// Converts to an empty optional of whatever type a column has, so one name serves the text,
// number, requirement and stat columns alike.
constexpr std::nullopt_t kNone = std::nullopt;
using Req = Requirements;

// An empty optional means that the item has no such property, which is not the same as zero or an
// empty text. Req lists level, strength and agility in that order: sword00 holds 1, 8, 7 and its
// description names them so. The two quest weapons have no kind, and their flags column holds a
// word of their own in place of the use and sell marks.
struct RowCase {
  std::string_view id;
  int number;
  std::optional<std::string_view> kind;
  std::optional<std::string_view> equipment_class;
  std::optional<int> value;
  std::optional<Requirements> required;
  std::optional<int> price;
  std::string_view flags;
};

// The rows sample each family rather than list everything. Shields have a value but no class,
// which is why a shield can go with armour of any class. Usable items such as health01 carry
// strength and agility requirements as well, although their descriptions mention the level alone.
constexpr RowCase kRowCases[] = {
    {"sword00", 0, "sword", "medium", 65, Req{1, 8, 7}, 400, "CanUseCanSell"},
    {"knife02", 5, "knife", "light", 90, Req{10, 14, 36}, 3000, "CanUseCanSell"},
    {"axe01", 7, "axe", "heavy", 160, Req{5, 21, 9}, 1600, "CanUseCanSell"},
    {"shield02", 11, "shield", kNone, 30, Req{10, 21, 19}, 3000, "CanUseCanSell"},
    {"helmet00", 12, "helmet", "heavy", 10, Req{1, 7, 5}, 200, "CanUseCanSell"},
    {"bracers02", 26, "bracers", "heavy", 30, Req{10, 34, 13}, 1800, "CanUseCanSell"},
    {"armor11", 31, "armor", "light", 20, Req{5, 9, 21}, 1000, "CanUseCanSell"},
    {"leggings12", 35, "leggings", "light", 30, Req{10, 14, 36}, 2400, "CanUseCanSell"},
    {"boots10", 36, "boots", "light", 5, Req{1, 5, 7}, 200, "CanUseCanSell"},
    {"bracers10", 39, "bracers", "light", 5, Req{1, 5, 6}, 100, "CanUseCanSell"},
    {"health01", 43, "item", kNone, kNone, Req{5, 5, 5}, 200, "CanUseCanSell"},
    {"suit00", 44, "item", kNone, kNone, Req{1, 5, 5}, 2500, "CanUseCanSell"},
    {"goblin00", 45, "sword", "medium", 50, Req{1, 7, 6}, 300, "CanUseCanSell"},
    {"goblin01", 46, "shield", kNone, 8, Req{1, 7, 6}, 200, "CanUseCanSell"},
    {"goblin06", 51, "bracers", "medium", 8, Req{1, 5, 5}, 100, "CanUseCanSell"},
    {"chitin00", 52, "sword", "medium", 100, Req{5, 12, 10}, 1000, "CanUseCanSell"},
    {"chitin01", 53, "shield", kNone, 16, Req{5, 12, 10}, 800, "CanUseCanSell"},
    {"chitin04", 56, "leggings", "medium", 30, Req{5, 12, 10}, 800, "CanUseCanSell"},
    {"subject00", 60, "subject", kNone, kNone, kNone, 100, "NoUseCanSell"},
    {"subject01", 61, "subject", kNone, kNone, kNone, 200, "NoUseCanSell"},
    {"scroll00", 62, "item", kNone, kNone, Req{1, 5, 5}, 500, "CanUseCanSell"},
    {"subject02", 63, "key", kNone, kNone, Req{1, 5, 5}, kNone, "CanUseNoSell"},
    {"subject03", 64, kNone, "medium", 300, Req{10, 26, 24}, kNone, "sword_halvik"},
    {"chest01", 66, "item", kNone, kNone, Req{5, 5, 5}, 2000, "CanUseCanSell"},
    {"subject04", 67, kNone, "light", 120, Req{10, 15, 38}, kNone, "knife_quessath"},
    {"subject05", 68, "item", kNone, kNone, Req{10, 5, 5}, kNone, "NoUseNoSell"},
};

TEST(ItemsCatalogue, RowsHoldTheirNumbers) {
  for (const RowCase& c : kRowCases) {
    SCOPED_TRACE(c.id);
    const Item* item = find(c.id);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->id, c.id);
    EXPECT_EQ(item->number, c.number);
    EXPECT_EQ(item->kind, c.kind);
    EXPECT_EQ(item->equipment_class, c.equipment_class);
    EXPECT_EQ(item->value, c.value);
    EXPECT_EQ(item->required, c.required);
    EXPECT_EQ(item->price, c.price);
    EXPECT_EQ(item->flags, c.flags);
  }
}

TEST(ItemsCatalogue, AllRunsInNumberOrderAndRoundTrips) {
  const auto items = all();
  // Numbers run from 0 to 68, which would make 69 items, but 59 is not in use, so 68 remain.
  ASSERT_EQ(items.size(), 68u);
  std::set<std::string_view> ids;
  int previous = -1;
  // Taken by reference: the address checks below compare with the catalogue's own entry, and a
  // copy would have another address.
  for (const Item& item : items) {
    SCOPED_TRACE(item.id);
    EXPECT_GT(item.number, previous);
    previous = item.number;
    // insert() reports false for an id already in the set, which is how a duplicate shows.
    EXPECT_TRUE(ids.insert(item.id).second);
    EXPECT_EQ(find(item.id), &item);
    EXPECT_EQ(by_number(item.number), &item);
  }
  EXPECT_EQ(items.front().id, "sword00");
  EXPECT_EQ(items.back().id, "subject05");
}

TEST(ItemsCatalogue, LookUpEdges) {
  // The gap in the numbering means a number is not a position: chitin06 has number 58, nothing has
  // 59, and subject00 follows with 60 as the 60th entry, at index 59. The other two numbers lie
  // just outside either end.
  EXPECT_EQ(by_number(59), nullptr);
  EXPECT_EQ(by_number(-1), nullptr);
  EXPECT_EQ(by_number(69), nullptr);
  ASSERT_NE(by_number(68), nullptr);
  EXPECT_EQ(by_number(68)->id, "subject05");
  EXPECT_EQ(by_number(58)->id, "chitin06");
  EXPECT_EQ(by_number(60)->id, "subject00");
  // An id must match exactly, including case. Slot names with a hand letter, such as knife00R, are
  // not ids, so the letter has to come off before a lookup.
  for (std::string_view id : {"none", "", "knife00R", "subject04L", "Sword00", "sword03", "chest02"}) {
    EXPECT_EQ(find(id), nullptr) << id;
  }
}

TEST(ItemsCatalogue, ExactlyFourItemsCannotBeSold) {
  std::set<std::string_view> unpriced;
  // A missing price is what marks an item as unsellable. It agrees with the NoSell flags of
  // subject02 and subject05, and with the cards of the two quest weapons, which have no Sell
  // button.
  for (const Item& item : all())
    if (!item.price) unpriced.insert(item.id);
  EXPECT_EQ(unpriced, (std::set<std::string_view>{"subject02", "subject03", "subject04", "subject05"}));
}

TEST(ItemsCatalogue, WearableItemsAndWhatTheyRaise) {
  int wearable = 0;
  for (const Item& item : all()) wearable += is_wearable(item) ? 1 : 0;
  // Numbers 0 to 41 are 42 pieces of ordinary gear, the goblin and chitin sets add 7 each, and the
  // two quest weapons make 58. The other ten are consumables, chests, the suit, the key and the
  // remaining quest items.
  EXPECT_EQ(wearable, 58);

  // One column drives both checks: an empty stat means the item cannot be worn, and a filled one
  // names what it raises when worn.
  const std::pair<std::string_view, std::optional<Stat>> cases[] = {
      {"sword00", Stat::kAttack},   {"knife02", Stat::kAttack},   {"axe01", Stat::kAttack},
      {"goblin00", Stat::kAttack},  {"subject03", Stat::kAttack}, {"subject04", Stat::kAttack},
      {"shield00", Stat::kDefense}, {"goblin01", Stat::kDefense}, {"helmet10", Stat::kDefense},
      {"chitin06", Stat::kDefense}, {"health00", kNone},          {"chest00", kNone},
      {"subject00", kNone},         {"subject02", kNone},         {"subject05", kNone},
  };
  for (const auto& [id, stat] : cases) {
    // Each id in the table must exist in the catalogue, since the pointer is used at once without
    // a check.
    const Item& item = *find(id);
    EXPECT_EQ(is_wearable(item), stat.has_value()) << id;
    EXPECT_EQ(worn_stat(item), stat) << id;
  }
}

TEST(ItemsCatalogue, ChitinShieldShowsAndAddsTheSameDefense) {
  const Item& shield = *find("chitin01");
  EXPECT_EQ(shield.value, 16);
  EXPECT_EQ(worn_stat(shield), Stat::kDefense);
  // The number in the text must be the item's own value, so that what the player reads is what
  // wearing the shield adds.
  EXPECT_TRUE(description(shield, "eng")->starts_with(" Defense: 16 \n"));
}

// Expected texts are whole strings. Spaces around line breaks belong to them, and neighbouring
// literals join into one, so a change of line wrapping here must not add or drop a character.
struct TextCase {
  std::string_view id;
  std::string_view lang;
  std::string_view name;
  std::string_view description;
};

// A text is built from sections with a blank line between them, and an item shows just those that
// apply. Gear lists its stat, three requirements and a price; potions and chests show the level
// alone; the quest weapons and the poison end without a price. The key shows neither requirements
// nor price, although its row has requirements.
constexpr TextCase kTextCases[] = {
    {"sword00", "rus", "Простой меч",
     " Атака: 65 \n\n Требуемый уровень: 1 \n Требуемая сила: 8 \n Требуемая ловкость: 7 \n\n Цена: 400 "
     "монет"},
    {"sword00", "eng", "Simple sword",
     " Attack: 65 \n\n Required level: 1 \n Required strength: 8 \n Required agility: 7 \n\n Price: 400 "
     "coins"},
    {"sword00", "portu", "Simples espada",
     " Ataque: 65 \n\n Requerida nível: 1 \n Requerida força: 8 \n Requerida destreza: 7 \n\n Preço: 400 "
     "moedas"},
    {"sword00", "spa", "Simple espada",
     " Ataque: 65 \n\n Nivel requerido: 1 \n Fuerza requerida: 8 \n Agilidad requerida: 7 \n\n Precio: 400 "
     "monedas"},

    {"helmet02", "rus", "Прекрасный\nтяжёлый шлем",
     " Защита: 30 \n\n Требуемый уровень: 10 \n Требуемая сила: 35 \n Требуемая ловкость: 13 \n\n Цена: 2400 "
     "монет"},
    {"helmet02", "eng", "Fine\nheavy helmet",
     " Defense: 30 \n\n Required level: 10 \n Required strength: 35 \n Required agility: 13 \n\n Price: 2400 "
     "coins"},
    {"helmet02", "portu", "Capacete\npesado fina",
     " Proteção: 30 \n\n Requerida nível: 10 \n Requerida força: 35 \n Requerida destreza: 13 \n\n Preço: "
     "2400 moedas"},
    {"helmet02", "spa", "Casco\npesado fina",
     " Proteccion: 30 \n\n Nivel requerido: 10 \n Fuerza requerida: 35 \n Agilidad requerida: 13 \n\n "
     "Precio: 2400 "
     "monedas"},

    {"knife01", "spa", "Buena daga",
     " Ataque: 60 \n\n Nivel requerido: 5 \n Fuerza requerida: 9 \n Agilidad requerida: 21 \n\n Precio: 1000 "
     "monedas"},
    {"goblin01", "portu", "Escudo goblin",
     " Proteção: 8 \n\n Requerida nível: 1 \n Requerida força: 7 \n Requerida destreza: 6 \n\n Preço: 200 "
     "moedas"},

    {"health00", "rus", "Малое\nзелье здоровья",
     " Здоровье +20% \n\n Требуемый уровень: 1 \n\n Цена: 100 монет"},
    {"health00", "eng", "Small\npotion of health",
     " Health +20% \n\n Required level: 1 \n\n Price: 100 coins"},
    {"health00", "portu", "Poção de saúde\nmenor",
     " Saúde +20% \n\n Requerida nível: 1 \n\n Preço: 100 moedas"},
    {"health00", "spa", "Poción de salud\nmenor",
     " Salud +20% \n\n Nivel requerido: 1 \n\n Precio: 100 monedas"},

    {"chest01", "rus", "Хитиновый сундук",
     " [Содержит случайное \n снаряжение из сета \n хитина.] \n\n Требуемый уровень: 5 \n\n Цена: 2000 "
     "монет"},
    {"chest01", "eng", "Chitin chest",
     " [Contains random \n equipment from \n the chitin set.] \n\n Required level: 5 \n\n Price: 2000 coins"},
    {"chest01", "portu", "Baú de quitina",
     " [Contém equipamento \n aleatório do quitina set.] \n\n Requerida nível: 5 \n\n Preço: 2000 moedas"},
    {"chest01", "spa", "Cofre de quitina",
     " [Contiene equipamiento \n aleatorio del conjunto \n de quitina.] \n\n Nivel requerido: 5 \n\n Precio: "
     "2000 "
     "monedas"},

    {"subject00", "rus", "Зуб гоблина",
     " [Одна голова хорошо. \n А две — уже некрасиво.] \n\n Используется для \n квеста <Разминка> \n\n Цена: "
     "100 "
     "монет"},
    {"subject00", "eng", "Goblin's tooth",
     " [One head is good. \n And two - already ugly.] \n\n Used for the \n quest <Warm Up> \n\n Price: 100 "
     "coins"},
    {"subject00", "portu", "Dente goblin",
     " [Uma cabeça está bom. \n E dois - já feios.] \n\n Usado para a \n missão <Warm Up> \n\n Preço: 100 "
     "moedas"},
    {"subject00", "spa", "Diente de duende",
     " [Una cabeza está bien. \n Y dos - ya feo.] \n\n Usado para una \n misión <Entrenamiento> \n\n Precio: "
     "100 "
     "monedas"},

    {"subject02", "rus", "Ключ от\nподземелья",
     " Открывает портал в \n подземелье \n\n [Тому, кто сражается с \n монстрами, стоит \n следить, чтобы он "
     "сам \n "
     "не стал монстром.]"},
    {"subject02", "eng", "Key to the\ndungeon",
     " Opens a portal to the \n dungeon \n\n [Whoever fights monsters \n should be careful not to \n become "
     "a monster "
     "\n himself.]"},
    {"subject02", "portu", "Chave da\nmasmorra",
     " Abre um portal para \n a masmorra \n\n [Quem luta contra \n monstros deve ter \n cuidado para não se "
     "\n "
     "tornar um monstro.]"},
    {"subject02", "spa", "Clave de\nla mazmorra",
     " Abre un portal a \n la mazmorra \n\n [Quien lucha contra \n monstruos debe tener \n cuidado de no "
     "convertirse \n en un monstruo.]"},

    {"subject03", "eng", "Sword of Halvik Dov-Kara",
     " Attack: 300 \n\n Required level: 10 \n Required strength: 26 \n Required agility: 24 \n\n [Without a "
     "shield]"},

    {"subject04", "rus", "Клык Квессат",
     " Атака: 120 \n\n Требуемый уровень: 10 \n Требуемая сила: 15 \n Требуемая ловкость: 38 \n\n [С "
     "вероятностью "
     "10%\n парализует противника\n на 5 сек.] \n\n [С вероятностью 20%\n вызывает кровотечение\n на 10 "
     "сек.]"},
    {"subject04", "eng", "Quessath's Fang",
     " Attack: 120 \n\n Required level: 10 \n Required strength: 15 \n Required agility: 38 \n\n [Has a 10% "
     "chance\n to paralyze an enemy\n for 5 sec.] \n\n [Has a 20% chance\n to cause bleeding\n for 10 sec.]"},
    {"subject04", "portu", "Fang Quessath",
     " Ataque: 120 \n\n Requerida nível: 10 \n Requerida força: 15 \n Requerida destreza: 38 \n\n [Tem 10% "
     "de "
     "chance\n de paralisar um inimigo\n por 5 seg.] \n\n [Tem 20% de chance\n de causar sangramento\n por "
     "10 "
     "seg.]"},
    {"subject04", "spa", "Fang Quessath",
     " Ataque: 120 \n\n Nivel requerido: 10 \n Fuerza requerida: 15 \n Agilidad requerida: 38 \n\n [Tiene un "
     "10%\n "
     "de paralizar a un enemigo\n durante 5 seg.] \n\n [Tiene un 20%\n de causar sangrado\n durante 10 "
     "seg.]"},

    {"subject05", "rus", "Яд Квессат",
     " Защита +50% \n\n Сила -20 \n\n Требуемый уровень: 10 \n\n <Квестовый предмет>"},
    {"subject05", "eng", "Quessath's Poison",
     " Defense +50% \n\n Strength -20 \n\n Required level: 10 \n\n <Quest item>"},
    {"subject05", "portu", "Veneno Quessath",
     " Proteção +50% \n\n Força -20 \n\n Requerida nível: 10 \n\n <Item de missão>"},
    {"subject05", "spa", "Veneno Quessath",
     " Proteccion +50% \n\n Fuerza -20 \n\n Nivel requerido: 10 \n\n <Objeto de misión>"},
};

TEST(ItemsTexts, NamesAndDescriptionsAreExact) {
  for (const TextCase& c : kTextCases) {
    SCOPED_TRACE(std::string(c.id) + " " + std::string(c.lang));
    const Item* item = find(c.id);
    ASSERT_NE(item, nullptr);
    // Comparing an optional with a plain text is false when the optional is empty, so a missing
    // translation fails here without being read.
    EXPECT_EQ(name(*item, c.lang), c.name);
    EXPECT_EQ(description(*item, c.lang), c.description);
  }
}

TEST(ItemsTexts, EveryItemHasBothTextsInEveryLanguage) {
  for (const Item& item : all()) {
    for (std::string_view lang : {"rus", "eng", "portu", "spa"}) {
      SCOPED_TRACE(std::string(item.id) + " " + std::string(lang));
      const std::optional<std::string> title = name(item, lang);
      const std::optional<std::string> body = description(item, lang);
      // Has to be fatal: the checks below read through both optionals.
      ASSERT_TRUE(title && body);
      EXPECT_FALSE(title->empty());
      EXPECT_TRUE(body->starts_with(" ")) << *body;
      // A pair of braces left in the text would be a placeholder that no number was put into.
      EXPECT_EQ(body->find("{}"), std::string::npos) << *body;
      // Two newlines part the sections; three in a row must not turn up in any finished text.
      EXPECT_EQ(body->find("\n\n\n"), std::string::npos) << *body;
    }
  }
}

TEST(ItemsTexts, UnknownLanguageGivesNothing) {
  for (std::string_view id : {"sword00", "subject02", "subject05"}) {
    const Item& item = *find(id);
    // The language code must match exactly: other case, a shortened code or a trailing space gives
    // an empty optional, with no fallback to English. Callers have to handle that themselves.
    for (std::string_view lang : {"none", "", "Eng", "en", "spa "}) {
      EXPECT_EQ(name(item, lang), kNone) << id << " " << lang;
      EXPECT_EQ(description(item, lang), kNone) << id << " " << lang;
    }
  }
}

}  // namespace
}  // namespace wq::items
