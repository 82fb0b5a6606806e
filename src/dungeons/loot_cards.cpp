/*
 * Opens the cards that explain a loot slot when its button is pressed. Each is built on the canvas
 * as a backdrop and a panel, with pictures and texts on the panel, and a press on the backdrop
 * closes it. The trophy and item cards share open_item_like_card(); the coins and bag-full cards
 * have layouts of their own. The item card shows what choose_item() stored earlier, while the
 * others gather their text as they open.
 */
#include <memory>
#include <string>

#include "dungeons/dungeon.h"
#include "dungeons/loot_card_layout.h"
#include "dungeons/reward_lines.h"
#include "items/catalogue.h"
#include "ui/node_parts.h"

namespace wq::dungeons {
namespace {

using engine::Node;

}  // namespace

// Cards stand on the layout in front of whatever the camera shows, the reward panel included.
void Dungeon::open_coins_card() {
  Node* parent = wiring_.canvas[0];
  if (parent == nullptr) return;
  const CoinsCardLayout& look = coins_card_layout();
  str_loot_money_ = std::to_string(load_.loot_money);
  std::string text;
  // Without a suffix for the current language the text stays empty, and the amount is left out
  // too.
  if (const auto suffix = ui::pick(reward_lines().coins_suffix, load_.lang))
    text = str_loot_money_ + std::string(*suffix);

  // Shared with the backdrop's listener, which keeps the card's two pointers alive after this
  // method has returned.
  auto card = std::make_shared<ui::Card>();
  card->backdrop = &ui::add_backdrop(*parent, look.backdrop.name, ui::picture_at(wiring_.sprite_close, 0));
  card->panel = &ui::add_panel(*parent, look.panel.name, look.panel.box,
                               ui::picture_at(wiring_.sprite_item, kCoinsPanelPicture));
  ui::add_picture(*card->panel, look.icon.name, look.icon.box,
                  ui::picture_at(wiring_.sprite_loot, kCoinsIcon));
  ui::add_text(*card->panel, look.text.name, look.text.box, look.look, std::move(text));
  card->backdrop->button->add_listener([this, card] { ui::close(context_.scene, *card); },
                                       qualified("Card_close"));
}

// The icon is an index into the loot pictures, the numbering that Draw::icon uses. The two node
// names come from the caller; the rest of the layout is the same for trophy and item.
void Dungeon::open_item_like_card(std::string_view backdrop, std::string_view panel, int icon,
                                  std::string_view name, std::string_view description) {
  Node* parent = wiring_.canvas[0];
  if (parent == nullptr) return;
  const ItemCardLayout& look = item_card_layout();
  auto card = std::make_shared<ui::Card>();
  card->backdrop = &ui::add_backdrop(*parent, backdrop, ui::picture_at(wiring_.sprite_close, 0));
  card->panel =
      &ui::add_panel(*parent, panel, look.panel, ui::picture_at(wiring_.sprite_item, kItemPanelPicture));
  // Kept by reference because the description goes inside this box, not directly on the panel like
  // the name.
  Node& box = ui::add_picture(*card->panel, look.text_box.name, look.text_box.box,
                              ui::picture_at(wiring_.sprite_item, kTextBoxPicture));
  ui::add_picture(*card->panel, look.icon.name, look.icon.box, ui::picture_at(wiring_.sprite_loot, icon));
  ui::add_text(*card->panel, look.name.name, look.name.box, look.name_look, name);
  ui::add_text(box, look.description.name, look.description.box, look.description_look, description);
  card->backdrop->button->add_listener([this, card] { ui::close(context_.scene, *card); },
                                       qualified("Card_close"));
}

void Dungeon::open_trophy_card() {
  const items::Item* trophy = items::find(table_.trophy);
  std::string name;
  std::string description;
  // A trophy unknown to the catalogue, or without a text in the current language, still gets its
  // card, with the missing text blank.
  if (trophy != nullptr) {
    name = items::name(*trophy, load_.lang).value_or("");
    description = items::description(*trophy, load_.lang).value_or("");
  }
  const std::string id(table_.trophy);
  // The goblins' trophy "subject00" names its backdrop "subject00c" and its panel "subject00i".
  open_item_like_card(id + "c", id + "i", kTrophyIcon, std::move(name), std::move(description));
}

void Dungeon::open_item_card() {
  // These fields were filled when the reward screen was built, so the name and description keep
  // the language of that moment.
  open_item_like_card("item_c", "item_i", item_number_, item_name_, item_descript_);
}

void Dungeon::open_bag_full_card() {
  Node* parent = wiring_.canvas[0];
  if (parent == nullptr) return;
  // The reward panel is hidden while this card is open. The canvas is checked first because
  // without a card there would be no backdrop to bring the panel back.
  ui::set_shown(wiring_.object_reward[0], false);
  const BagFullCardLayout& look = bag_full_card_layout();
  auto card = std::make_shared<ui::Card>();
  card->backdrop = &ui::add_backdrop(*parent, look.backdrop.name, ui::picture_at(wiring_.sprite_close, 0));
  card->panel =
      &ui::add_panel(*parent, look.panel.name, look.panel.box, ui::picture_at(wiring_.sprite_massage, 0));
  ui::add_text(*card->panel, look.title.name, look.title.box, look.look,
               ui::picked(ui::system_title(), load_.lang));
  ui::add_text(*card->panel, look.message.name, look.message.box, look.look,
               ui::picked(reward_lines().bag_full_message, load_.lang));
  card->backdrop->button->add_listener(
      [this, card] {
        // The panel returns only when close() reports true.
        if (ui::close(context_.scene, *card)) ui::set_shown(wiring_.object_reward[0], true);
      },
      qualified("Card_close"));
}

}  // namespace wq::dungeons
