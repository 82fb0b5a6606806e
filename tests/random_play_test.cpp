#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver.h"
#include "app/screen_json.h"
#include "dungeons/dungeon_table.h"
#include "engine/storage.h"
#include "engine/view.h"
#include "inventory/inventory.h"
#include "inventory/quest_table.h"
#include "inventory/rules_table.h"
#include "items/catalogue.h"
#include "scenes/game_run.h"
#include "scenes/random_streams.h"
#include "shop/goods.h"
#include "state/arith.h"
#include "state/boot.h"
#include "state/load.h"
#include "state/save.h"

// Random play: a seeded generator starts games on random records and presses
// whatever a finger can reach, checking after every press what must hold on
// every screen. A scene that adds a handler which makes, takes or pays for
// items adds its rule to kPressRules; one that draws from a new random stream
// adds it to the game's table of streams.
//
// WQ_RANDOM_PRESSES=N plays N presses instead of the 20,000 of a normal run.

namespace wq {
namespace {

using Items = std::multiset<std::string>;

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// What the hero owns: the bag and the worn items, and the coins.
struct Holdings {
  Items items;
  int32_t money = 0;
};

Holdings holdings(const state::Load& load) {
  Holdings h;
  h.items.insert(load.item.begin(), load.item.end());
  h.items.insert(load.equip.begin(), load.equip.end());
  h.money = load.money;
  return h;
}

Items minus(const Items& a, const Items& b) {
  Items out;
  std::ranges::set_difference(a, b, std::inserter(out, out.end()));
  return out;
}

struct Change {
  Items added;
  Items removed;
  int32_t money_before;
  int32_t money_after;
  bool items_same() const { return added.empty() && removed.empty(); }
  bool nothing() const { return items_same() && money_before == money_after; }
};

// Empty when the change is one the press may make, else what is wrong.
using PressRule = std::function<std::string(const Change&)>;

std::string sell(const Change& c) {
  if (c.nothing()) return {};
  if (c.removed.size() != 1 || !c.added.empty()) return "a sale made or lost more than the one item";
  const items::Item* item = items::find(*c.removed.begin());
  if (item == nullptr || !item->price) return "sold an item that has no price";
  if (c.money_after != state::sat_add(c.money_before, *item->price)) return "a sale paid another sum";
  return {};
}

// Wearing moves an item within the holdings; using one consumes it, a chest
// giving one of its pieces in its place.
std::string equip_or_use(const Change& c) {
  if (c.items_same()) return c.money_before == c.money_after ? "" : "wearing changed the coins";
  if (c.money_before != c.money_after) return "using an item changed the coins";
  if (c.removed.size() != 1) return "a use took more than one item";
  const std::string& used = *c.removed.begin();
  const items::Item* item = items::find(used);
  if (item == nullptr || items::is_wearable(*item) || !item->flags.starts_with("CanUse"))
    return "a use consumed " + used + ", which is no use item";
  const inventory::UseEffect* use = inventory::use_effect(used);
  if (use == nullptr || use->effect != inventory::Effect::kChest)
    return c.added.empty() ? "" : "a use made an item";
  const inventory::Chest* chest = inventory::chest(used);
  if (chest == nullptr || c.added.size() != 1) return "a chest gave other than one piece";
  if (std::ranges::find(chest->pieces, *c.added.begin()) == chest->pieces.end())
    return "a chest gave " + *c.added.begin() + ", which is none of its pieces";
  return {};
}

std::string buy(const Change& c) {
  if (c.nothing()) return {};
  if (c.added.size() != 1 || !c.removed.empty()) return "a purchase made or lost more than the one item";
  const auto goods = shop::goods();
  const auto row = std::ranges::find(goods, *c.added.begin(), &shop::Goods::id);
  if (row == goods.end()) return "bought " + *c.added.begin() + ", which the shop does not sell";
  if (c.money_after != state::sat_sub(c.money_before, row->price)) return "a purchase paid another sum";
  return {};
}

// A press that pays a fixed sum or nothing: a coin pack bought from the store is paid for on a later frame,
// or not at all when the store says no; the prologue's ad pays only at its checkpoint.
PressRule pays(int32_t coins, std::string what) {
  return [coins, what = std::move(what)](const Change& c) -> std::string {
    if (!c.items_same()) return what + " changed the items";
    if (c.money_after == c.money_before || c.money_after == state::sat_add(c.money_before, coins)) return {};
    return what + " paid another sum";
  };
}
PressRule coin_pack(int32_t coins) { return pays(coins, "a coin pack"); }

// The System board's claims: five trophies for a chest and coins; a level's coins.
std::string task_claim(const Change& c) {
  if (c.nothing()) return {};
  const struct {
    const char* trophy;
    const char* chest;
    int32_t coins;
  } tasks[] = {{"subject00", "chest00", 1000}, {"subject01", "chest01", 2000}};
  for (const auto& t : tasks) {
    const std::string trophy = t.trophy;
    if (c.removed == Items{trophy, trophy, trophy, trophy, trophy} && c.added == Items{t.chest} &&
        c.money_after == state::sat_add(c.money_before, t.coins))
      return {};
  }
  return "a task's claim took or paid another thing";
}

std::string level_claim(const Change& c) {
  if (!c.items_same()) return "a level's reward changed the items";
  for (const int32_t coins : {0, 2000, 5000}) {
    if (c.money_after == state::sat_add(c.money_before, coins)) return {};
  }
  return "a level's reward paid another sum";
}

// The gift chooser's take button: one gift, the coins of a level or the scroll or a chest.
std::string gift_taken(const Change& c) {
  if (c.items_same()) {
    for (const int32_t coins : {1000, 2000}) {
      if (c.money_after == state::sat_add(c.money_before, coins)) return {};
    }
    return "a gift paid another sum";
  }
  if (!c.removed.empty() || c.added.size() != 1 || c.money_after != c.money_before)
    return "a gift gave more than one thing";
  const std::string& id = *c.added.begin();
  if (id != "scroll00" && id != "chest00" && id != "chest01") return "a gift gave " + id;
  return {};
}

// A dungeon's exit hands over the run's loot: its trophy and one item of its own at the most, and no more
// coins than its six waves pay.
PressRule dungeon_exit(const dungeons::DungeonTable& table) {
  return [&table](const Change& c) -> std::string {
    if (!c.removed.empty()) return "a dungeon's exit took an item";
    if (c.added.size() > 2) return "a dungeon's exit gave more than two items";
    for (const std::string& id : c.added) {
      const bool drawn = std::ranges::find(table.draws, id, &dungeons::Draw::id) != table.draws.end();
      if (!drawn && id != table.trophy && id != table.victory_item)
        return "a dungeon's exit gave " + id + ", which is none of its loot";
    }
    int32_t coins = 0;
    for (const dungeons::Wave& wave : table.waves) coins += wave.coins;
    if (c.money_after < c.money_before || c.money_after > state::sat_add(c.money_before, coins))
      return "a dungeon's exit paid another sum";
    return {};
  };
}

// The prologue's end opens the main scene, whose inventory brings the saved bag and worn items into play.
std::string prologue_hand_over(const Change& c) {
  if (!c.removed.empty()) return "the hand-over to the town took items";
  return c.money_before == c.money_after ? "" : "the hand-over to the town changed the coins";
}

// Chapter one's exit takes back the sword it lent and hands over its two rewards, once.
std::string chapter_exit(const Change& c) {
  if (c.money_after != c.money_before) return "the chapter's exit changed the coins";
  if (!c.removed.empty() && c.removed != Items{"subject03"})
    return "the chapter's exit took more than the sword";
  for (const std::string& id : c.added) {
    if ((id != "subject04" && id != "subject05") || c.added.count(id) > 1)
      return "the chapter's exit gave " + id + ", which is none of its rewards";
  }
  return {};
}

const std::map<std::string, PressRule, std::less<>> kPressRules = {
    {"Inventory.Handler_quest0", task_claim},
    {"Inventory.Handler_quest1", level_claim},
    {"PurchaseManager.BuyConsumable0", coin_pack(8000)},
    {"PurchaseManager.BuyConsumable1", coin_pack(20000)},
    {"PurchaseManager.BuyConsumable2", coin_pack(50000)},
    {"Inventory.Item_delete", sell},
    {"Inventory.Item_equip", equip_or_use},
    {"Shop.Item_buy", buy},
    {"Dung0.Dung0_exit", dungeon_exit(dungeons::goblin_dungeon())},
    {"Dung1.Dung1_exit", dungeon_exit(dungeons::chitin_dungeon())},
    {"Chapter1.Handler_exit", chapter_exit},
    {"Intro.ShowAd", pays(400, "the prologue's ad")},
    {"Intro.Intro76", prologue_hand_over},
    {"Award.Exit", gift_taken},
    {"Game.RewardAdRus", pays(400, "the house ad's skip")},
    {"Game.AdType_money", pays(400, "the market's ad")},
};

std::string keeps_everything(const Change& c) {
  return c.nothing() ? "" : "a press that makes, takes and pays nothing changed the holdings";
}

const PressRule& rule_of(const engine::Node& button) {
  static const PressRule kDefault = keeps_everything;
  for (const std::string& handler : app::button_handlers(button)) {
    if (const auto it = kPressRules.find(handler); it != kPressRules.end()) return it->second;
  }
  return kDefault;
}

std::string describe(const Items& items) {
  std::string out;
  for (const auto& id : items) out += " " + id;
  return out.empty() ? " nothing" : out;
}

// A record a player could bring: any bag, worn gear, level, points and coins
// from nothing to the edge of 32 bits; or no save at all.
std::optional<state::Save> random_record(std::mt19937_64& random) {
  const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<std::uint64_t>(n)); };
  if (pick(6) == 0) return std::nullopt;
  state::Save save;
  // The prologue from its start, or from its reward offer; else the town.
  save.tutorial = pick(5) == 0 ? (pick(2) == 0 ? 0 : 9) : 10;
  constexpr const char* kLangs[] = {"rus", "eng", "portu", "spa"};
  save.lang = kLangs[pick(4)];
  const auto all = items::all();
  for (int n = pick(17); n > 0; --n)
    save.item.emplace_back(all[static_cast<std::size_t>(pick(items::kItemCount))].id);
  for (int n = pick(6); n > 0; --n) {
    const items::Item& item = all[static_cast<std::size_t>(pick(items::kItemCount))];
    if (items::is_wearable(item)) save.equip.emplace_back(item.id);
  }
  const int32_t coins[] = {0, 1, 250, 99'999, kMax - 1'000, kMax - 1, kMax, -5};
  save.money = coins[pick(8)];
  save.lvl = 1 + pick(60);
  save.stats = pick(4) == 0 ? kMax - pick(3) : pick(30);
  save.power = 5 + pick(200);
  save.agility = 5 + pick(200);
  save.intellect = 5 + pick(50);
  save.stamina = 5 + pick(50);
  save.curHealth = pick(400);
  save.curExp = pick(100);
  save.quest_varo = pick(3) == 0 ? 1 : 0;
  if (pick(6) == 0) {
    // At chapter one's gate: the top level, the suit, the sword in hand, whole health, room for two; or
    // stopped between the chapter's end screen and its exit.
    save.tutorial = 10;
    save.lvl = 10;
    save.suit = "black";
    save.equip = {"subject03"};
    save.curHealth = save.stat_health;
    save.quest_varo = pick(4) == 0 ? 3 : 2;
    if (save.item.size() > 14) save.item.resize(14);
  }
  return save;
}

