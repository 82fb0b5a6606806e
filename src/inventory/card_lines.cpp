/*
 * Holds the wording of the message bodies and of the item cards' buttons in two constant tables,
 * each text in four languages. Two accessors turn an enum key into a row index and return that
 * row's text by reference, without a search. Compile-time checks tie each table to its enum, which
 * is what lets the accessors do without a test at run time. No language is chosen here: the caller
 * passes the whole text on with a language word, as open_item_card does with load_.lang. The
 * message title is not in the tables but comes from the ui module.
 */
#include <cstddef>
#include <iterator>

#include "engine/table_order.h"
#include "inventory/card_messages.h"
#include "ui/popup.h"

namespace wq::inventory {
namespace {

// One message body in its four wordings. The key plays no part in finding a row at run time; it is
// there for the compile-time check to compare with the row's position. A row put in at the wrong
// place therefore stops the build instead of showing another message's words.
struct MessageRow {
  Message key;
  // Nothing checks the order of the four strings: two swapped wordings still build and show the
  // wrong language. Adjacent literals join with nothing put between them, so each piece must carry
  // its own spaces and line breaks, and a comma between two pieces starts the next language. In
  // kHelmetWorn the Portuguese text is split before "novo.", and the space stands at the end of
  // the piece ahead of it.
  ui::Text text;
};

// Languages in the order rus, eng, portu, spa. Every body starts with a space; the two U+200B in the
// Portuguese class text are part of the game's text.
constexpr MessageRow kMessages[] = {
    {Message::kLowLevel,
     {" Невозможно использовать предмет. \n\n"
      " Уровень Игрока недостаточно высок для использования предмета.",
      " The item cannot be used. \n\n"
      " The Player is not high enough level to use the item.",
      " Não foi possível usar o item. \n\n"
      " O nível do Jogador não é alto o suficiente para usar o item.",
      " No se puede usar el artículo. \n\n"
      " El nivel del Jugador no es lo suficientemente alto para usar el objeto."}},
    {Message::kRequirements,
     {" Требуемые характеристики снаряжения не соблюдены. \n\n"
      " Игроку необходимо повысить необходимые характеристики. \n\n"
      " Если у игрока недостаточно свободных очков характеристик, необходимо повысить уровень.",
      " The required characteristics of the equipment are not met. \n\n"
      " The player needs to increase the necessary characteristics. \n\n"
      " If a player doesn't have enough free stat points, they need to level up.",
      " As características exigidas do equipamento não são atendidas. \n\n"
      " O jogador precisa aumentar as características necessárias. \n\n"
      " Se um jogador não tiver pontos de atributo gratuitos suficientes, ele deve subir de nível.",
      " No se cumplen las características requeridas del equipo. \n\n"
      " El jugador necesita aumentar las características necesarias. \n\n"
      " Si un jugador no tiene suficientes puntos de atributo gratuitos, debe subir de nivel."}},
    {Message::kOtherClass,
     {" Игрок уже использует другой тип экипировки. \n\n"
      " Топоры можно использовать с тяжёлой бронёй. \n\n"
      " Кинжалы можно использовать с лёгкой бронёй. \n\n"
      " Мечи и булавы можно использовать с средней бронёй. (Сет гоблина и Хитиновый сет). \n\n"
      " Чтобы изменить тип экипировки Игрок должен снять всё снаряжение.",
      " The Player is already using a different type of equipment. \n\n"
      " Axes can be used with heavy armor. \n\n"
      " Daggers can be used with light armor. \n\n"
      " Swords and maces can be used with medium armor. (Goblin set and Chitin set). \n\n"
      " To change the type of equipment, the Player must remove all equipment.",
      " O Jogador já está usando um tipo diferente de equipamento. \n\n"
      " Machados podem ser usados \u200B\u200Bcom armaduras pesadas. \n\n"
      " Punhal podem ser usadas com armaduras leves. \n\n"
      " Espadas e maças podem ser usadas com armadura média. (Conjunto goblin e Conjunto quitina). \n\n"
      " Para alterar o tipo de equipamento, o jogador deve remover todos os equipamentos.",
      " El Jugador ya está usando un tipo diferente de equipo. \n\n"
      " Las hachas se pueden usar con armaduras pesadas. \n\n"
      " Las dagas se pueden usar con armadura ligera. \n\n"
      " Las espadas y mazas se pueden usar con armaduras medianas. (Set duende y Set quitina). \n\n"
      " Para cambiar el tipo de equipo, el jugador debe quitar todo el equipo."}},
    {Message::kWeaponWorn,
     {" Игрок уже экипировал оружие. \n\n"
      " Чтобы сменить снаряжение, Игрок должен сначала снять старое оружие, а затем надеть новое.",
      " The Player has already equipped a weapon. \n\n"
      " To change equipment, the Player must first remove the old weapon and then equip the new one.",
      " O Jogador já equipou uma arma. \n\n"
      " Para trocar de equipamento, o Jogador deve primeiro retirar a arma antiga e depois colocar a nova.",
      " El Jugador ya ha equipado un arma. \n\n"
      " Para cambiar de equipo, el Jugador primero debe quitarse el arma vieja y luego ponerse la nueva."}},
    {Message::kShieldNeedsSword,
     {" Невозможно экипировать снаряжение. \n\n"
      " Чтобы экипировать щит, игрок должен сначала экипировать меч.",
      " Can't equip gear. \n\n"
      " To equip a shield, the player must first equip a sword.",
      " Não pode equipar equipamentos. \n\n"
      " Para equipar um escudo, o jogador deve primeiro equipar uma espada.",
      " No se puede equipar el equipo. \n\n"
      " Para equipar un escudo, el jugador primero debe equipar una espada."}},
    {Message::kQuestSword,
     {" Невозможно экипировать снаряжение. \n\n"
      " Меч Халвик Дов-Кара - квестовый предмет. \n\n"
      " К нему нельзя экипировать щит.",
      " Can't equip gear. \n\n"
      " Halvik Dov-Kara's sword is a quest item. \n\n"
      " You can't equip a shield with it.",
      " Não pode equipar equipamentos. \n\n"
      " A espada de Halvik Dov-Kara é um item de missão. \n\n"
      " Não pode ser equipado com um escudo.",
      " No se puede equipar el equipo. \n\n"
      " La espada de Halvik Dov-Kara es un objeto de misión. \n\n"
      " No se puede equipar con un escudo."}},
    {Message::kShieldWorn,
     {" Игрок уже экипировал щит. \n\n"
      " Чтобы сменить снаряжение, Игрок должен сначала снять старый щит, а затем надеть новый.",
      " The Player has already equipped a shield. \n\n"
      " To change equipment, the Player must first remove the old shield and then put on the new one.",
      " O Jogador já equipou um escudo. \n\n"
      " Para trocar de equipamento, o Jogador deve primeiro retirar o escudo antigo e depois colocar o novo.",
      " El Jugador ya ha equipado un escudo. \n\n"
      " Para cambiar de equipo, el Jugador primero debe quitarse el escudo viejo y luego ponerse el nuevo."}},
    {Message::kHelmetWorn,
     {" Игрок уже экипировал шлем. \n\n"
      " Чтобы сменить снаряжение, Игрок должен сначала снять старый шлем, а затем надеть новый.",
      " The Player has already equipped a helmet. \n\n"
      " To change equipment, the Player must first remove the old helmet and then equip the new one.",
      " O Jogador já equipou um capacete. \n\n"
      " Para trocar de equipamento, o Jogador deve primeiro retirar o capacete antigo e depois colocar o "
      "novo.",
      " El Jugador ya ha equipado un casco. \n\n"
      " Para cambiar de equipo, el Jugador primero debe quitarse el casco viejo y luego ponerse el nuevo."}},
    {Message::kArmorWorn,
     {" Игрок уже экипировал броню. \n\n"
      " Чтобы сменить снаряжение, Игрок должен сначала снять старую броню, а затем надеть новую.",
      " The Player has already equipped the armor. \n\n"
      " To change equipment, the Player must first remove the old armor and then equip the new one.",
      " O Jogador já equipou a armadura. \n\n"
      " Para trocar de equipamento, o Jogador deve primeiro retirar a armadura antiga e depois colocar a "
      "nova.",
      " El Jugador ya ha equipado la armadura. \n\n"
      " Para cambiar de equipo, el Jugador primero debe quitarse la armadura vieja y luego ponerse la "
      "nueva."}},
    {Message::kLeggingsWorn,
     {" Игрок уже экипировал поножи. \n\n"
      " Чтобы сменить снаряжение, Игрок должен сначала снять старые поножи, а затем надеть новые.",
      " The Player has already equipped the leggings. \n\n"
      " To change equipment, the Player must first remove the old leggings and then equip the new ones.",
      " O Jogador já equipou a legging. \n\n"
      " Para trocar de equipamento, o Jogador deve primeiro retirar as perneiras antigas e depois vestir as "
      "novas.",
      " El Jugador ya ha equipado las mallas. \n\n"
      " Para cambiar de equipo, el Jugador primero debe quitarse las mallas viejas y luego ponerse las "
      "nuevas."}},
    {Message::kBootsWorn,
     {" Игрок уже экипировал сапоги. \n\n"
      " Чтобы сменить снаряжение, Игрок должен сначала снять старые сапоги, а затем надеть новые.",
      " The Player has already equipped the boots. \n\n"
      " To change equipment, the Player must first remove the old boots and then equip the new ones.",
      " O Jogador já equipou as chuteiras. \n\n"
      " Para trocar de equipamento, o Jogador deve primeiro tirar as chuteiras antigas e depois calçar as "
      "novas.",
      " El Jugador ya ha equipado las botas. \n\n"
      " Para cambiar de equipo, el Jugador primero debe quitarse las botas viejas y luego ponerse las "
      "nuevas."}},
    {Message::kBracersWorn,
     {" Игрок уже экипировал наручи. \n\n"
      " Чтобы сменить снаряжение, Игрок должен сначала снять старые наручи, а затем надеть новые.",
      " The Player has already equipped the bracers. \n\n"
      " To change equipment, the Player must first remove the old bracers and then equip the new ones.",
      " O Jogador já equipou as braçadeiras. \n\n"
      " Para trocar de equipamento, o Jogador deve primeiro retirar as braçadeiras antigas e depois colocar "
      "as novas.",
      " El Jugador ya ha equipado los brazales. \n\n"
      " Para cambiar de equipo, el jugador primero debe quitarse los brazales viejos y luego ponerse los "
      "nuevos."}},
    {Message::kBagFull,
     {" Инвентарь заполнен. \n\n"
      " Игроку необходимо освободить место в инвентаре.",
      " The inventory is full. \n\n"
      " The player needs to free up space in the inventory.",
      " O inventário está cheio. \n\n"
      " O jogador precisa liberar espaço no inventário.",
      " El inventario está lleno. \n\n"
      " El jugador necesita liberar espacio en el inventario."}},
};

// The same shape as MessageRow, for button captions. Its key is a different enum, so a message row
// cannot slip into this table: the compiler refuses the conversion.
struct LabelRow {
  Label key;
  // Unlike the message bodies, a caption has no leading space and no line breaks, since it is a
  // single word on a button.
  ui::Text text;
};

// On the bag card action_label picks between the first two: an item that is spent gets kUse, one
// that is worn gets kEquip. open_item_card adds kSell itself whenever the row has a sell height.
// Captions are not unique, so code must tell buttons apart by key and not by text: "Equipar" and
// "Vender" are each the same in Portuguese and Spanish.
constexpr LabelRow kLabels[] = {
    {Label::kUse, {"Использовать", "Use", "Usar", "Uso"}},
    {Label::kEquip, {"Экипировать", "Equip", "Equipar", "Equipar"}},
    {Label::kSell, {"Продать", "Sell", "Vender", "Vender"}},
    {Label::kRemove, {"Снять", "Remove", "Remover", "Remover"}},
};

// Rows are looked up by position, so each must sit at its own key's index.
static_assert(std::size(kMessages) == kMessageCount && engine::in_enum_order(kMessages, &MessageRow::key));
// Both halves are needed: the count catches a missing or surplus row, the order catches rows that
// changed places. The keys must stand as kUse 0, kEquip 1, kSell 2, kRemove 3. Were the last two
// swapped, label_text(Label::kSell) would read row 2 and put "Remove" on the button that sells, so
// the build fails first.
static_assert(std::size(kLabels) == kLabelCount && engine::in_enum_order(kLabels, &LabelRow::key));

}  // namespace

// The cast gives the row number directly: kLowLevel reads row 0 and kBagFull, the last of the
// thirteen, row 12. There is no bounds test, so the argument must be one of the named messages; a
// number from outside that range cast to Message has no row. The table lives as long as the
// program, so a caller may keep the reference.
const ui::Text& message_text(Message message) { return kMessages[static_cast<std::size_t>(message)].text; }

// Takes no key, because every message body goes under the same title. The wording is kept in the
// ui module, so a change to it is made there and reaches the message card through this call.
const ui::Text& message_title() { return ui::system_title(); }

// Works as message_text does, on the caption table: Label::kSell is 2 and gives the row whose
// second string is "Sell". The result still holds all four languages, and add_card_button receives
// it together with the language to show. The reference stays valid after the call, as the row is
// static.
const ui::Text& label_text(Label label) { return kLabels[static_cast<std::size_t>(label)].text; }

}  // namespace wq::inventory
