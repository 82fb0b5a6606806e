/*
 * Checks that draws are repeatable from a seed, separate for each named stream, evenly spread, and
 * replaceable by scripted values. The other tests lean on this: they script a loot stream and
 * expect the rest to be unaffected.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/random.h"

namespace wq::engine {
namespace {

// Collects `count` draws from one stream, each in the range 0 to n - 1. Calling it again on the
// same Random goes on where the stream stopped.
std::vector<int> draws(Random& r, std::string_view stream, int n, int count) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(r.random_int(stream, n));
  return out;
}

TEST(EngineRandom, SameSeedReplaysTheSameDraws) {
  Random a(42);
  Random b(42);
  Random c(43);
  EXPECT_EQ(draws(a, "hit", 100, 50), draws(b, "hit", 100, 50));
  EXPECT_NE(draws(a, "hit", 100, 50), draws(c, "hit", 100, 50));
}

TEST(EngineRandom, KnownValuesPinTheGeneratorAcrossStandardLibraries) {
  Random r(1);
  EXPECT_EQ(draws(r, "hit", 100, 8), (std::vector<int>{16, 26, 60, 8, 44, 15, 33, 46}));
}

TEST(EngineRandom, StreamsDoNotShiftEachOther) {
  Random a(5);
  Random b(5);
  const auto plain = draws(a, "loot", 22, 20);
  // The result is dropped on purpose; the draws just advance the "hit" stream.
  draws(b, "hit", 100, 7);  // another routine drawing in between
  EXPECT_EQ(draws(b, "loot", 22, 20), plain);
}

TEST(EngineRandom, DrawsAreUniformInRange) {
  Random r(9);
  std::array<int, 7> counts{};
  for (int i = 0; i < 70000; ++i) {
    const int v = r.random_int("chest", 7);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 7);
    ++counts[static_cast<std::size_t>(v)];
  }
  // 70000 draws over 7 values give 10000 each on average.
  for (int c : counts) EXPECT_NEAR(c, 10000, 500);
  EXPECT_EQ(r.random_int("chest", 0), 0);
  EXPECT_EQ(r.random_int("chest", 1), 0);
}

TEST(EngineRandom, ScriptedValuesComeFirstAndOnlyOnTheirStream) {
  Random r(3);
  Random plain(3);
  r.script("hit", {99, 0, 50});
  EXPECT_EQ(draws(r, "miss", 100, 3), draws(plain, "miss", 100, 3));
  EXPECT_EQ(draws(r, "hit", 100, 3), (std::vector<int>{99, 0, 50}));
  EXPECT_EQ(r.scripted_left("hit"), 0U);
  // Scripted values do not use up generator draws, so the stream now starts where an unscripted
  // one would.
  EXPECT_EQ(draws(r, "hit", 100, 4), draws(plain, "hit", 100, 4));
}

TEST(EngineRandom, ScriptedValueOutOfRangeFallsBackToTheGenerator) {
  Random r(3);
  Random plain(3);
  // With n = 7 the valid values are 0 to 6.
  r.script("chest", {7});
  EXPECT_EQ(r.random_int("chest", 7), plain.random_int("chest", 7));
}

}  // namespace
}  // namespace wq::engine
