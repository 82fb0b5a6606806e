/*
 * Pins the texts of the item card's messages and buttons in four languages. Three message bodies
 * are compared byte for byte with strings written out here, and the title and labels likewise. A
 * sweep over every message then checks what they have in common: not empty, a leading space, and
 * no body used twice. The last test checks that picking by a language code outside the four yields
 * nothing.
 */
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "inventory/card_messages.h"

namespace wq::inventory {
namespace {

constexpr std::string_view kLangs[] = {"rus", "eng", "portu", "spa"};
// U+200B as UTF-8 bytes, spelled apart from the table's own escape.
constexpr std::string_view kZeroWidthSpace = "\xE2\x80\x8B";

struct ExactCase {
  Message message;
  ui::Text want;
};

// Each entry lists Russian, English, Portuguese and Spanish, in that order. The spaces around the
// line breaks belong to the text. The Portuguese literal is split right after the \x8B escapes for
// a reason: a hex escape swallows every hex digit that follows, so joined to "com" it would read
// the "c" as part of the number.
const ExactCase kExactCases[] = {
    {Message::kOtherClass,
     {" Игрок уже использует другой тип экипировки. \n\n Топоры можно использовать с тяжёлой бронёй. \n\n"
      " Кинжалы можно использовать с лёгкой бронёй. \n\n Мечи и булавы можно использовать с средней бронёй."
      " (Сет гоблина и Хитиновый сет). \n\n Чтобы изменить тип экипировки Игрок должен снять всё снаряжение.",
      " The Player is already using a different type of equipment. \n\n Axes can be used with heavy armor."
      " \n\n Daggers can be used with light armor. \n\n Swords and maces can be used with medium armor."
      " (Goblin set and Chitin set). \n\n To change the type of equipment, the Player must remove all "
      "equipment.",
      " O Jogador já está usando um tipo diferente de equipamento. \n\n Machados podem ser usados "
      "\xE2\x80\x8B\xE2\x80\x8B"
      "com armaduras pesadas. \n\n Punhal podem ser usadas com armaduras leves. \n\n Espadas e maças podem "
      "ser usadas com armadura média. (Conjunto goblin e Conjunto quitina). \n\n Para alterar o tipo de "
      "equipamento, o jogador deve remover todos os equipamentos.",
      " El Jugador ya está usando un tipo diferente de equipo. \n\n Las hachas se pueden usar con armaduras "
      "pesadas. \n\n Las dagas se pueden usar con armadura ligera. \n\n Las espadas y mazas se pueden usar "
      "con armaduras medianas. (Set duende y Set quitina). \n\n Para cambiar el tipo de equipo, el jugador "
      "debe quitar todo el equipo."}},
    {Message::kQuestSword,
     {" Невозможно экипировать снаряжение. \n\n Меч Халвик Дов-Кара - квестовый предмет. \n\n К нему "
      "нельзя экипировать щит.",
      " Can't equip gear. \n\n Halvik Dov-Kara's sword is a quest item. \n\n You can't equip a shield with "
      "it.",
      " Não pode equipar equipamentos. \n\n A espada de Halvik Dov-Kara é um item de missão. \n\n Não pode "
      "ser equipado com um escudo.",
      " No se puede equipar el equipo. \n\n La espada de Halvik Dov-Kara es un objeto de misión. \n\n No se "
      "puede equipar con un escudo."}},
    {Message::kBagFull,
     {" Инвентарь заполнен. \n\n Игроку необходимо освободить место в инвентаре.",
      " The inventory is full. \n\n The player needs to free up space in the inventory.",
      " O inventário está cheio. \n\n O jogador precisa liberar espaço no inventário.",
      " El inventario está lleno. \n\n El jugador necesita liberar espacio en el inventario."}},
};

// Compared field by field, so a failure names the language that differs.
void expect_same(const ui::Text& got, const ui::Text& want) {
  EXPECT_EQ(got.rus, want.rus);
  EXPECT_EQ(got.eng, want.eng);
  EXPECT_EQ(got.portu, want.portu);
  EXPECT_EQ(got.spa, want.spa);
}

TEST(InventoryCardMessages, BodiesMatchTheGameTextByteForByte) {
  for (const auto& c : kExactCases) {
    SCOPED_TRACE(static_cast<int>(c.message));
    expect_same(message_text(c.message), c.want);
  }
}

TEST(InventoryCardMessages, TitleAndButtonLabelsInAllLanguages) {
  expect_same(message_title(), {"Система", "System", "Sistema", "Sistema"});
  // Spanish differs from Portuguese only on Use.
  expect_same(label_text(Label::kUse), {"Использовать", "Use", "Usar", "Uso"});
  expect_same(label_text(Label::kEquip), {"Экипировать", "Equip", "Equipar", "Equipar"});
  expect_same(label_text(Label::kSell), {"Продать", "Sell", "Vender", "Vender"});
  expect_same(label_text(Label::kRemove), {"Снять", "Remove", "Remover", "Remover"});
}

TEST(InventoryCardMessages, EveryBodyIsDistinctAndStartsWithASpaceInEveryLanguage) {
  // One set serves all messages and all languages, so a text repeated in another language fails
  // too. It stores views and not copies, and so relies on the table's strings staying in place for
  // the whole loop.
  std::set<std::string_view> seen;
  int zero_width_spaces = 0;
  for (int i = 0; i < kMessageCount; ++i) {
    SCOPED_TRACE(i);
    const ui::Text& text = message_text(static_cast<Message>(i));
    for (std::string_view lang : kLangs) {
      const std::string_view body = *ui::pick(text, lang);
      // Must stop the test here, because front() on an empty view is undefined. Asking for more
      // than one byte also rejects a body that is nothing but the leading space.
      ASSERT_GT(body.size(), 1u) << lang;
      EXPECT_EQ(body.front(), ' ') << lang;
      EXPECT_TRUE(seen.insert(body).second) << lang << " body shared with another key";
      // The search resumes one byte after each hit, so two neighbouring characters, three bytes
      // each, count as two: a hit at byte p is followed by one at p + 3.
      for (auto at = body.find(kZeroWidthSpace); at != std::string_view::npos;
           at = body.find(kZeroWidthSpace, at + 1)) {
        ++zero_width_spaces;
      }
    }
  }
  // Only the two in the Portuguese class text.
  EXPECT_EQ(zero_width_spaces, 2);
}

TEST(InventoryCardMessages, UnknownLanguagePicksNothing) {
  // Codes must match exactly: "RUS" in capitals is as unknown as "none" or an empty code.
  for (std::string_view lang : {"none", "", "RUS"}) {
    SCOPED_TRACE(lang);
    EXPECT_FALSE(ui::pick(message_title(), lang));
    for (int i = 0; i < kMessageCount; ++i)
      EXPECT_FALSE(ui::pick(message_text(static_cast<Message>(i)), lang));
    for (int i = 0; i < kLabelCount; ++i) EXPECT_FALSE(ui::pick(label_text(static_cast<Label>(i)), lang));
  }
  // A known code does find its text, so the checks above cannot pass merely because pick finds
  // nothing at all.
  EXPECT_EQ(ui::pick(label_text(Label::kUse), "spa"), "Uso");
}

}  // namespace
}  // namespace wq::inventory
