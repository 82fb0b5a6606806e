/*
 * Switches a window and the next button beneath it in opposite directions, driven by two scene
 * handlers.
 */
#include "story/chapter1/toggles.h"

#include "ui/node_parts.h"

namespace wq::story::chapter1 {

PanelToggle::PanelToggle(const game::Context& context, std::string name, std::string_view word,
                         ToggleWiring wiring)
    : Controller(std::move(name)), wiring_(wiring) {
  // The word "Exit" registers "Exit_true" and "Exit_false", the names by which the scene reaches
  // this toggle.
  context.scene.add_handler(*this, std::string(word) + "_true", [this] { show(); });
  context.scene.add_handler(*this, std::string(word) + "_false", [this] { hide(); });
}

void PanelToggle::show() { set(true); }
void PanelToggle::hide() { set(false); }

void PanelToggle::set(bool shown) {
  ui::set_shown(wiring_.window, shown);
  ui::set_enabled(wiring_.next, !shown);
}

}  // namespace wq::story::chapter1