class RandomGame {
 public:
  static constexpr int kMinuteAndASecond = 61 * 60;

  RandomGame(std::uint64_t seed, const std::optional<state::Save>& start) {
    auto owned = std::make_unique<engine::MemoryStorage>();
    storage_ = owned.get();
    if (start) storage_->files[std::string(state::kSaveFileName)] = state::to_json(*start);
    run_ = std::make_unique<scenes::GameRun>(std::move(owned), seed);
  }

  // After `wait_out_ads` a minute has passed, so the buttons that show ads are free.
  bool boot(std::string* why, bool wait_out_ads) {
    std::ostringstream err;
    if (!run_->start() || !app::run_boot_frame(*run_, err)) {
      *why = err.str() + run_->engine.error();
      return false;
    }
    frames(wait_out_ads ? kMinuteAndASecond : 2);
    money_started_negative_ = run_->load.money < 0;
    return true;
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) run_->frame();
    run_->engine.ensure_started();
  }

  std::vector<engine::Node*> reachable() { return app::pressable_buttons(*run_->engine.scene()); }

  // Presses the button, lets time pass, and says what broke, if anything.
  std::string press(engine::Node& button, int then_frames) {
    const std::string what = button.path();
    const PressRule& rule = rule_of(button);
    const Holdings before = holdings(run_->load);
    const int scene = run_->engine.scene()->index();
    run_->engine.press_at(engine::free_point(*run_->engine.scene(), button).value());
    run_->engine.ensure_started();
    frames(then_frames);
    // A scene opened by the press derives its numbers on its first frame.
    if (run_->engine.scene() != nullptr && run_->engine.scene()->index() != scene) frames(1);
    const Holdings after = holdings(run_->load);
    const Change change{minus(after.items, before.items), minus(before.items, after.items), before.money,
                        after.money};
    if (std::string broken = rule(change); !broken.empty()) {
      return what + ": " + broken + " (added" + describe(change.added) + ", removed" +
             describe(change.removed) + ", coins " + std::to_string(before.money) + " -> " +
             std::to_string(after.money) + ")";
    }
    if (std::string broken = invariants(); !broken.empty()) return what + ": " + broken;
    return {};
  }

  // What holds on every screen, after any press.
  std::string invariants() {
    const state::Load& load = run_->load;
    if (run_->engine.scene() == nullptr || !run_->engine.error().empty())
      return "the game stopped: " + run_->engine.error();
    if (load.item.size() > static_cast<std::size_t>(inventory::kBagCells))
      return std::to_string(load.item.size()) + " items in a bag of 16";
    if (load.money < 0 && !money_started_negative_) return "coins below 0: " + std::to_string(load.money);
    for (const std::string& stream : run_->random.drawn_streams()) {
      const auto known = scenes::random_streams();
      if (std::ranges::find(known, stream) == known.end()) return "draws from an unlisted stream " + stream;
    }
    if (run_->engine.scene()->index() != state::kMainScene) return {};

    if (load.attack != state::sat_add(load.stat_attack, load.stat_weapon)) return "attack is not its sum";
    if (load.defense != state::sat_add(load.stat_defense, load.stat_armor)) return "defense is not its sum";
    if (load.health != state::sat_add(load.stat_health, load.stat_equip)) return "health is not its sum";
    if (const engine::Node* bag = run_->engine.scene()->canvas().find("bag_panel")) {
      Items shown;
      std::size_t cells = 0;
      for (const auto& cell : bag->children()) {
        if (cell->destroyed()) continue;
        ++cells;
        if (cell->name() != inventory::kPlaceholderName) shown.insert(cell->name());
      }
      if (cells != static_cast<std::size_t>(inventory::kBagCells))
        return "the bag shows " + std::to_string(cells) + " cells";
      if (shown != Items(load.item.begin(), load.item.end()))
        return "the bag shows" + describe(shown) + " but holds" +
               describe({load.item.begin(), load.item.end()});
    }
    return {};
  }

  // The file holds the record once the frames after the last change saved it. A running fight may strike
  // after a frame's save; the next frame's save catches up with it.
  std::string saved_as_played() {
    frames(1);
    std::string differs;
    for (int frame = 0; frame < 4; ++frame) {
      frames(1);
      differs = save_differs();
      if (differs.empty()) break;
    }
    return differs;
  }

  std::string save_differs() {
    const auto file = storage_->read(state::kSaveFileName);
    if (!file) return "no save file";
    std::vector<std::string> notes;
    const auto saved = state::parse_save(*file, &notes);
    if (!saved || !notes.empty()) return "the save is no whole record";
    const state::Load& load = run_->load;
    for (const auto& f : state::kRecordInts) {
      if (f.saved != nullptr && (*saved).*f.saved != load.*f.field)
        return "the save's " + std::string(f.name) + " differs";
    }
    for (const auto& f : state::kRecordStrings) {
      if ((*saved).*f.saved != load.*f.field) return "the save's " + std::string(f.name) + " differs";
    }
    if (load.lists_shared() && (saved->item != load.item || saved->equip != load.equip))
      return "the save's bag or worn list differs";
    return {};
  }

 private:
  engine::MemoryStorage* storage_ = nullptr;
  std::unique_ptr<scenes::GameRun> run_;
  bool money_started_negative_ = false;
};

