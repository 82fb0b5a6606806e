/*
 * Turns taps into the steps of a story panel that is held as data. A tap reaches step(), which
 * stores the panel's checkpoint if it has one, has enter() aim the camera and select the labels,
 * and then reads the counter `next` to choose between a line, the event routine and the hand-over.
 * Events and successors go through call() to handlers registered under the owner's name. The
 * story's panels share `next`, so the hand-over has to put it back to 0.
 */
#include "story/panel_step.h"

#include "story/numbered.h"
#include "ui/node_parts.h"

namespace wq::story {

engine::Node* entry(const std::vector<engine::Node*>& nodes, int n) {
  if (n < 0 || static_cast<std::size_t>(n) >= nodes.size()) return nullptr;
  return nodes[static_cast<std::size_t>(n)];
}

PanelStep::PanelStep(engine::Scene& scene, state::Load& load, std::string_view owner, PanelBook book,
                     PanelScreens screens)
    : scene_(scene), load_(load), owner_(owner), book_(book), screens_(std::move(screens)) {
  // Named once here, so a tap only looks them up.
  clips_ = numbered_names(book_.grid.clip_prefix, static_cast<int>(book_.panels.size()));
  for (const std::string& clip : clips_) show_clips_.push_back(clip + "_show");
}

// With first {0, 0} and step {0, -1000}, panel 3 stands at (0, -3000).
engine::Vec2 PanelStep::position(int n) const {
  const auto k = static_cast<float>(n);
  return {book_.grid.first.x + k * book_.grid.step.x, book_.grid.first.y + k * book_.grid.step.y};
}

void PanelStep::call(std::string_view routine) {
  std::string qualified = owner_;
  qualified += '.';
  qualified += routine;
  scene_.call_handler(qualified);
}

bool PanelStep::enter(int n) {
  scene_.camera = position(n);
  nameCharacter = entry(screens_.name, n);
  textDialog = entry(screens_.dialog, n);
  return ui::is_language(load_.lang);
}

// A speaker code that matches no entry leaves the name label as it was.
void PanelStep::show(const Line& line) {
  for (const Speaker& s : book_.speakers) {
    if (s.code == line.speaker) ui::set_text(nameCharacter, ui::pick(s.label, load_.lang).value_or(""));
  }
  ui::set_text(textDialog, ui::pick(line.text, load_.lang).value_or(""));
}

void PanelStep::play(int n) {
  if (engine::Node* fade = entry(screens_.fade, n)) scene_.play(*fade, clips_[static_cast<std::size_t>(n)]);
}

void PanelStep::step(int n) {
  if (n < 0 || static_cast<std::size_t>(n) >= book_.panels.size()) return;
  const Panel& panel = book_.panels[static_cast<std::size_t>(n)];
  // Stored before the language check, so progress is kept even when enter() refuses the rest.
  if (panel.checkpoint != kNone && book_.checkpoint != nullptr) load_.*book_.checkpoint = panel.checkpoint;
  if (!enter(n)) return;

  const int s = next;
  if (s < 0 || s > panel.steps()) return;
  if (s == panel.steps()) {
    // Reset before the call, because the successor may step another panel at once and would read
    // the old count.
    next = 0;
    if (panel.offer != kNone) {
      offer_end(n, panel);
    } else {
      call(panel.successor);
    }
    return;
  }
  if (s == panel.event_step) {
    next = s + 1;
    call(panel.event);
    return;
  }
  const bool after_event = panel.event_step != kNone && s > panel.event_step;
  const Line& line = panel.lines[static_cast<std::size_t>(after_event ? s - 1 : s)];
  // The clip plays on the first line and again where the panel resumes after its event.
  const bool clip = s == 0 || (panel.event_step != kNone && s == panel.event_step + 1);
  show(line);
  if (s == 0) offer_start(panel);
  if (clip) play(n);
  next = s + 1;
}

std::vector<engine::Node*>* PanelStep::offer_row(const Panel& panel) {
  if (panel.offer < 0 || static_cast<std::size_t>(panel.offer) >= screens_.offers.size()) return nullptr;
  return &screens_.offers[static_cast<std::size_t>(panel.offer)];
}

// While the lines run only the tap button [0] takes presses.
void PanelStep::offer_start(const Panel& panel) {
  if (auto* row = offer_row(panel)) {
    for (std::size_t i = 0; i < row->size(); ++i) ui::set_enabled_if_button((*row)[i], i == 0);
  }
}

// At the end only the row's last button does: it leads on.
void PanelStep::offer_end(int n, const Panel& panel) {
  if (auto* row = offer_row(panel)) {
    // A row of three leaves button 2 enabled.
    for (std::size_t i = 0; i < row->size(); ++i) ui::set_enabled_if_button((*row)[i], i + 1 == row->size());
  }
  if (engine::Node* fade = entry(screens_.fade, n))
    scene_.play(*fade, show_clips_[static_cast<std::size_t>(n)]);
}

}  // namespace wq::story
