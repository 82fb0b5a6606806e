/*
 * Covers the status screen and its coin market: captions by language, the offer to reset stats,
 * and purchases from the button to the credited coins. A purchase goes from BuyConsumable to the
 * simulated store, which answers during a later frame, and the coins are then added to the record.
 * Tests therefore run one frame first so that the store can start, and another after a buy before
 * they look at the money. The outcome is read from the record, the run's log and, in places, the
 * saved file or the scripted driver's output.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "hub/purchase_manager.h"
#include "hub_fixture.h"
#include "scripted_play.h"

namespace wq::hub {
namespace {

using testing::english;
using testing::HubGame;

// The controller belongs to the scene, so the reference is good only while that scene is loaded.
PurchaseManager& manager(HubGame& hub) { return *hub.scene().controller<PurchaseManager>(); }

TEST(HubMarket, StatusScreenCaptionsInEachLanguage) {
  const struct {
    const char* lang;
    std::vector<std::string> stats;
    const char* coins;
    const char* price;
  } cases[] = {
      {"rus",
       {"Сила", "Ловкость", "Интеллект", "Выносливость", "Свободные очки"},
       "Монеты",
       "Купить за 1.99$"},
      {"eng", {"Strength", "Agility", "Intellect", "Stamina", "Free points"}, "Coins", "Buy for 1.99$"},
      {"portu",
       {"Força", "Destreza", "Inteligência", "Resistência", "Pontos grátis"},
       "Moedas",
       "Compre por 1.99$"},
      {"spa",
       {"Fuerza", "Agilidad", "Inteligencia", "Resistencia", "Puntos gratis"},
       "Monedas",
       "Comprar por 1.99$"},
  };
  // The captions are written when Invent opens the screen, so no frame is needed before they are
  // read.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lang);
    state::Save save;
    save.lang = c.lang;
    HubGame hub(save);
    const Wiring& w = hub.game().wiring();
    hub.call("Invent");
    std::vector<std::string> stats;
    for (engine::Node* label : w.text_stats) stats.push_back(HubGame::text(label));
    EXPECT_EQ(stats, c.stats);
    EXPECT_EQ(HubGame::text(w.text_info[1]), c.coins);
    EXPECT_EQ(HubGame::text(w.text_merch[8]), c.price);
    EXPECT_NE(HubGame::text(w.text_info[2]), "");  // the shop's button
  }
  // Another code moves the camera and leaves the captions as they were.
  HubGame hub(english());
  // The first visit fills in the English captions. The trip to the map moves the camera away, so
  // the check on its position shows that the second visit really moved it.
  hub.call("Invent");
  hub.load().lang = "xx";
  hub.call("Map0");
  hub.call("Invent");
  EXPECT_EQ(hub.camera(), (engine::Vec2{-6000, 0}));
  EXPECT_EQ(HubGame::text(hub.game().wiring().text_info[1]), "Coins");
}

TEST(HubMarket, TheResetIsOfferedOnlyWithoutWornGear) {
  const struct {
    std::vector<std::string> worn;
    bool offered;
  } cases[] = {{{}, true}, {{"shield00"}, true}, {{"helmet00"}, false}, {{"sword00"}, false}};
  // Worn gear as such does not block the reset: with shield00 it is still offered, with helmet00
  // or sword00 it is not. The window opens in both cases and ad_type becomes "stats" even when the
  // reset is refused; what changes is the second object and the text.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.worn.empty() ? "bare" : c.worn[0]);
    state::Save save = english();
    save.equip = c.worn;
    HubGame hub(save);
    const Wiring& w = hub.game().wiring();
    hub.call("Invent");
    hub.call("Reset_stats");
    EXPECT_EQ(hub.load().ad_type, "stats");
    EXPECT_TRUE(w.object_reset[0]->active());
    EXPECT_EQ(w.object_reset[1]->active(), c.offered);
    EXPECT_EQ(HubGame::text(w.text_reset[1]),
              c.offered
                  ? " [The system will help the player's development] \n\n The player can reset stats \n for "
                    "watching ads."
                  : " Unable to reset player stat points. \n\n The player must remove all equipment.");
    // A press needs a visible button in view, which the earlier Invent and Reset_stats calls
    // provide.
    ASSERT_TRUE(hub.press(hub.scene().canvas().find_path("status_screen/reset/Handler_CloseReset")));
    EXPECT_FALSE(w.object_reset[0]->active());
  }
}

TEST(HubMarket, BuyingACoinPackCreditsItOnceAndClosesTheMarket) {
  state::Save save = english();
  save.money = 100;
  HubGame hub(save);
  const Wiring& w = hub.game().wiring();
  hub.frames(1);  // the store starts up
  EXPECT_TRUE(hub.run->log.contains("OnInitialized: PASS"));
  hub.call("Invent");
  hub.call("Handler_OpenMarket");
  EXPECT_EQ(hub.load().ad_type, "money");
  EXPECT_TRUE(w.object_market[0]->active());
  EXPECT_EQ(HubGame::text(w.text_merch[8]), "Buy for 1.99$");
  // Button 1 stands for money20000, so the 100 coins in the save become 20100.
  ASSERT_TRUE(hub.press(hub.scene().canvas().find_path("status_screen/market/BuyConsumable1")));
  EXPECT_EQ(hub.load().money, 100);  // the store answers at the frame's service point
  hub.frames(60);
  EXPECT_EQ(hub.load().money, 20100);
  EXPECT_FALSE(w.object_market[0]->active());
  EXPECT_TRUE(hub.run->log.contains("Purchasing product asychronously: 'money20000'"));
  EXPECT_TRUE(hub.run->log.contains("money20000 Buyed!"));
  // The new sum must also have reached the save file, not just the record in memory.
  EXPECT_NE(hub.file().find("\"money\":20100"), std::string::npos);
  // A consumable answered complete is used up.
  EXPECT_FALSE(manager(hub).CheckBuyState("money20000"));
}

TEST(HubMarket, ACancelledPurchasePaysNothingAndLeavesTheMarketOpen) {
  state::Save save;
  save.tutorial = 10;
  save.lang = "eng";
  save.money = 100;
  // The script prints two answers, state first and then screen, and the checks below index them in
  // that order.
  const auto p = wq::testing::play(save,
                                   "frames 1\nstore cancel\npress City\npress Handler_OpenMarket\n"
                                   "press BuyConsumable0\nseconds 1\nstate\nscreen\n");
  ASSERT_EQ(p.status, 0) << p.err;
  EXPECT_EQ(p.lines[0]["money"], 100);
  bool market_open = false;
  // The screen answer lists the buttons on show, so finding the pack's button there means the
  // market is still open.
  for (const auto& b : p.lines[1]["buttons"]) market_open = market_open || b["name"] == "BuyConsumable0";
  EXPECT_TRUE(market_open);

  // The same refusal is repeated on the fixture, where the store's log line can be read.
  HubGame hub(save);
  hub.run->store.cancel = true;
  hub.frames(1);
  hub.call("BuyConsumable0");
  hub.frames(1);
  EXPECT_EQ(hub.load().money, 100);
  EXPECT_TRUE(hub.run->log.contains(
      "OnPurchaseFailed: FAIL. Product: 'money8000', PurchaseFailureReason: Cancelled"));
}

TEST(HubMarket, EveryPaidPackIsCreditedWhateverTheLastRequest) {
  state::Save save = english();
  HubGame hub(save);
  // Paid in an earlier run and never completed: handed over at start-up, before any request.
  hub.run->store.leave_unfinished("money50000");
  hub.call("Map0");
  // The scene was already started when the unfinished purchase was added, so the manager is
  // started again by hand to have it delivered.
  hub.scene().controller<PurchaseManager>()->start();  // a second start-up hands it over
  hub.frames(1);
  EXPECT_EQ(hub.load().money, 50000);
  EXPECT_TRUE(hub.run->log.contains("money50000 Buyed!"));
  // Two buys before the first returns: both packs are paid.
  hub.call("BuyConsumable0");
  hub.call("BuyConsumable2");
  hub.frames(1);
  // Each pack is credited by the product the store returns. Paying by the latest request instead
  // would count 50000 twice for these two buys and end at 150000, not 108000.
  EXPECT_EQ(hub.load().money, 50000 + 8000 + 50000);
  EXPECT_TRUE(hub.run->log.contains("money8000 Buyed!"));
}

TEST(HubMarket, TheStoresRefusalsAreLoggedAndPayNothing) {
  const struct {
    const char* name;
    void (*setup)(services::SimulatedStore&);
    int index;
    std::vector<std::string> lines;
  } cases[] = {
      {"failed start-up",
       [](services::SimulatedStore& s) {
         s.fail_start = services::InitializationFailureReason::PurchasingUnavailable;
       },
       0,
       {"OnInitializeFailed InitializationFailureReason:PurchasingUnavailable"}},
      {"missing product",
       [](services::SimulatedStore& s) { s.missing.insert("money8000"); },
       0,
       {"BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase"}},
      {"unavailable product",
       [](services::SimulatedStore& s) { s.unavailable.insert("money8000"); },
       0,
       {"BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase",
        "OnPurchaseFailed: FAIL. Product: 'money8000', PurchaseFailureReason: Unavailable"}},
      {"index outside the list",
       [](services::SimulatedStore&) {},
       3,
       {"BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    state::Save save = english();
    save.money = 7;
    save.tutorial = 10;
    // The run is built by hand because the store has to be set up before start(), while HubGame
    // hands over a game that is already running.
    auto storage = std::make_unique<engine::MemoryStorage>();
    storage->files[std::string(state::kSaveFileName)] = state::to_json(save);
    scenes::GameRun run(std::move(storage), 1);
    c.setup(run.store);
    ASSERT_TRUE(run.start());
    run.frame();
    run.frame();  // the store's start-up answers
    run.engine.scene()->controller<PurchaseManager>()->BuyConsumable(c.index);
    run.frame();
    EXPECT_EQ(run.load.money, 7);
    for (const std::string& line : c.lines) EXPECT_TRUE(run.log.contains(line)) << line;
    // No row gets as far as the request itself, so this line must be absent in all of them. The
    // starting 7 coins would reveal both a payment and a wiped balance.
    EXPECT_FALSE(run.log.contains("Purchasing product asychronously"));
  }
}

TEST(HubMarket, AnUnknownPurchaseIsCompletedAndPaysNothing) {
  HubGame hub(english());
  hub.frames(1);
  services::PurchaseEvent unknown;
  unknown.product.definition.id = "money999";
  unknown.product.receipt = "r";
  unknown.product.store_specific_id = "money999";
  // The handler is called directly with a product outside the manager's list. It answers complete,
  // not pending, although nothing is paid.
  const services::ProcessingResult answer = manager(hub).ProcessPurchase(unknown);
  EXPECT_EQ(answer, services::ProcessingResult::complete);
  EXPECT_TRUE(hub.run->log.contains("ProcessPurchase: FAIL. Unrecognized product: 'money999'"));
  EXPECT_EQ(hub.load().money, 0);
}

TEST(HubMarket, CoinsSaturateAndTheDeveloperShortcutAddsExperience) {
  state::Save save = english();
  // Only 10 coins fit below the int32_t limit, so adding 50000 has to stop at the maximum and not
  // wrap to a negative sum.
  save.money = std::numeric_limits<int32_t>::max() - 10;
  HubGame hub(save);
  hub.frames(1);
  hub.call("BuyConsumable2");
  hub.frames(1);
  EXPECT_EQ(hub.load().money, std::numeric_limits<int32_t>::max());

  // The shortcut adds 100 points, exactly the need of level 1, and leaves the level itself to the
  // next frame's check.
  hub.call("Develop_lvl_up");
  EXPECT_EQ(hub.load().curExp, 100);
  hub.frames(1);
  EXPECT_EQ(hub.load().lvl, 2);
}

TEST(HubMarket, TheTownsSubscriptionEndsWithItsScene) {
  HubGame hub(english());
  EXPECT_FALSE(hub.run->purchases.OnPurchaseConsumable.empty());
  // The purchase event belongs to the run and outlives the town scene. A subscription left behind
  // would still point at a controller that went away with its scene.
  hub.run->engine.load_scene(1);
  hub.frames(1);
  EXPECT_TRUE(hub.run->purchases.OnPurchaseConsumable.empty());
}

}  // namespace
}  // namespace wq::hub
