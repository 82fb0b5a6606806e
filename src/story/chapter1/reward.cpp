#include <memory>

#include "services/settings.h"
#include "story/chapter1/chapter1.h"
#include "story/chapter1/reward_cards.h"
#include "story/chapter1/screen_texts.h"
#include "ui/node_parts.h"

namespace wq::story::chapter1 {
namespace {

constexpr int kRewardPanel = 13;
constexpr int kEndPanel = 21;
constexpr int kQuestOpen = 2;
constexpr int kQuestDone = 3;
constexpr const char* kRewards[] = {"subject04", "subject05"};

}  // namespace

void Chapter1::Story13_reward() {
  const RewardTexts& texts = reward_texts();
  const ui::Text lines[] = {texts.title, texts.message, texts.exit};
  ui::set_texts(wiring_.text_reward, lines, load_.lang);
  Loot(0);
  Loot(1);
  if (engine::Node* fade = entry(wiring_.fade_story, kRewardPanel))
    context_.scene.play(*fade, "Story13_reward");
}

// One slot per holder: a later showing of the overlay replaces the slot the earlier one made.
void Chapter1::Loot(int i) {
  const auto k = static_cast<std::size_t>(i);
  engine::Node* holder = wiring_.object_loot[k];
  if (holder == nullptr) return;
  if (slots_[k] != nullptr && !slots_[k]->destroyed()) context_.scene.destroy(*slots_[k]);
  const RewardCardLook& look = reward_card_look();
  engine::Node& slot =
      ui::add_picture(*holder, look.slot, look.slot_box, ui::picture_at(wiring_.sprite_empty, 0));
  slot.button.emplace();
  slot.button->add_listener([this, i] { open_card(i); },
                            i == 0 ? "Chapter1.Card_fang" : "Chapter1.Card_poison");
  slots_[k] = &slot;
}

// A read-only card of reward i; each press of a slot opens one more.
void Chapter1::open_card(int i) {
  engine::Node* parent = wiring_.canvas_reward[0];
  if (parent == nullptr) return;
  const auto k = static_cast<std::size_t>(i);
  const RewardCardLook& look = reward_card_look();
  const RewardCardLayout& layout = look.cards[k];
  const RewardCardTexts& texts = reward_card_texts()[k];

  auto card = std::make_shared<ui::Card>();
  card->backdrop = &ui::add_backdrop(*parent, look.backdrop, ui::picture_at(wiring_.sprite_close, 0));
  card->panel = &ui::add_panel(*parent, look.panel, layout.panel, ui::picture_at(wiring_.sprite_system, 0));
  engine::Node& inner = ui::add_picture(*card->panel, look.inner_box, layout.inner_box,
                                        ui::picture_at(wiring_.sprite_system, 1));
  ui::add_picture(*card->panel, look.icon, layout.icon, ui::picture_at(wiring_.sprite_loot, i));
  ui::add_text(*card->panel, look.text, layout.name, look.name_text, ui::picked(texts.name, load_.lang));
  ui::add_text(inner, look.text, layout.stats, look.stats_text, ui::picked(texts.stats, load_.lang));
  card->backdrop->button->add_listener([this, card] { ui::close(context_.scene, *card); },
                                       "Chapter1.Card_close");
}

// The rewards are granted once, when the chapter is finished for the first time; the inventory hands
// them into the bag at the exit, or at the next start when the game stops before it.
void Chapter1::Story21_exit() {
  const EndTexts& texts = end_texts();
  if (const auto message = ui::pick(texts.message, load_.lang)) {
    ui::set_text(wiring_.text_exit[0], *ui::pick(texts.title, load_.lang));
    ui::set_text(wiring_.text_exit[1], std::string(*message) + std::string(services::settings().game_site));
    ui::set_text(wiring_.text_exit[2], *ui::pick(texts.site, load_.lang));
    ui::set_text(wiring_.text_exit[3], *ui::pick(texts.exit, load_.lang));
  }
  if (load_.quest_varo == kQuestOpen) {
    load_.quest_varo = kQuestDone;
    for (const char* id : kRewards) load_.loot.emplace_back(id);
  }
  if (engine::Node* fade = entry(wiring_.fade_story, kEndPanel)) context_.scene.play(*fade, "Story21_exit");
}

}  // namespace wq::story::chapter1
