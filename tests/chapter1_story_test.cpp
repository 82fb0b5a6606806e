#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chapter1_fixture.h"
#include "code_points.h"

namespace wq::story::chapter1::testing {
namespace {

struct Label {
  char role;
  const char* rus;
  const char* latin[3];  // eng, portu, spa
};
constexpr Label kLabels[] = {
    {'H', "Варо Тео-Ранн", {"Varo Teo-Rann", "Varo Teo-Rann", "Varo Teo-Rann"}},
    {'S', "Солдат", {"Soldier", "Soldado", "Soldado"}},
    {'D', "Охотник D-ранга", {"Hunter D-rank", "Caçador rank D", "Cazador rango D"}},
};
const char* const kLangs[] = {"rus", "eng", "portu", "spa"};

std::string label(char role, int lang) {
  for (const Label& l : kLabels) {
    if (l.role == role) return lang == 0 ? l.rus : l.latin[lang - 1];
  }
  return "?";
}

using wq::testing::code_points;

// Each panel's speakers in line order and where its hand-over leads.
struct PanelCase {
  int panel;
  const char* speakers;
  engine::Vec2 leads_to;
};
constexpr PanelCase kPanels[] = {
    {0, "HH", {6000, -10000}},
    {1, "HHHH", {8000, -10000}},
    {2, "HHH", {14000, -10000}},
    {3, "HHHHH", {18000, -10000}},
    {4, "HHHH", {22000, -10000}},
    {5, "HHHHHH", {30000, -10000}},
    {6, "HHH", {0, -17000}},
    {7, "HHHHH", {36000, -10000}},
    {8, "HHHHH", {44000, -10000}},
    {9, "HHHH", {48000, -10000}},
    {11, "HHHH", {-2000, -15000}},
    {13, "HHH", {0, -23000}},
    {14, "SSSHHSHSH", {66000, -10000}},
    {15, "HHHH", {68000, -10000}},
    {16, "HHHHH", {70000, -10000}},
    {17, "HHHHH", {72000, -10000}},
    {18, "HHHH", {-2000, -17000}},
    {19, "DDDD", {0, -31000}},
    {21, "HH", {0, -31000}},
    {20, "H", {64000, -10000}},
};

// Every panel in every language: its count of lines, their speakers, real lines of at most 160
// characters on one line each, all different, and its hand-over.
TEST(Chapter1Story, EveryPanelTellsItsLinesInFourLanguages) {
  for (int lang = 0; lang < 4; ++lang) {
    ChapterGame game(gate_save(kLangs[lang]));
    std::vector<std::string> seen;
    const auto read = [&](int panel, char role) {
      EXPECT_EQ(game.camera(), (std::vector<float>{0, -10000.0F - 1000.0F * static_cast<float>(panel)}));
      EXPECT_EQ(game.speaker(), label(role, lang));
      const std::string line = game.line();
      EXPECT_FALSE(line.empty());
      EXPECT_LE(code_points(line), 160u) << line;
      EXPECT_EQ(line.find('\n'), std::string::npos) << line;
      EXPECT_EQ(std::count(seen.begin(), seen.end(), line), 0) << line;
      seen.push_back(line);
    };
    bool first_shown = false;  // by the hand-over of the panel before
    for (const PanelCase& c : kPanels) {
      SCOPED_TRACE(std::string(kLangs[lang]) + " panel " + std::to_string(c.panel));
      const std::string routine = "Story" + std::to_string(c.panel);
      for (const char* s = c.speakers; *s != '\0'; ++s) {
        if (s != c.speakers || !first_shown) game.call(routine);
        read(c.panel, *s);
      }
      game.call(routine);
      EXPECT_EQ(game.camera(), (std::vector<float>{c.leads_to.x, c.leads_to.y}));
      first_shown = c.panel == 6 || c.panel == 19;
    }
    // The panel with a page in its middle: three lines, the page, then two more and its own page.
    for (int i = 0; i < 3; ++i) {
      game.call("Story10");
      read(10, 'H');
    }
    game.call("Story10");
    EXPECT_EQ(game.camera(), (std::vector<float>{52000, -10000}));
    EXPECT_EQ(game.chapter().next(), 4);
    for (int i = 0; i < 2; ++i) {
      game.call("Story10");
      read(10, 'H');
    }
    game.call("Story10");
    EXPECT_EQ(game.camera(), (std::vector<float>{54000, -10000}));
    EXPECT_EQ(game.chapter().next(), 0);
    EXPECT_EQ(seen.size(), 87u);
  }
}

}  // namespace
}  // namespace wq::story::chapter1::testing
