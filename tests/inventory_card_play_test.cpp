#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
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

using Ids = std::vector<std::string>;

state::Save hero_with_a_bag() {
  state::Save save;
  save.tutorial = 10;
  save.lang = "eng";
  save.money = 750;
  save.item = {"sword00", "chest00"};
  save.equip = {"helmet00"};
  return save;
}

using testing::buttons_under;
using testing::play;
using testing::Played;

std::string text_at(const nlohmann::json& screen, const std::string& path) {
  for (const auto& t : screen["texts"]) {
    if (t["path"] == path) return t["text"];
  }
  return "<none>";
}

TEST(InventoryCardPlay, SellingASwordFromItsCard) {
  const Played p = play(hero_with_a_bag(), "press sword00\nscreen\npress item_d\nframes 1\nstate\nscreen\n");
  ASSERT_EQ(p.status, 0) << p.err;
  ASSERT_EQ(p.lines.size(), 3U);

  const nlohmann::json& open = p.lines[0];
  EXPECT_EQ(buttons_under(open, "overlay/"), (Ids{"item_c", "item_e", "item_d"}));
  const std::map<std::string, std::string> bound = {{"item_c", "Inventory.Item_close"},
                                                    {"item_e", "Inventory.Item_equip"},
                                                    {"item_d", "Inventory.Item_delete"}};
  for (const auto& b : open["buttons"]) {
    const auto it = bound.find(b["name"].get<std::string>());
    if (it != bound.end()) {
      EXPECT_EQ(b["handlers"], nlohmann::json({it->second}));
    }
  }
  EXPECT_EQ(text_at(open, "overlay/item_i/I_text"), "Simple sword");
  EXPECT_EQ(
      text_at(open, "overlay/item_i/item_i2/I_text"),
      " Attack: 65 \n\n Required level: 1 \n Required strength: 8 \n Required agility: 7 \n\n Price: 400 "
      "coins");
  EXPECT_EQ(text_at(open, "overlay/item_i/item_e/E_text"), "Equip");
  EXPECT_EQ(text_at(open, "overlay/item_i/item_d/D_text"), "Sell");

  const nlohmann::json& state = p.lines[1];
  EXPECT_EQ(state["money"], 1150);
  EXPECT_EQ(state["item"], nlohmann::json({"chest00"}));
  EXPECT_EQ(state["equip"], nlohmann::json({"helmet00"}));

  const nlohmann::json& after = p.lines[2];
  EXPECT_EQ(buttons_under(after, "overlay/"), Ids{});
  Ids bag = {"chest00"};
  bag.resize(16, "empty");
  EXPECT_EQ(buttons_under(after, "canvas/status_screen/bag_panel/"), bag);
}

TEST(InventoryCardPlay, AFullBagRefusesToTakeTheHelmetBack) {
  state::Save save = hero_with_a_bag();
  save.item = Ids(16, "health00");
  const Played p = play(save, "press helmet00\npress item_r\nscreen\npress info_close\nframes 1\nstate\n");
  ASSERT_EQ(p.status, 0) << p.err;
  ASSERT_EQ(p.lines.size(), 2U);
  EXPECT_EQ(buttons_under(p.lines[0], "overlay/"), Ids{"info_close"});
  EXPECT_EQ(text_at(p.lines[0], "overlay/info/I_text"), "System");
  EXPECT_EQ(text_at(p.lines[0], "overlay/info/I2_text"),
            " The inventory is full. \n\n The player needs to free up space in the inventory.");
  EXPECT_EQ(p.lines[1]["helmet"], "helmet00");
  EXPECT_EQ(p.lines[1]["item"].size(), 16U);
}

// The wq program itself, drawing the open card to a picture.
TEST(InventoryCardPlay, TheProgramDrawsAnOpenCard) {
  const auto dir = std::filesystem::temp_directory_path() / "wq-card-play";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "data");
  std::ofstream(dir / "data" / std::string(state::kSaveFileName)) << state::to_json(hero_with_a_bag());
  const auto shot = dir / "card.png";
  std::ofstream(dir / "play.txt") << "press sword00\nscreenshot " << shot.string() << "\n";

  const std::string command = std::string(WQ_BINARY) + " --headless --data-dir " + (dir / "data").string() +
                              " --script " + (dir / "play.txt").string() + " 2>&1";
  std::FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) output += buffer.data();
  const int status = pclose(pipe);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << output;

  std::ifstream png(shot, std::ios::binary);
  std::array<char, 8> signature{};
  png.read(signature.data(), signature.size());
  EXPECT_EQ(std::string(signature.data(), 4), "\x89PNG");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace wq::app
