#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ads/ad_steps.h"
#include "ads/cooldown.h"
#include "ads/town.h"
#include "engine/controller.h"
#include "engine/node.h"
#include "game/context.h"
#include "hub/board_card.h"
#include "hub/chapter_one.h"
#include "hub/lines.h"
#include "hub/screen_grid.h"
#include "hub/wiring.h"
#include "services/store.h"
#include "shop/shop.h"

namespace wq::hub {

// The town's controller on the main scene: the map and its places, the System board, the notices and
// gates, the status screen with the market and the reset, and the two dungeon entries. Every frame it
// saves, counts down the ad buttons' lock, fills the bars and level labels, levels the hero up and runs
// the gift offer.
//
// Its routines are scene handlers by their own names ("Game.Map0", "Game.Handler_dung", ...). The
// advertising reaches the town through `ads::Town` alone.
class Game final : public engine::Controller, public shop::Market, public ads::Town {
 public:
  Game(const game::Context& context, Wiring wiring);
  ~Game() override;

  void start() override;
  void update() override;

  // The advertising rewards' steps; none until they are built. The second form hands them over to the town.
  void set_ads(ads::AdSteps* ads) { ads_ = ads != nullptr ? ads : &no_ads_; }
  void set_ads(std::unique_ptr<ads::AdSteps> ads) {
    owned_ads_ = std::move(ads);
    set_ads(owned_ads_.get());
  }
  ads::AdSteps* ads() const { return ads_ == &no_ads_ ? nullptr : ads_; }
  // Chapter one, once it exists.
  void set_ch1(ChapterOne* ch1) { wiring_.ch1 = ch1 != nullptr ? ch1 : &ch1_stand_in_; }

  // --- Town ---
  void Map0();
  void Location0();
  // Locations 1 to 5: the park, the construction site, the two refusals before a dungeon and the gate's
  // refusal before the key is used.
  void Location(int i);
  // Bound ahead of "Game.Map0" on the places' back buttons.
  void Leave_location();
  void Handler_portal0();
  void Handler_portal1();
  void Handler_dung();
  void Handler_chapter1();
  void Action7();
  void Action8();
  void Dung0();
  void Dung1();

  // --- System board ---
  void Action1();
  void Action1_obj2();
  void Action1_obj3();
  void Handler_Mail();

  // --- Notices and gates ---
  void Action0();
  void Lang(std::string_view lang);
  void OpenSite();
  void OpenPage();
  void Action2();
  void Action3();
  void Action4();
  void Action5();
  void Action9();

  // --- Status screen, market, reset ---
  void Invent();
  void Handler_OpenMarket() override;
  void Handler_CloseMarket();
  void Reset_stats();
  void Handler_CloseReset();
  void Develop_lvl_up();
  void PurchaseManager_OnPurchaseConsumable(const services::PurchaseEvent& event);

  // The advertising cool-down of the market's ad button and the revival buttons.
  ads::Cooldown& cooldown() override { return cooldown_; }
  const ads::Cooldown& cooldown() const { return cooldown_; }

  // --- What tests read and set ---
  int next = 0;
  float timer_event2_float = 0;
  int timer_event2_int = 0;
  float timer_event_float = 0;
  int timer_event_int = 0;
  const Wiring& wiring() const { return wiring_; }
  engine::Node* nameCharacter() const { return nameCharacter_; }
  engine::Node* textDialog() const { return textDialog_; }
  // The icons of each card's latest opening.
  const BoardCard& card(int i) const { return cards_[static_cast<std::size_t>(i)]; }

 private:
  // --- What the advertising asks of the town ---
  const engine::Controller& controller() const override { return *this; }
  std::span<engine::Node* const> revival_buttons() const override { return wiring_.button_chapter1; }
  void close_market() override { Handler_CloseMarket(); }
  void close_reset() override { Handler_CloseReset(); }
  void show_status() override { Invent(); }
  void show_no_network() override { Action3(); }
  void show_gift_choice() override { Action5(); }
  void show_house_ad() override { Action9(); }
  void end_gift_offer() override;

  void register_handlers();
  void write_captions();
  int bag_count() const;
  void move_camera(Screen screen);
  void play_clip(Screen screen);
  void show(Screen screen) {
    move_camera(screen);
    play_clip(screen);
  }
  // The hero's pictures for the suit worn; none for a suit the town does not know.
  const std::array<std::string, 3>* outfit() const;
  void set_portrait(engine::Node* node, std::size_t picture) const;
  void point_dialogue_at(int location);
  void say(Speaker speaker, const ui::Text& line);
  void prompt(Screen screen, engine::Node* portrait, const Nodes2& labels);
  void enter_dungeon(Screen screen, engine::Node* picture, std::string_view first_enemy);

  // Per-frame steps.
  void cool_down();
  void refresh_bars();
  void refresh_level_labels();
  void level_table();
  void gift_timers();
  void offer_texts();

  // Board internals.
  void show_board_panel(std::size_t shown);
  engine::Node& reward_icon(engine::Node& parent, const std::string& name, engine::Vec2 at,
                            std::size_t picture, std::string_view label_name, const ui::Text& label);
  void set_claim(engine::Node* button, bool open);
  void finished_card(const Nodes3& texts, const ui::Text& nothing_left, engine::Node* claim);
  // Destroys the icons of the card's latest opening, if any are left.
  void clear_card(int i);
  void close_card(int i);

  game::Context context_;
  state::Load& load_;
  Wiring wiring_;
  ChapterOneStandIn ch1_stand_in_;
  ads::AdSteps no_ads_;
  std::unique_ptr<ads::AdSteps> owned_ads_;
  ads::AdSteps* ads_ = &no_ads_;
  ads::Cooldown cooldown_;
  ads::CooldownShown cooldown_shown_;
  engine::Node* nameCharacter_ = nullptr;
  engine::Node* textDialog_ = nullptr;
  int purchase_subscription_ = 0;
  std::array<BoardCard, 2> cards_;

  // What the labels last got, so an unchanged frame formats nothing.
  std::optional<int32_t> shown_lvl_;
  std::optional<std::pair<int, std::string>> shown_offer_;
  // The record's count the bars were filled from; only it changes them.
  std::uint64_t bars_at_ = 0;
};

}  // namespace wq::hub
