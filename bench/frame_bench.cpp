#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/storage.h"
#include "scenes/game_run.h"

namespace {

std::filesystem::path fresh_folder(const char* name) {
  auto dir = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// A frame of a booted game on a real data folder: the per-frame save finds
// the bytes unchanged and skips the write.
void BM_HeadlessFrameWithSave(benchmark::State& state) {
  wq::scenes::GameRun run(std::make_unique<wq::engine::DirStorage>(fresh_folder("wq-bench-frame")), 1);
  run.start();
  run.frame();
  for (auto _ : state) run.frame();
}
BENCHMARK(BM_HeadlessFrameWithSave);

// A save whose bytes change every time: the atomic write with its sync.
void BM_SaveWriteThatChangesTheBytes(benchmark::State& state) {
  wq::scenes::GameRun run(std::make_unique<wq::engine::DirStorage>(fresh_folder("wq-bench-save")), 1);
  run.start();
  run.frame();
  for (auto _ : state) {
    ++run.load.money;
    run.load.SaveGame();
  }
}
BENCHMARK(BM_SaveWriteThatChangesTheBytes);

}  // namespace

BENCHMARK_MAIN();
