/*
 * Opens the town's notice screens: moves the camera, writes the labels in the language held in
 * load_.lang, sets up buttons or pictures, and plays the screen's clip last. The gate and the gift
 * chooser also read the hero's state and the bag count to decide what can be pressed or shown.
 * With an unknown language Action0, Action2 and Action5 still move the camera and play the clip,
 * but leave their texts as they were.
 */
#include <array>

#include "hub/game.h"
#include "hub/lines.h"
#include "hub/notice_lines.h"
#include "inventory/bag.h"
#include "services/settings.h"
#include "ui/node_parts.h"
#include "ui/popup.h"

namespace wq::hub {
namespace {

constexpr int kTopLevel = 10;
// Chapter one hands two items over at its end; with 15 or more taken, they would not fit.
constexpr int kGateFullBag = 15;
// Checked as "more than 15", so a bag with 15 taken still gets every gift and one with 16 gets
// coins alone.
constexpr int kChoiceFullBag = 16;

}  // namespace

void Game::Action0() {
  move_camera(Screen::Action0);
  if (ui::is_language(load_.lang)) {
    ui::set_text(wiring_.text_action0[0], ui::system_title(), load_.lang);
    ui::set_text(wiring_.text_action0[1], notice_lines().settings, load_.lang);
    // Sprite 1 marks the language in use and sprite 0 the others, so image_action0 has to follow
    // the order of ui::kLanguages.
    for (std::size_t i = 0; i < ui::kLanguages.size(); ++i)
      ui::set_picture(wiring_.image_action0[i],
                      wiring_.sprite_button[ui::kLanguages[i].code == load_.lang ? 1 : 0]);
  }
  play_clip(Screen::Action0);
}

// The language is stored first because both calls below read it from load_. Action0 then opens its
// screen again, so its texts change at once.
void Game::Lang(std::string_view lang) {
  load_.lang = lang;
  write_captions();
  Action0();
}

// Action0 does not write these labels, so a language change has to come through here as well.
void Game::write_captions() {
  const CaptionLines& lines = caption_lines();
  for (engine::Node* back : wiring_.back_buttons) ui::set_text(back, lines.back, load_.lang);
  ui::set_text(wiring_.market_button, lines.market, load_.lang);
  ui::set_text(wiring_.reset_button, lines.reset, load_.lang);
}

void Game::OpenSite() { context_.browser.open(services::settings().game_site); }
void Game::OpenPage() { context_.browser.open(services::settings().other_game_page); }

// Without a wired script the count is 0, and the gate and the chooser then treat the bag as empty.
int Game::bag_count() const { return wiring_.script != nullptr ? wiring_.script->has_bag() : 0; }

void Game::Action2() {
  move_camera(Screen::Action2);
  if (ui::is_language(load_.lang)) {
    const NoticeLines& lines = notice_lines();
    ui::set_text(wiring_.text_action2[0], ui::system_title(), load_.lang);
    ui::set_text(wiring_.text_action2[1], lines.gate, load_.lang);
    ui::set_text(wiring_.text_action2[2], lines.gate_enter, load_.lang);
    ui::set_text(wiring_.text_action2[3], lines.gate_back, load_.lang);
    // Every condition is an exact match: health must be full, and the level must equal 10, not
    // merely reach it.
    const bool ready = load_.curHealth == load_.health && load_.lvl == kTopLevel && load_.suit == "black" &&
                       load_.rightHand == "subject03";
    const bool room = bag_count() < kGateFullBag;
    // Only a hero who meets all the other conditions is told about the bag; anyone else keeps the
    // ordinary gate text written above. With 14 items taken he may enter, with 15 he reads this
    // line instead.
    if (ready && !room) ui::set_text(wiring_.text_action2[1], lines.gate_bag_full, load_.lang);
    set_claim(wiring_.button_action2[0], ready && room);
    set_claim(wiring_.button_action2[1], true);
  }
  play_clip(Screen::Action2);
}

void Game::Action3() {
  move_camera(Screen::Action3);
  ui::set_text(wiring_.text_action3[0], ui::system_title(), load_.lang);
  ui::set_text(wiring_.text_action3[1], notice_lines().no_network, load_.lang);
  play_clip(Screen::Action3);
}

void Game::Action4() {
  // The market and the reset panel write their own values to this same field, so whichever was
  // opened last decides it.
  load_.ad_type = "reward";
  move_camera(Screen::Action4);
  ui::set_text(wiring_.text_action4[0], ui::system_title(), load_.lang);
  ui::set_text(wiring_.text_action4[2], offer_lines().accept, load_.lang);
  play_clip(Screen::Action4);
}

// The options are the gifts the chooser grants: better ones from level 5, and coins alone into a full bag.
void Game::Action5() {
  move_camera(Screen::Action5);
  const bool full = bag_count() > kChoiceFullBag - 1;
  const bool high = load_.lvl > 4;
  if (ui::is_language(load_.lang)) {
    const NoticeLines& lines = notice_lines();
    ui::set_text(wiring_.text_action5[0], ui::system_title(), load_.lang);
    ui::set_text(wiring_.text_action5[1], full ? lines.choice_bag_full : lines.choice, load_.lang);
    ui::set_text(wiring_.text_action5[2], lines.accept, load_.lang);
    ui::set_text(wiring_.text_action5[3], high ? lines.coins_high : lines.coins_low, load_.lang);
    ui::set_text(wiring_.text_action5[4], lines.scroll, load_.lang);
    ui::set_text(wiring_.text_action5[5], high ? lines.chest_high : lines.chest_low, load_.lang);
    ui::set_picture(wiring_.image_action5[0], wiring_.sprite_reward[high ? 3 : 2]);
  }
  ui::set_shown(wiring_.object_action5[1], true);
  ui::set_shown(wiring_.object_action5[3], !full);
  ui::set_shown(wiring_.object_action5[5], !full);
  // With the other two options hidden, the coins move to the middle. The position is set in both
  // cases, so a later visit with room in the bag puts them back at -150.
  const float x = full ? 0.0F : -150.0F;
  ui::set_position(wiring_.object_action5[0], {x, -50});
  ui::set_position(wiring_.object_action5[1], {x, -30});
  play_clip(Screen::Action5);
}

void Game::Action9() { show(Screen::Action9); }

}  // namespace wq::hub
