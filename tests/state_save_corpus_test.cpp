#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/boot_keeps_the_file.h"
#include "fuzz/save_round_trip.h"
#include "state/save.h"
#include "temp_dir.h"

namespace wq::state {
namespace {

// The fuzzer's seeds hold here too, in every build: the good ones are whole
// records, the broken ones are refused or repaired, all of them round-trip, and
// booting each keeps the file or a whole copy of it.
TEST(StateSaveCorpus, EverySeedRoundTripsAndMeansWhatItsNameSays) {
  const auto dir = std::filesystem::path(WQ_TEST_DIR) / ".." / "fuzz" / "corpus";
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    const std::string text = wq::testing::read_file(entry.path());
    EXPECT_TRUE(fuzz::save_round_trips(text)) << name;
    EXPECT_TRUE(fuzz::boot_keeps_the_file(text)) << name;
    std::vector<std::string> notes;
    const auto save = parse_save(text, &notes);
    if (name.starts_with("broken_")) {
      EXPECT_FALSE(save && notes.empty()) << name;
    } else {
      EXPECT_TRUE(save && notes.empty()) << name;
      if (save) {
        EXPECT_EQ(to_json(*save), text) << name;
      }
    }
    ++seeds;
  }
  EXPECT_GE(seeds, 4);  // an empty or moved folder would pass unseen
}

}  // namespace
}  // namespace wq::state
