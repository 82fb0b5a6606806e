/*
 * Moves the camera to an insert, event or story panel and starts its fade clip. Inserts and events
 * compute their place from their number, while story panels go through the shared step_, except
 * the shortfall panel, which picks its line from the player's characteristics.
 */
#include <span>

#include "story/chapter1/chapter1.h"
#include "story/chapter1/check.h"
#include "story/chapter1/lines.h"
#include "story/chapter1/screen_texts.h"
#include "ui/node_parts.h"

namespace wq::story::chapter1 {
namespace {

constexpr float kPagesY = -10000;
constexpr float kPageStep = 2000;
constexpr int kApartPage = 36;
constexpr engine::Vec2 kApartPageAt{-10000, -20000};
constexpr float kEventsX = -2000;
constexpr float kEventsFirstY = -10000;
constexpr float kEventStep = -1000;
constexpr int kStatPanel = 5;

}  // namespace

engine::Vec2 page_position(int n) {
  if (n == kApartPage) return kApartPageAt;
  // Closes the gap left by page 36: page 35 takes place 36, at x 72000, and page 37 takes place
  // 37, at x 74000.
  const int in_row = n < kApartPage ? n + 1 : n;
  return {kPageStep * static_cast<float>(in_row), kPagesY};
}

void Chapter1::show(engine::Vec2 at, const std::vector<engine::Node*>& fades, int n,
                    const std::string& clip) {
  // The camera moves even when there is no fade node to play.
  context_.scene.camera = at;
  if (engine::Node* fade = entry(fades, n)) context_.scene.play(*fade, clip);
}

void Chapter1::Insert(int n) {
  // Guards the clip lookup below, which indexes by n.
  if (n < 0 || n >= kPages) return;
  show(page_position(n), wiring_.fade_insert, n, insert_clips_[static_cast<std::size_t>(n)]);
}

// The clip plays whatever the language; another code leaves the labels as they were.
void Chapter1::Event(int n) {
  if (n < 0 || n >= kEvents) return;
  // Event 3 lies at y -10000 - 3 * 1000 = -13000.
  const engine::Vec2 at{kEventsX, kEventsFirstY + kEventStep * static_cast<float>(n)};
  context_.scene.camera = at;
  set_event_labels(n);
  if (engine::Node* fade = entry(wiring_.fade_event, n))
    context_.scene.play(*fade, event_clips_[static_cast<std::size_t>(n)]);
}

void Chapter1::set_event_labels(int n) {
  const EventLabels& labels = event_labels();
  const std::string_view lang = load_.lang;
  switch (n) {
    case 0:
      ui::set_texts(wiring_.text_event0, labels.event0, lang);
      break;
    case 2:
      ui::set_texts(wiring_.text_event2, std::span(&labels.event2, 1), lang);
      break;
    case 3:
      ui::set_texts(wiring_.text_event3, labels.event3, lang);
      break;
    case kStatPanel:
      // The first five nodes show the numbers that update() writes, so the labels start at the
      // sixth.
      ui::set_texts(std::span(wiring_.text_event5).subspan(5), labels.event5, lang);
      break;
    default:
      break;
  }
}

void Chapter1::Story(int n) {
  if (n == kShortfallPanel) {
    Story12();
  } else {
    step_.step(n);
  }
}

// One line, chosen at every tap by the first characteristic the check found short; with none short
// the panel shows nothing.
void Chapter1::Story12() {
  if (!step_.enter(kShortfallPanel)) return;
  // With strength 27, agility 20 and stamina 9 the result is 1, the agility line.
  const int shortfall = first_shortfall(values_);
  if (shortfall < 0) return;
  if (step_.next == 0) {
    step_.show({kHero, shortfall_lines()[static_cast<std::size_t>(shortfall)]});
    step_.play(kShortfallPanel);
    step_.next = 1;
  } else if (step_.next == 1) {
    // Back to zero before leaving, so that a later visit shows the line again.
    step_.next = 0;
    Event(6);
  }
}

}  // namespace wq::story::chapter1
