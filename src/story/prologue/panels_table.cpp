/*
 * Joins a fixed table of the prologue's panels with their text lines to make the list of story
 * panels. build() merges the two by panel number, and panels() keeps the result and hands out a
 * view of it. Position is the key: a row, its lines and the finished panel share one index, so
 * inserting or removing a row shifts every panel after it against its lines.
 */
#include <array>
#include <vector>

#include "story/prologue/screens.h"

namespace wq::prologue {
namespace {

using story::kNone;

// What each panel does beside its lines: event step and event, hand-over, checkpoint, offer-button row.
struct Row {
  // Set together with the event, in rows 13, 40, 45 and 70; row 13 pairs step 3 with Event2.
  // Elsewhere the step is kNone and the event is empty.
  int event_step;
  std::string_view event;
  // A name in text form, so the compiler does not catch a misspelling. It is empty in rows 73 to
  // 75 alone, the same three rows that set an offer.
  std::string_view successor;
  // Runs from 1 to 10 in panel order, each number used once. Row 73 holds 9, which has to stay
  // equal to kRewardCheckpoint in screens.h.
  int checkpoint;
  int offer;
};

// The size is fixed at 77. One row too many does not compile, but a missing row would be filled
// with zeros instead of kNone, and 0 is a real offer, as row 73 shows.
constexpr std::array<Row, 77> kRows{{
    /*  0 */ {kNone, {}, "Map0", kNone, kNone},
    /*  1 */ {kNone, {}, "Intro2", kNone, kNone},
    /*  2 */ {kNone, {}, "Insert1", kNone, kNone},
    /*  3 */ {kNone, {}, "Intro4", kNone, kNone},
    /*  4 */ {kNone, {}, "Map0", kNone, kNone},
    /*  5 */ {kNone, {}, "Intro6", kNone, kNone},
    /*  6 */ {kNone, {}, "Map0", kNone, kNone},
    /*  7 */ {kNone, {}, "Intro8", 1, kNone},
    /*  8 */ {kNone, {}, "Intro9", kNone, kNone},
    /*  9 */ {kNone, {}, "Event0", kNone, kNone},
    /* 10 */ {kNone, {}, "Insert5", 2, kNone},
    /* 11 */ {kNone, {}, "Intro12", kNone, kNone},
    /* 12 */ {kNone, {}, "Intro13", kNone, kNone},
    /* 13 */ {3, "Event2", "Intro14", kNone, kNone},
    /* 14 */ {kNone, {}, "Insert6", kNone, kNone},
    /* 15 */ {kNone, {}, "Intro16", kNone, kNone},
    /* 16 */ {kNone, {}, "Intro17", kNone, kNone},
    /* 17 */ {kNone, {}, "Insert7", kNone, kNone},
    /* 18 */ {kNone, {}, "Intro19", kNone, kNone},
    /* 19 */ {kNone, {}, "Intro20", kNone, kNone},
    /* 20 */ {kNone, {}, "Insert8", kNone, kNone},
    /* 21 */ {kNone, {}, "Map1", 3, kNone},
    /* 22 */ {kNone, {}, "Map1", kNone, kNone},
    /* 23 */ {kNone, {}, "Map1", kNone, kNone},
    /* 24 */ {kNone, {}, "Insert13", kNone, kNone},
    /* 25 */ {kNone, {}, "Insert15", kNone, kNone},
    /* 26 */ {kNone, {}, "Intro27", 4, kNone},
    /* 27 */ {kNone, {}, "Insert20", kNone, kNone},
    /* 28 */ {kNone, {}, "Insert23", kNone, kNone},
    /* 29 */ {kNone, {}, "Intro30", kNone, kNone},
    /* 30 */ {kNone, {}, "Intro31", kNone, kNone},
    /* 31 */ {kNone, {}, "Insert25", kNone, kNone},
    /* 32 */ {kNone, {}, "Intro33", 5, kNone},
    /* 33 */ {kNone, {}, "Intro34", kNone, kNone},
    /* 34 */ {kNone, {}, "Insert27", kNone, kNone},
    /* 35 */ {kNone, {}, "Intro36", kNone, kNone},
    /* 36 */ {kNone, {}, "Intro37", kNone, kNone},
    /* 37 */ {kNone, {}, "Intro38", kNone, kNone},
    /* 38 */ {kNone, {}, "Insert30", kNone, kNone},
    /* 39 */ {kNone, {}, "Insert32", kNone, kNone},
    /* 40 */ {8, "Event6", "Insert33", kNone, kNone},
    /* 41 */ {kNone, {}, "Insert35", 6, kNone},
    /* 42 */ {kNone, {}, "Insert38", kNone, kNone},
    /* 43 */ {kNone, {}, "Insert39", kNone, kNone},
    /* 44 */ {kNone, {}, "Intro45", kNone, kNone},
    /* 45 */ {3, "Event7", "Insert41", kNone, kNone},
    /* 46 */ {kNone, {}, "Intro47", kNone, kNone},
    /* 47 */ {kNone, {}, "Intro48", kNone, kNone},
    /* 48 */ {kNone, {}, "Insert42", kNone, kNone},
    /* 49 */ {kNone, {}, "Intro50", kNone, kNone},
    /* 50 */ {kNone, {}, "Insert43", kNone, kNone},
    /* 51 */ {kNone, {}, "Event8", 7, kNone},
    /* 52 */ {kNone, {}, "Insert44", kNone, kNone},
    /* 53 */ {kNone, {}, "Insert47", kNone, kNone},
    /* 54 */ {kNone, {}, "Insert49", kNone, kNone},
    /* 55 */ {kNone, {}, "Intro56", kNone, kNone},
    /* 56 */ {kNone, {}, "Insert50", kNone, kNone},
    /* 57 */ {kNone, {}, "Intro58", kNone, kNone},
    /* 58 */ {kNone, {}, "Insert51", kNone, kNone},
    /* 59 */ {kNone, {}, "Intro60", kNone, kNone},
    /* 60 */ {kNone, {}, "Insert52", 8, kNone},
    /* 61 */ {kNone, {}, "Intro62", kNone, kNone},
    /* 62 */ {kNone, {}, "Intro63", kNone, kNone},
    /* 63 */ {kNone, {}, "Intro64", kNone, kNone},
    /* 64 */ {kNone, {}, "Insert53", kNone, kNone},
    /* 65 */ {kNone, {}, "Insert54", kNone, kNone},
    /* 66 */ {kNone, {}, "Insert56", kNone, kNone},
    /* 67 */ {kNone, {}, "Insert58", kNone, kNone},
    /* 68 */ {kNone, {}, "Intro69", kNone, kNone},
    /* 69 */ {kNone, {}, "Intro70", kNone, kNone},
    /* 70 */ {16, "Event10", "Insert62", kNone, kNone},
    /* 71 */ {kNone, {}, "Insert63", kNone, kNone},
    /* 72 */ {kNone, {}, "Intro73", kNone, kNone},
    /* 73 */ {kNone, {}, {}, 9, 0},
    /* 74 */ {kNone, {}, {}, kNone, 1},
    /* 75 */ {kNone, {}, {}, kNone, 2},
    /* 76 */ {kNone, {}, "StartGame", 10, kNone},
}};

std::vector<story::Panel> build() {
  std::vector<story::Panel> out;
  const auto early = early_lines();
  const auto late = late_lines();
  for (std::size_t n = 0; n < kRows.size(); ++n) {
    const Row& r = kRows[n];
    // Panel 41 reads early[41], 42 reads late[0] and 76 reads late[34]. The comparison comes
    // first, so the unsigned subtraction cannot wrap. Indexing a span is not bounds-checked, so
    // the two lists together must hold at least 77 entries.
    const auto lines = n < early.size() ? early[n] : late[n - early.size()];
    out.push_back({lines, r.event_step, r.event, r.successor, r.checkpoint, r.offer});
  }
  return out;
}

}  // namespace

std::span<const story::Panel> panels() {
  // Built on the first call and kept until the program ends, so the returned span stays valid and
  // later calls build nothing.
  static const std::vector<story::Panel> kPanels = build();
  return kPanels;
}

}  // namespace wq::prologue
