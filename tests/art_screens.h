/*
 * Plays a game from an in-memory save to a named screen and lists the pictures its scene then
 * holds, so that tests can compare the art with what the game really asks for. A table row gives a
 * change to the save, an optional handler and a driver script; PlayedScreen applies them in that
 * order, and the collecting functions then read the scene that was reached. Pictures that appear
 * only during play can be missed that way, so a separate list names them from the scenes' own
 * wiring, with sizes written by hand.
 */
#pragma once

// The screens the art covers, each reached by a short play from a save, and the sprites they use.
// A scene that gets its pictures adds its screens and its run-time sprite lists here.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver.h"
#include "dungeons/dungeon_table.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/storage.h"
#include "engine/view.h"
#include "items/catalogue.h"
#include "scenes/dungeon_layout.h"
#include "scenes/game_run.h"
#include "scenes/hub_layout.h"
#include "scenes/inventory_layout.h"
#include "scenes/shop_layout.h"
#include "shop/shop.h"
#include "state/save.h"

namespace wq::art_testing {

// WQ_TEST_DIR must be a string literal macro, because it is joined to the suffix at compile time.
inline const std::string kAssetsDir = WQ_TEST_DIR "/../assets";

// Rows fill this by position in braces, so the field order matters; the handler stays last so that
// a row can omit it. The char pointers are not owned and must outlive the row, as string literals
// do.
struct ArtScreen {
  const char* name;
  // Runs after hero_with_things, so it can override any field, the language included. An empty
  // function leaves the save as it was.
  std::function<void(state::Save&)> setup;
  const char* script;  // driver commands that end on the screen
  // A handler called before the script, for screens no button leads to yet.
  const char* handler = nullptr;
};

// The starting save for every row. Tutorial 10 makes boot open the main scene; rows that need the
// prologue lower it in their setup.
inline state::Save hero_with_things(const char* lang) {
  state::Save save;
  save.tutorial = 10;
  save.lang = lang;
  save.money = 4321;
  save.stats = 3;
  // Scripts press things by these ids: sword00 and subject04 open item cards here, and axe01 below
  // opens the worn item's card. Dropping one of them breaks the rows that press it.
  save.item = {"sword00", "health00", "chest00", "helmet12", "subject00", "scroll00", "subject04"};
  save.equip = {"axe01", "armor02", "shield01"};
  return save;
}

// Built once on first use and then shared. The coverage test takes the first row as its example of
// a finished prologue, so a row with a lower tutorial value must not be put at the front.
inline const std::vector<ArtScreen>& art_screens() {
  static const std::vector<ArtScreen> screens = {
      {"status screen", {}, "press City\nframes 2\npress ChoiceEquip\nframes 2\n"},
      {"characteristics", {}, "press City\nframes 2\n"},
      {"item card", {}, "press City\nframes 2\npress sword00\nframes 40\n"},
      {"quest dagger card", {}, "press City\nframes 2\npress subject04\nframes 40\n"},
      {"worn item card", {}, "press City\nframes 2\npress ChoiceEquip\npress axe01\nframes 40\n"},
      {"shop", {}, "press City\nframes 2\npress Handler_OpenShop\nframes 2\n"},
      {"shop armour", {}, "press City\nframes 2\npress Handler_OpenShop\npress Shop_armor\nframes 2\n"},
      {"goods card",
       {},
       "press City\nframes 2\npress Handler_OpenShop\npress Shop_other\npress Item44\nframes 40\n"},
      {"not enough coins", [](state::Save& s) { s.money = 10; },
       "press City\nframes 2\npress Handler_OpenShop\npress Item2\npress item_b\nframes 40\n"},
      {"language choice",
       [](state::Save& s) {
         // This overrides the language the caller asked for, so the row starts from the same save
         // in every language.
         s.tutorial = 0;
         s.lang = "none";
       },
       "frames 2\n"},
      {"first story panel", [](state::Save& s) { s.tutorial = 0; }, "frames 40\n"},
      {"camp map", [](state::Save& s) { s.tutorial = 0; },
       "frames 40\ntap 640 360\ntap 640 360\ntap 640 360\ntap 640 360\ntap 640 360\ntap 640 360\n"
       "tap 640 360\ntap 640 360\ntap 640 360\ntap 640 360\ntap 640 360\nframes 40\n"},
      {"settings", [](state::Save& s) { s.tutorial = 0; },
       "frames 40\ntap 640 360\ntap 640 360\ntap 640 360\ntap 640 360\ntap 640 360\ntap 640 360\n"
       "tap 640 360\ntap 640 360\ntap 640 360\ntap 640 360\ntap 640 360\nframes 40\npress Action0\nframes "
       "40\n"},
      {"three choices", [](state::Save& s) { s.tutorial = 5; },
       "frames 40\ntap 640 360\ntap 640 360\ntap 640 360\ntap 640 360\ntap 640 360\ntap 640 360\n"
       "tap 640 360\ntap 640 360\ntap 640 360\ntap 640 360\nframes 40\n"},
      {"reward offer", [](state::Save& s) { s.tutorial = 9; },
       "frames 40\ntap 640 360\ntap 640 360\ntap 640 360\nframes 40\npress Action1\nframes 40\n"},
      {"status window", [](state::Save& s) { s.tutorial = 9; },
       "frames 40\ntap 640 360\ntap 640 360\ntap 640 360\nframes 40\npress Action1\npress Intro74\nframes "
       "40\n"
       "tap 640 360\ntap 640 360\ntap 640 360\nframes 40\npress Action4\nframes 40\n"},
      {"tutorial fight", [](state::Save& s) { s.tutorial = 9; },
       "frames 40\ntap 640 360\ntap 640 360\ntap 640 360\nframes 40\npress Action1\npress Intro74\nframes "
       "40\n"
       "tap 640 360\ntap 640 360\ntap 640 360\nframes 40\npress Action4\npress Intro75\nframes 40\n"
       "tap 640 360\ntap 640 360\ntap 640 360\nframes 40\npress Fight\nframes 40\n"},
      {"town map", {}, "frames 40\n"},
      {"home", {}, "frames 40\npress Home\nframes 40\npress Location0\nframes 40\n"},
      {"System board", {}, "frames 40\npress Action1\nframes 40\n"},
      {"town settings", {}, "frames 40\npress Action0\nframes 40\n"},
      {"no network notice",
       {},
       "network off\nframes 40\npress City\nframes 2\npress Handler_OpenMarket\nseconds 61\npress "
       "Handler_watchad\nframes 40\n"},
      {"gate", {}, "frames 40\npress Portal\nframes 40\n"},
      {"dungeon prompt", {}, "frames 40\npress Park\nframes 40\n"},
      {"dungeon entry", {}, "frames 40\npress Park\nframes 40\npress Handler_dung\nframes 40\n"},
      {"goblin fight",
       {},
       "frames 40\npress Park\nframes 40\npress Handler_dung\nframes 40\npress Dung0_enter\nframes 40\n"},
      {"chitin fight", [](state::Save& s) { s.portal = 1; },
       "frames 40\npress Construction\nframes 40\npress Handler_dung\nframes 40\npress Dung1_enter\nframes "
       "40\n"},
      {"chapter one panel", {}, "frames 40\n", "Chapter1.Story2"},
      {"chapter one page", {}, "frames 40\n", "Chapter1.Insert7"},
      {"chapter one choice", {}, "frames 40\n", "Chapter1.Event0"},
      {"chapter one fall", {}, "frames 40\n", "Chapter1.Event1"},
      {"chapter one stat panel", {}, "frames 40\n", "Chapter1.Event5"},
      {"chapter one tap fight", {}, "frames 40\n", "Chapter1.Event7"},
      {"house ad", {}, "frames 40\n", "Game.Action9"},
      {"ad screen",
       {},
       "frames 40\npress City\nframes 2\npress Handler_OpenMarket\nseconds 61\npress Handler_watchad\nframes "
       "2\n"},
      {"gift choice", [](state::Save& s) { s.lvl = 5; }, "frames 40\npress Reward1\n", "Game.Action5"},
  };
  return screens;
}

// A game played to one screen, in one language.
class PlayedScreen {
 public:
  // Checks here are EXPECTs, since a constructor cannot use gtest's ASSERT macros. After a failure
  // the object still exists and the caller goes on with whatever screen was reached.
  PlayedScreen(const ArtScreen& screen, const char* lang) {
    state::Save save = hero_with_things(lang);
    if (screen.setup) screen.setup(save);
    auto storage = std::make_unique<engine::MemoryStorage>();
    // The save goes in as file text before the storage is moved into the run, so start() finds it
    // as it would find a player's file.
    storage->files[std::string(state::kSaveFileName)] = state::to_json(save);
    // The fixed seed keeps the random draws the same each time a row is played.
    run = std::make_unique<scenes::GameRun>(std::move(storage), 7);
    EXPECT_TRUE(run->start());
    // The frame and ensure_started come first so that the handler is called on a scene that has
    // already started. The script then plays on from the handler's result.
    if (screen.handler != nullptr) {
      run->frame();
      run->engine.ensure_started();
      EXPECT_TRUE(scene().call_handler(screen.handler)) << screen.handler;
    }
    std::istringstream in(screen.script);
    std::ostringstream out;
    std::ostringstream err;
    // A non-zero return from the driver fails the test with the driver's error text; what the
    // commands print to out is dropped.
    EXPECT_EQ(app::run_script(*run, in, out, err, {}), 0) << screen.name << ": " << err.str();
  }
  // Asks the engine on each call, so it gives the current scene even if play has changed it. Do
  // not keep the reference across further play. A scene must be loaded.
  engine::Scene& scene() { return *run->engine.scene(); }

