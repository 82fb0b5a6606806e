#include "hub/game.h"
#include "hub/lines.h"
#include "services/settings.h"
#include "ui/node_parts.h"
#include "ui/popup.h"

namespace wq::hub {

void Game::Action0() { show(Screen::Action0); }

void Game::Lang(std::string_view lang) {
  load_.lang = lang;
  write_captions();
  Action0();
}

void Game::write_captions() {
  const CaptionLines& lines = caption_lines();
  for (engine::Node* back : wiring_.back_buttons) ui::set_text(back, lines.back, load_.lang);
  ui::set_text(wiring_.board_button, ui::system_title(), load_.lang);
  ui::set_text(wiring_.settings_button, lines.settings, load_.lang);
  ui::set_text(wiring_.site_button, lines.site, load_.lang);
  ui::set_text(wiring_.page_button, lines.page, load_.lang);
  ui::set_text(wiring_.market_button, lines.market, load_.lang);
  ui::set_text(wiring_.reset_button, lines.reset, load_.lang);
}

void Game::OpenSite() { context_.browser.open(services::settings().game_site); }
void Game::OpenPage() { context_.browser.open(services::settings().other_game_page); }

void Game::Action2() { show(Screen::Action2); }
void Game::Action3() { show(Screen::Action3); }

void Game::Action4() {
  load_.ad_type = "reward";
  move_camera(Screen::Action4);
  ui::set_text(wiring_.text_action4[0], ui::system_title(), load_.lang);
  ui::set_text(wiring_.text_action4[2], offer_lines().accept, load_.lang);
  play_clip(Screen::Action4);
}

void Game::Action5() { show(Screen::Action5); }
void Game::Action9() { show(Screen::Action9); }

}  // namespace wq::hub
