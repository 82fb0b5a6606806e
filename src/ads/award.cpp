/*
 * Keeps one gift choice as a word in `loot`, redraws the marks when it changes, and on Exit turns
 * the word into coins or an item id in the save record before calling the inventory's Loot().
 * Scene handlers and button listeners lead to the same two methods.
 */
#include "ads/award.h"

#include <string>

#include "ads/award_table.h"
#include "inventory/bag.h"
#include "state/arith.h"
#include "ui/node_parts.h"

namespace wq::ads {
Award::Award(const game::Context& context, AwardWiring wiring)
    : Controller("Award"), context_(context), wiring_(std::move(wiring)) {
  for (int i = 0; i < 3; ++i)
    context_.scene.add_handler(*this, "Reward" + std::to_string(i), [this, i] { Reward(i); });
  context_.scene.add_handler(*this, "Exit", [this] { Exit(); });
}

void Award::start() {
  choose(0);
  for (int i = 0; i < 3; ++i) {
    ui::add_listener(
        wiring_.btn_reward[static_cast<std::size_t>(i)], [this, i] { Reward(i); },
        "Award.Reward" + std::to_string(i));
  }
  ui::add_listener(
      wiring_.btn_exit[0], [this] { Exit(); }, "Award.Exit");
}

void Award::Reward(int choice) {
  // Other numbers are ignored, because choose() indexes its arrays unchecked.
  if (choice >= 0 && choice < 3) choose(choice);
}

void Award::choose(int choice) {
  const auto chosen = static_cast<std::size_t>(choice);
  loot = gifts()[chosen].word;
  for (std::size_t i = 0; i < 3; ++i) ui::set_shown(wiring_.obj_reward[i], i == chosen);
  ui::set_enabled(wiring_.btn_exit[0], true);
  ui::set_picture(wiring_.img_exit[0], wiring_.spr_button[1]);
}

// A full bag takes coins only, as the choice screen then says, whatever was chosen on an earlier visit.
void Award::Exit() {
  state::Load& load = context_.load;
  const bool full = wiring_.script != nullptr && wiring_.script->has_bag() >= inventory::kBagCells;
  const bool high = load.lvl >= kHighGiftLevel;
  // The gift is found by its word: "equip" gives chest00 at level 4 and chest01 at level 5, but
  // with a full bag the money row matches and pays 1000 or 2000.
  for (const Gift& gift : gifts()) {
    if (gift.word != (full ? gifts()[0].word : loot)) continue;
    const std::string_view id = high ? gift.high_id : gift.low_id;
    if (id.empty()) {
      load.loot_money = state::sat_add(load.loot_money, high ? gift.high_coins : gift.low_coins);
    } else {
      load.loot.emplace_back(id);
    }
  }
  // Only now, since the loop above still reads `loot`.
  choose(0);
  if (wiring_.script != nullptr) wiring_.script->Loot();
}

}  // namespace wq::ads
