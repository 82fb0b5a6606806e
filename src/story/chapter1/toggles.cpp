#include "story/chapter1/toggles.h"

namespace wq::story::chapter1 {

PanelToggle::PanelToggle(const game::Context& context, std::string name, std::string_view word,
                         ToggleWiring wiring)
    : Controller(std::move(name)), wiring_(wiring) {
  context.scene.add_handler(*this, std::string(word) + "_true", [this] { show(); });
  context.scene.add_handler(*this, std::string(word) + "_false", [this] { hide(); });
}

void PanelToggle::show() { set(true); }
void PanelToggle::hide() { set(false); }

void PanelToggle::set(bool shown) {
  if (wiring_.window != nullptr) wiring_.window->set_active(shown);
  if (wiring_.next == nullptr) return;
  if (!wiring_.next->button) wiring_.next->button.emplace();
  wiring_.next->set_enabled(!shown);
}

}  // namespace wq::story::chapter1
