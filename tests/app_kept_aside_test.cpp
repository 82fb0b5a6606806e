#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/kept_aside_notice.h"
#include "engine/storage.h"
#include "scenes/game_run.h"
#include "state/load.h"

namespace wq::app {
namespace {

// The window asks after every frame; the box comes once, the frame after the file was kept, whether boot
// kept it (unreadable) or the main scene did (ids it could not restore).
TEST(KeptAsideNotice, TellsOnceTheFrameAfterTheSaveWasKeptAside) {
  struct Case {
    const char* save;
    const char* says;  // none: nothing is told
  };
  const Case cases[] = {
      {"{\"money\":", "kept as memory/WQ7716.json.bad, starting a new game"},
      {R"({"tutorial":10,"lang":"eng","item":["bogus"]})", "kept as it was in memory/WQ7716.json.bad"},
      {R"({"tutorial":10,"lang":"eng"})", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.save);
    auto storage = std::make_unique<engine::MemoryStorage>();
    storage->files[std::string(state::kSaveFileName)] = c.save;
    scenes::GameRun run(std::move(storage), 1);
    ASSERT_TRUE(run.start());
    KeptAsideNotice notice;
    std::vector<int> told_on;
    std::string told;
    int kept_on = -1;
    for (int frame = 0; frame < 10; ++frame) {
      run.frame();
      if (kept_on < 0 && !run.load.file.kept_aside().empty()) kept_on = frame;
      if (const auto text = notice.due(run.load.file)) {
        told_on.push_back(frame);
        told = *text;
      }
    }
    if (c.says == nullptr) {
      EXPECT_EQ(told_on, std::vector<int>{});
      continue;
    }
    ASSERT_GE(kept_on, 0);
    EXPECT_EQ(told_on, std::vector<int>{kept_on + 1});
    EXPECT_NE(told.find(c.says), std::string::npos) << told;
  }
}

}  // namespace
}  // namespace wq::app
