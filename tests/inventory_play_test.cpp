/*
 * Plays scripted sessions through the whole program instead of calling the inventory directly. A
 * save and a list of commands go into play, and each state or screen command gives back one JSON
 * line, which the tests compare with the save, the visible buttons and the texts. A command that
 * cannot be carried out ends the run with status 1 and a message.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver.h"
#include "engine/storage.h"
#include "scenes/game_run.h"
#include "scripted_play.h"
#include "state/save.h"

namespace wq::app {
namespace {

using testing::buttons_under;
using testing::play;
using testing::Played;

TEST(InventoryPlay, AFinishedPrologueBootsOntoTheHerosBagAndEquipment) {
  state::Save save;
  save.tutorial = 10;
  save.lang = "eng";
  save.money = 750;
  save.item = {"chest00", "sword00", "chest00"};
  save.equip = {"sword01", "shield00", "knife00"};
  // The script prints three lines: the record before the equipment view is opened, the screen with
  // that view showing, and the record after three icons were pressed.
  const Played p = play(save,
                        "press City\nframes 2\nstate\npress ChoiceEquip\nscreen\npress sword00\npress "
                        "item_c\npress empty_helmet\nframes 1\nstate\n");
  ASSERT_EQ(p.status, 0) << p.err;
  ASSERT_EQ(p.lines.size(), 3U);

  const nlohmann::json& state = p.lines[0];
  EXPECT_EQ(state["item"], nlohmann::json({"sword00", "chest00", "chest00"}));
  // The sword holds the right hand and the shield the left, so knife00 finds no place and leaves
  // the record.
  EXPECT_EQ(state["equip"], nlohmann::json({"sword01", "shield00"}));
  EXPECT_EQ(state["rightHand"], "sword01");
  EXPECT_EQ(state["leftHand"], "shield00");
  EXPECT_EQ(state["stat_weapon"], 140);
  EXPECT_EQ(state["stat_armor"], 10);
  // Attack is the weapon total of 140 plus the hero's own 25.
  EXPECT_EQ(state["attack"], 165);
  EXPECT_EQ(state["defense"], 20);

  const nlohmann::json& screen = p.lines[1];
  EXPECT_EQ(screen["scene"], 2);
  EXPECT_EQ(screen["camera"], nlohmann::json({-6000, 0}));
  std::vector<std::string> bag = {"sword00", "chest00", "chest00"};
  bag.resize(16, "empty");
  EXPECT_EQ(buttons_under(screen, "canvas/status_screen/bag_panel/"), bag);
  EXPECT_EQ(buttons_under(screen, "canvas/status_screen/equip_view/equip_panel/"),
            (std::vector<std::string>{"sword01", "shield00", "empty_helmet", "empty_armor", "empty_leggings",
                                      "empty_boots", "empty_bracers", "empty_cloak", "empty_ring",
                                      "empty_amulet"}));
  std::vector<std::string> texts;
  for (const auto& t : screen["texts"]) texts.push_back(t["text"]);
  for (const char* shown : {"750", "1\nlvl", "Attack: 165", "Defense: 20", "Health: 250"}) {
    EXPECT_NE(std::ranges::find(texts, shown), texts.end()) << shown;
  }
  // This loop passes silently when no button has the name; the bag comparison above is what proves
  // that sword00 and the placeholders are there.
  for (const auto& b : screen["buttons"]) {
    if (b["name"] == "sword00") {
      EXPECT_EQ(b["handlers"], nlohmann::json({"Inventory.Select_sword00"}));
    }
    if (b["name"] == "empty") {
      EXPECT_EQ(b["enabled"], false);
    }
  }

  // Pressing icons changes nothing the record holds yet.
  EXPECT_EQ(p.lines[2]["item"], state["item"]);
  EXPECT_EQ(p.lines[2]["equip"], state["equip"]);
}

TEST(InventoryPlay, PlaceholdersCannotBePressed) {
  state::Save save;
  save.tutorial = 10;
  // The save holds no items, so the bag shows nothing but disabled placeholders for the press to
  // find.
  const Played p = play(save, "press City\npress empty\n");
  EXPECT_EQ(p.status, 1);
  EXPECT_NE(p.err.find("no button 'empty' can be pressed"), std::string::npos) << p.err;
}

}  // namespace
}  // namespace wq::app
