#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/storage.h"
#include "inventory/inventory.h"
#include "scenarios.h"
#include "scenes/game_run.h"
#include "shop/shop.h"
#include "state/save.h"

namespace {

// A game booted onto the main scene with this many coins.
std::unique_ptr<wq::scenes::GameRun> main_scene_game(const char* folder, int money) {
  const auto dir = wq::bench::fresh_folder(folder);
  wq::state::Save save;
  save.tutorial = 10;
  save.lang = "eng";
  save.money = money;
  wq::engine::DirStorage(dir).write_atomic(wq::state::kSaveFileName, wq::state::to_json(save));
  auto run = std::make_unique<wq::scenes::GameRun>(std::make_unique<wq::engine::DirStorage>(dir), 1);
  run->start();
  run->frame();
  run->frame();
  return run;
}

// A scene-2 frame while the shop is open and nothing changes.
void BM_MainSceneFrameWithTheShopOpen(benchmark::State& state) {
  auto run = main_scene_game("wq-bench-shop-frame", 0);
  run->engine.scene()->call_handler("Shop.Handler_OpenShop");
  run->frame();
  for (auto _ : state) run->frame();
}
BENCHMARK(BM_MainSceneFrameWithTheShopOpen);

// A goods press and its purchase: the card built, paid, the item added and the bag laid out again. The
// item is taken out again, and the frame run, outside the timing.
void BM_GoodsPressAndPurchase(benchmark::State& state) {
  auto run = main_scene_game("wq-bench-shop-buy", 1'000'000'000);
  wq::engine::Scene& scene = *run->engine.scene();
  auto& bag = *scene.controller<wq::inventory::Inventory>();
  for (auto _ : state) {
    scene.call_handler("Shop.Item0");
    scene.press(*scene.overlay().find_path("item_i/item_b"));
    state.PauseTiming();
    bag.take_out_of_bag(bag.bag_cells().front(), "sword00");
    bag.Sort();
    run->load.money = 1'000'000'000;
    run->frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GoodsPressAndPurchase);

}  // namespace
