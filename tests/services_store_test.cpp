/*
 * Runs the simulated store against a listener that writes down each call it gets. Requests to the
 * store are queued, and the listener hears of them when the event queue delivers, so the tests
 * compare its list before and after `deliver`. Together they follow a purchase from request to
 * receipt, through refusals, and through a restart while it is still pending.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events.h"
#include "services/store_simulated.h"

namespace wq::services {
namespace {

// Writes down what the store tells it, and answers as told.
struct Listener final : StoreListener {
  void OnInitialized(StoreController& c, ExtensionProvider&) override {
    heard.push_back("ready");
    controller = &c;
  }
  void OnInitializeFailed(InitializationFailureReason r) override {
    heard.push_back("failed " + std::string(reason_name(r)));
  }
  void OnInitializeFailed(InitializationFailureReason r, std::string_view m) override {
    heard.push_back("failed " + std::string(reason_name(r)) + " " + std::string(m));
  }
  ProcessingResult ProcessPurchase(const PurchaseEvent& e) override {
    // The receipt is read during the call because a consumable no longer has it once the purchase
    // is completed.
    heard.push_back("paid " + e.product.definition.id + " " + e.product.receipt);
    return answer;
  }
  void OnPurchaseFailed(const Product& p, PurchaseFailureReason r) override {
    heard.push_back("refused " + p.definition.id + " " + std::string(reason_name(r)));
  }
  std::vector<std::string> heard;
  StoreController* controller = nullptr;
  // Read when a purchase is delivered, so a test may set it at any time before that.
  ProcessingResult answer = ProcessingResult::complete;
};

// One product of each kind, since the two differ in whether the receipt stays after completion.
const std::vector<ProductDefinition> kProducts = {{"coins", ProductType::consumable},
                                                  {"no_ads", ProductType::non_consumable}};

TEST(SimulatedStore, AnswersAtTheServicePointAndKeepsOnlyLastingReceipts) {
  engine::EventQueue events;
  SimulatedStore store(events);
  Listener listener;
  store.initialize(listener, kProducts);
  EXPECT_TRUE(listener.heard.empty());
  events.deliver();
  ASSERT_EQ(listener.heard, std::vector<std::string>{"ready"});
  const Product* coins = store.product("coins");
  ASSERT_NE(coins, nullptr);
  EXPECT_EQ(coins->store_specific_id, "coins");
  EXPECT_EQ(store.product("other"), nullptr);

  store.initiate_purchase("coins");
  store.initiate_purchase("no_ads");
  // Still just "ready": both purchases wait in the queue.
  EXPECT_EQ(listener.heard.size(), 1U);
  events.deliver();
  EXPECT_EQ(listener.heard,
            (std::vector<std::string>{"ready", "paid coins receipt:coins", "paid no_ads receipt:no_ads"}));
  // Both purchases were completed, yet the consumable's receipt is gone and the lasting product
  // keeps its own.
  EXPECT_FALSE(store.product("coins")->has_receipt());
  EXPECT_TRUE(store.product("no_ads")->has_receipt());
}

TEST(SimulatedStore, FailuresAndPurchasesLeftPending) {
  engine::EventQueue events;
  SimulatedStore store(events);
  Listener listener;
  store.fail_start = InitializationFailureReason::NoProductsAvailable;
  // With a message set, the listener hears the overload that carries it, and not the plain one as
  // well.
  store.fail_message = "offline";
  store.initialize(listener, kProducts);
  events.deliver();
  EXPECT_EQ(listener.heard, std::vector<std::string>{"failed NoProductsAvailable offline"});
  EXPECT_FALSE(store.initialized());

  store.fail_start.reset();
  store.unavailable.insert("no_ads");
  store.initialize(listener, kProducts);
  events.deliver();
  // `cancel` counts at the moment of the request: it is off again before delivery, and the first
  // purchase is still refused.
  store.cancel = true;
  store.initiate_purchase("coins");
  store.cancel = false;
  store.initiate_purchase("no_ads");
  // Affects just the last purchase, because the two refused ones never reach `ProcessPurchase`.
  listener.answer = ProcessingResult::pending;
  store.initiate_purchase("coins");
  events.deliver();
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"failed NoProductsAvailable offline", "ready",
                                                      "refused coins Cancelled", "refused no_ads Unavailable",
                                                      "paid coins receipt:coins"}));
  // A purchase not completed comes again at the next start-up, also to a new listener.
  Listener next;
  store.detach(listener);
  store.initialize(next, kProducts);
  events.deliver();
  EXPECT_EQ(next.heard, (std::vector<std::string>{"ready", "paid coins receipt:coins"}));
  // The new listener answered `complete`, so the pending purchase is settled at last and its
  // receipt is dropped.
  EXPECT_FALSE(store.product("coins")->has_receipt());
}

}  // namespace
}  // namespace wq::services