long presses_to_play() {
  if (const char* n = std::getenv("WQ_RANDOM_PRESSES"); n != nullptr && *n != '\0') return std::atol(n);
  return 20'000;
}

TEST(RandomPlay, WhatAFingerCanPressNeverBreaksTheHerosHoldingsOrTheSave) {
  constexpr long kPressesPerGame = 400;
  const long total = presses_to_play();
  std::mt19937_64 random(0x5A7E);
  long pressed = 0;
  for (std::uint64_t game_number = 0; pressed < total; ++game_number) {
    const auto start = random_record(random);
    const std::string start_text = start ? state::to_json(*start) : "no save";
    RandomGame game(random(), start);
    std::string why;
    ASSERT_TRUE(game.boot(&why, random() % 4 == 0)) << why << "\nstarting from " << start_text;
    ASSERT_EQ(game.invariants(), "") << "at the start, from " << start_text;
    int idle = 0;
    for (long n = 0; n < kPressesPerGame && pressed < total && idle < 4; ++n) {
      const auto buttons = game.reachable();
      if (buttons.empty()) {
        // Nothing to press may be a fade still running; a screen that stays so ends the game.
        game.frames(60);
        ++idle;
        continue;
      }
      idle = 0;
      engine::Node& button = *buttons[random() % buttons.size()];
      const int then = random() % 8 == 0 ? 40 : 1 + static_cast<int>(random() % 3);
      const std::string broken = game.press(button, then);
      ++pressed;
      ASSERT_EQ(broken, "") << "game " << game_number << ", press " << n << ", starting from " << start_text;
    }
    ASSERT_EQ(game.saved_as_played(), "") << "game " << game_number << ", starting from " << start_text;
  }
}

}  // namespace
}  // namespace wq