  // Owns the game, so scenes and nodes obtained through this object must not be used after it is
  // gone.
  std::unique_ptr<scenes::GameRun> run;
};

// Holds copies, not node pointers, so a list can outlive the PlayedScreen it came from; the
// coverage test relies on that. The last field serves failure messages only.
struct SpriteUse {
  std::string name;
  engine::Vec2 size;
  std::string where;
};

// Walks depth first, a parent before its children, and keeps duplicates. Visibility is not tested,
// so hidden nodes count too.
inline void collect(const engine::Node& node, std::vector<SpriteUse>& out) {
  // Returning here skips the whole subtree, not just the destroyed node.
  if (node.destroyed()) return;
  // A node without a picture and one with a blank name are both passed over, as neither names
  // anything to look up.
  if (node.picture && !node.picture->empty()) out.push_back({*node.picture, node.size, node.path()});
  for (const auto& child : node.children()) collect(*child, out);
}

// Every picture named by the scene's nodes, shown or not.
inline std::vector<SpriteUse> all_sprites_of(const engine::Scene& scene) {
  std::vector<SpriteUse> out;
  // Canvas and overlay are separate roots, so walking one alone would miss the other's nodes, such
  // as open cards.
  collect(scene.canvas(), out);
  collect(scene.overlay(), out);
  return out;
}

// The pictures on screen: visible nodes in the view.
inline std::vector<SpriteUse> sprites_in_view(const engine::Scene& scene) {
  std::vector<SpriteUse> out;
  for (const engine::Node* node : engine::drawing_order(scene)) {
    if (node->picture && !node->picture->empty() && engine::in_view(scene, *node)) {
      out.push_back({*node->picture, node->size, node->path()});
    }
  }
  return out;
}

// Pictures the scenes put on nodes they make while playing, at the size they are drawn.
inline std::vector<SpriteUse> run_time_sprites() {
  std::vector<SpriteUse> out;
  const scenes::InventorySprites inv = scenes::inventory_sprites();
  // Refers into inv, which must stay in scope while w is used.
  const inventory::Wiring& w = inv.pictures;
  for (const items::Item& item : items::all()) {
    // The item's number is its index: number 12 takes sprite_item[12]. With at(), a list that is
    // too short throws and fails the test instead of reading past the end.
    out.push_back(
        {w.sprite_item.at(static_cast<std::size_t>(item.number)), {70, 70}, "item " + std::string(item.id)});
  }
  for (const auto& name : w.sprite_equip) out.push_back({name, {70, 70}, "empty slot"});
  for (const auto& name : w.sprite_empty) out.push_back({name, {70, 70}, "empty cell"});
  for (const auto& name : w.sprite_stats) out.push_back({name, {50, 50}, "point button"});
  out.push_back({w.sprite_button.at(1), {160, 50}, "card button"});
  // Each position has its own size: entry 0 fills the 1280 by 720 view, entry 1 is a 340 by 480
  // card. If the wiring's order changes, these sizes must move with it.
  out.push_back({w.sprite_info.at(0), {1280, 720}, "card backdrop"});
  out.push_back({w.sprite_info.at(1), {340, 480}, "item card"});
  out.push_back({w.sprite_info.at(2), {280, 220}, "description box"});
  out.push_back({w.sprite_info.at(3), {640, 420}, "message card"});
  const scenes::ShopSprites shop = scenes::shop_sprites();
  out.push_back({shop.pictures.button.at(shop::kSelectedPicture), {170, 50}, "selected tab"});
  out.push_back({shop.pictures.button.at(shop::kGetCoinsPicture), {220, 70}, "notice button"});
  const scenes::HubSprites hub = scenes::hub_sprites();
  // Three pose lists are joined because they share one portrait size.
  std::vector<std::string> poses(hub.pictures.varo.begin(), hub.pictures.varo.end());
  poses.insert(poses.end(), hub.pictures.varo1.begin(), hub.pictures.varo1.end());
  poses.insert(poses.end(), hub.pictures.teo.begin(), hub.pictures.teo.end());
  for (const auto& name : poses) out.push_back({name, {300, 420}, "portrait"});
  for (const auto& name : hub.pictures.sprite_button) out.push_back({name, {300, 80}, "town button"});
  for (const auto& name : hub.pictures.sprite_reward) out.push_back({name, {140, 200}, "reward"});
  for (const auto& name : hub.pictures.sprite_event) out.push_back({name, {110, 110}, "gift"});
  // A dungeon's pictures are covered only if its table is listed here. Addresses are taken, so
  // these functions must return references to lasting tables.
  for (const dungeons::DungeonTable* table : {&dungeons::goblin_dungeon(), &dungeons::chitin_dungeon()}) {
    const scenes::DungeonSprites d = scenes::dungeon_sprites(*table);
    for (const auto& name : d.enemies) out.push_back({name, {340, 340}, "enemy"});
    for (const auto* list : {&d.pictures.sprite_atk, &d.pictures.sprite_dmg}) {
      for (const auto& name : *list) out.push_back({name, {160, 80}, "strike"});
    }
    for (const auto& name : d.pictures.sprite_loot) {
      // Blank loot entries are left out, since a blank name would otherwise be looked up as a
      // picture.
      if (!name.empty()) out.push_back({name, {90, 90}, "loot"});
    }
  }
  return out;
}

}  // namespace wq::art_testing
