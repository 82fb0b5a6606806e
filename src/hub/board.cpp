#include "hub/game.h"
#include "hub/lines.h"
#include "ui/node_parts.h"

namespace wq::hub {

void Game::show_board_panel(int shown) {
  for (std::size_t i = 0; i < wiring_.object_action1.size(); ++i)
    ui::set_shown(wiring_.object_action1[i], static_cast<int>(i) == shown);
}

void Game::Action1() {
  move_camera(Screen::Action1);
  show_board_panel(0);
  play_clip(Screen::Action1);
}

void Game::Action1_obj2() { open_card(0); }
void Game::Action1_obj3() { open_card(1); }
void Game::Handler_Mail() { show_board_panel(0); }

void Game::open_card(int i) { show_board_panel(i + 2); }

void Game::close_card(int i) {
  for (engine::Node* icon : cards_[static_cast<std::size_t>(i)].icons) context_.scene.destroy(*icon);
  cards_[static_cast<std::size_t>(i)].icons.clear();
  show_board_panel(0);
}

}  // namespace wq::hub
