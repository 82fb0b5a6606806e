/*
 * Checks the prologue's script as plain data, with no game booted. One test walks the panels in
 * order, joins the speaker codes of each into a string and compares it with that panel's row in
 * kSpeakers, testing the four translations of each line on the way. The other makes sure that a
 * code used by a line has a label. Adding or removing a line means changing its panel's row and
 * the total as well.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "code_points.h"
#include "story/prologue/intro.h"
#include "story/prologue/screens.h"

namespace wq::prologue {
namespace {

// Who speaks each line of each panel, in order.
constexpr std::string_view kSpeakers[kPanels] = {
    "HHHHHHHH",
    "MM",
    "VVMVM",
    "MM",
    "VVMVVVVM",
    "EEHHE",
    "EHEHEHEHHEHE",
    "LLLLL",
    "VVMM",
    "HLH",
    "EEHEEE",
    "LLLLLLLL",
    "ELLL",
    "HHHHH",
    "L",
    "HEHE",
    "HE",
    "EEEHHH",
    "LL",
    "VM",
    "LLLL",
    "H",
    "EEEEHHE",
    "VLLLLLLV",
    "UUUUU",
    "HHHHHHHHHHH",
    "LHLLHLHHLLLHLLLLHH",
    "UUUUU",
    "HLHHLHHHHHHHLLHH",
    "HHH",
    "VM",
    "LHHHHHL",
    "HH",
    "MVV",
    "HH",
    "LH",
    "HHHH",
    "UUU",
    "UUU",
    "HH",
    "HHHHHHHHHH",
    "HHHH",
    "EHEE",
    "LVLVLVVL",
    "LHL",
    "HHHHLH",
    "VVVVVLVV",
    "HHHHH",
    "LL",
    "L",
    "HHHHH",
    "HLLHLHHHHH",
    "HHH",
    "LVLVVVL",
    "HUU",
    "VLLLVHHHHHHHHH",
    "UUH",
    "HHHHH",
    "VVVVVVVVVVVVVVH",
    "HHHH",
    "LLLLLL",
    "EEEE",
    "LL",
    "HLHHL",
    "EEL",
    "HH",
    "HH",
    "HHHHHHHHHH",
    "HHHH",
    "OHOO",
    "HOHHHOOOOOOOOHHHOOOO",
    "HOOOOOOOO",
    "OOOHOO",
    "HHH",
    "HHH",
    "HH",
    "HH",
};

using wq::testing::code_points;

// Looks at the two ends only: "(a) b" is no thought, while "(a) b (c)" counts as one. Empty text
// gives false.
bool thought(std::string_view text) { return text.starts_with('(') && text.ends_with(')'); }

// Every panel's lines: the speakers in order, four languages that say something, one line each, and a
// thought in every language or in none.
TEST(PrologueLines, EveryPanelHasItsSpeakersAndAWrittenLineInEachLanguage) {
  const auto all = panels();
  // Stops the test on a mismatch, because the loop below indexes the panels up to kPanels.
  ASSERT_EQ(all.size(), static_cast<std::size_t>(kPanels));
  std::size_t total = 0;
  // One set per language, so a text may be the same in two languages but may not occur twice in
  // one.
  std::set<std::string_view> seen[4];
  for (int n = 0; n < kPanels; ++n) {
    std::string speakers;
    for (const story::Line& line : all[static_cast<std::size_t>(n)].lines) {
      speakers += line.speaker;
      const std::string_view texts[] = {line.text.rus, line.text.eng, line.text.portu, line.text.spa};
      for (std::size_t lang = 0; lang < 4; ++lang) {
        const std::string_view t = texts[lang];
        EXPECT_FALSE(t.empty()) << "panel " << n << " lang " << lang;
        // The limit counts characters, not bytes: 160 Cyrillic letters take 320 bytes in UTF-8 and
        // still pass.
        EXPECT_LE(code_points(t), 160U) << t;
        EXPECT_EQ(t.find('\n'), std::string_view::npos) << t;
        EXPECT_EQ(thought(t), thought(line.text.eng)) << "panel " << n << ": " << t;
        EXPECT_TRUE(seen[lang].insert(t).second) << "written twice: " << t;
      }
    }
    EXPECT_EQ(speakers, kSpeakers[n]) << "panel " << n;
    total += speakers.size();
  }
  EXPECT_EQ(total, 409U);
}

TEST(PrologueLines, EverySpeakerCodeHasALabel) {
  std::set<char> labelled;
  for (const story::Speaker& s : speakers()) labelled.insert(s.code);
  for (const story::Panel& p : panels()) {
    for (const story::Line& line : p.lines) EXPECT_TRUE(labelled.count(line.speaker)) << line.speaker;
  }
}

}  // namespace
}  // namespace wq::prologue
