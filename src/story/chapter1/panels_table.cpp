/*
 * Joins each panel's lines with the event and successor listed here into one book, built on the
 * first request and reused afterwards.
 */
#include <array>

#include "story/chapter1/lines.h"
#include "story/chapter1/panels.h"

namespace wq::story::chapter1 {
namespace {

// What follows each panel; the shortfall panel has a step of its own.
struct Order {
  int event_step;
  std::string_view event;
  std::string_view successor;
};

// A row's position is its panel number, so row 10 has event step 3 with "Insert25", then
// "Insert26". Surplus rows fail to compile, but missing ones become zeroed entries at the end.
// Chapter1::Story12 calls Event(6) itself, so changing the successor in row 12 needs a matching
// change there.
constexpr Order kOrder[kStoryPanels] = {
    {kNone, {}, "Insert2"},      {kNone, {}, "Insert3"},        {kNone, {}, "Insert6"},
    {kNone, {}, "Insert8"},      {kNone, {}, "Insert10"},       {kNone, {}, "Insert14"},
    {kNone, {}, "Story7"},       {kNone, {}, "Insert17"},       {kNone, {}, "Insert21"},
    {kNone, {}, "Insert23"},     {3, "Insert25", "Insert26"},   {kNone, {}, "Event5"},
    {kNone, {}, "Event6"},       {kNone, {}, "Story13_reward"}, {kNone, {}, "Insert32"},
    {kNone, {}, "Insert33"},     {kNone, {}, "Insert34"},       {kNone, {}, "Insert35"},
    {kNone, {}, "Event7"},       {kNone, {}, "Story21"},        {kNone, {}, "Insert31"},
    {kNone, {}, "Story21_exit"},
};

std::array<Panel, kStoryPanels> make_panels() {
  std::array<Panel, kStoryPanels> panels;
  for (int n = 0; n < kStoryPanels; ++n) {
    const Order& o = kOrder[n];
    panels[static_cast<std::size_t>(n)] = {story_lines(n), o.event_step, o.event, o.successor, kNone, kNone};
  }
  return panels;
}

}  // namespace

PanelBook panel_book() {
  static const std::array<Panel, kStoryPanels> kPanels = make_panels();
  return {kPanels, speakers(), {{0, -10000}, {0, -1000}, "Story"}, nullptr};
}

}  // namespace wq::story::chapter1
