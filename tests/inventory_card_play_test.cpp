/*
 * Plays the item card from a script and checks it first as data, then as pixels. The first two
 * tests press buttons and read the printed JSON for the overlay's contents and the saved state.
 * The third runs the built program as a child process and compares its pictures from before and
 * after the card opens. The last one draws in this process and blanks one text at a time to find
 * where that text's ink lies. Both pixel tests use the same picture helpers and take the card's
 * geometry from OpenCard.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/driver.h"
#include "app/window_entry.h"
#include "engine/sdl/handles.h"
#include "engine/sdl/screenshot.h"
#include "engine/storage.h"
#include "engine/view.h"
#include "scenes/game_run.h"
#include "scripted_play.h"
#include "state/save.h"
#include "temp_dir.h"

namespace wq::app {
namespace {

using Ids = std::vector<std::string>;

// A fixed starting point whose numbers the tests rely on: the sword sells for 400, so 750 coins
// must become 1150.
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
  // An unknown path gives a readable word, so the comparison fails with a clear message.
  return "<none>";
}

TEST(InventoryCardPlay, SellingASwordFromItsCard) {
  const Played p =
      play(hero_with_a_bag(), "press City\npress sword00\nscreen\npress item_d\nframes 1\nstate\nscreen\n");
  ASSERT_EQ(p.status, 0) << p.err;
  ASSERT_EQ(p.lines.size(), 3U);

  const nlohmann::json& open = p.lines[0];
  EXPECT_EQ(buttons_under(open, "overlay/"), (Ids{"item_c", "item_e", "item_d"}));
  const std::map<std::string, std::string> bound = {{"item_c", "Inventory.Item_close"},
                                                    {"item_e", "Inventory.Item_equip"},
                                                    {"item_d", "Inventory.Item_delete"}};
  // The screen also lists buttons outside the card. Those have no entry in `bound` and are passed
  // over.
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
  // Padded to sixteen cells: the chest moves up into the sold sword's place and placeholders
  // follow it.
  bag.resize(16, "empty");
  EXPECT_EQ(buttons_under(after, "canvas/status_screen/bag_panel/"), bag);
}

TEST(InventoryCardPlay, AFullBagRefusesToTakeTheHelmetBack) {
  state::Save save = hero_with_a_bag();
  // With all sixteen cells taken, the helmet has nowhere to go. The refusal must leave it worn and
  // the bag at sixteen, so that it is neither lost nor held twice.
  save.item = Ids(16, "health00");
  const Played p = play(save,
                        "press City\npress ChoiceEquip\npress helmet00\npress item_r\nscreen\npress "
                        "info_close\nframes 1\nstate\n");
  ASSERT_EQ(p.status, 0) << p.err;
  ASSERT_EQ(p.lines.size(), 2U);
  // The message stands alone on the overlay: the card's own buttons must be gone, or they could be
  // pressed behind it.
  EXPECT_EQ(buttons_under(p.lines[0], "overlay/"), Ids{"info_close"});
  EXPECT_EQ(text_at(p.lines[0], "overlay/info/I_text"), "System");
  EXPECT_EQ(text_at(p.lines[0], "overlay/info/I2_text"),
            " The inventory is full. \n\n The player needs to free up space in the inventory.");
  EXPECT_EQ(p.lines[1]["helmet"], "helmet00");
  EXPECT_EQ(p.lines[1]["item"].size(), 16U);
}

using Picture = engine::sdl::SurfaceHandle;

// Converts whatever format the file has to four bytes per pixel, which same_pixel depends on.
// Returns null if the file cannot be loaded or converted, so callers check before use.
Picture load_rgba(const std::filesystem::path& path) {
  Picture loaded(IMG_Load(path.c_str()));
  if (!loaded) return nullptr;
  return Picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

bool same_pixel(const SDL_Surface* a, const SDL_Surface* b, int x, int y) {
  // Rows are `pitch` bytes apart, which may be more than four times the width. The coordinates are
  // not checked here; the caller keeps them inside both pictures.
  const auto* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch + x * 4;
  const auto* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch + x * 4;
  return std::equal(pa, pa + 4, pb);
}

// The rectangle, in view pixels, holding every pixel where the two pictures differ.
struct Changed {
  int count = 0;
  // The limits start reversed so that the first differing pixel sets all four. While `count` is 0
  // they describe no rectangle.
  int min_x = 1 << 20, max_x = -1, min_y = 1 << 20, max_y = -1;
};
// The area is cut to whole pixels and to the size of `a`, so `b` must be at least as large. A box
// from 10.7 to 20.2 covers pixels 10 to 19.
Changed changed(const SDL_Surface* a, const SDL_Surface* b, const engine::ViewRect& within) {
  Changed out;
  for (int y = std::max(0, static_cast<int>(within.y));
       y < std::min(a->h, static_cast<int>(within.y + within.h)); ++y) {
    for (int x = std::max(0, static_cast<int>(within.x));
         x < std::min(a->w, static_cast<int>(within.x + within.w)); ++x) {
      if (same_pixel(a, b, x, y)) continue;
      ++out.count;
      out.min_x = std::min(out.min_x, x);
      out.max_x = std::max(out.max_x, x);
      out.min_y = std::min(out.min_y, y);
      out.max_y = std::max(out.max_y, y);
    }
  }
  return out;
}

constexpr engine::ViewRect kWholeView{0, 0, 1280, 720};

// The sword's card open on a game in this process, for its geometry.
struct OpenCard {
  // The save goes into memory under the name the game looks for, so no disk is touched. It has to
  // be there before the storage is moved into the run. ASSERT macros return from the function and
  // cannot be used in a constructor, so failures are only recorded here, and the tests check
  // panel() before using it.
  OpenCard() {
    auto storage = std::make_unique<engine::MemoryStorage>();
    storage->files[std::string(state::kSaveFileName)] = state::to_json(hero_with_a_bag());
    run = std::make_unique<scenes::GameRun>(std::move(storage), 7);
    EXPECT_TRUE(run->start());
    std::istringstream script("press City\npress sword00\n");
    std::ostringstream out, err;
    EXPECT_EQ(run_script(*run, script, out, err, {}), 0) << err.str();
  }
  engine::Scene& scene() { return *run->engine.scene(); }
  engine::Node* panel() { return scene().overlay().find_path("item_i"); }
  std::unique_ptr<scenes::GameRun> run;
};

// The wq program itself, drawing the open card to a picture: the card covers
// its box, which the screen without it shows otherwise.
TEST(InventoryCardPlay, TheProgramDrawsAnOpenCard) {
  wq::testing::TempDir dir;
  std::filesystem::create_directories(dir.path / "data");
  wq::testing::write_file(dir.path / "data" / std::string(state::kSaveFileName),
                          state::to_json(hero_with_a_bag()));
  const auto before = dir.path / "before.png";
  const auto shot = dir.path / "card.png";
  // The same run is pictured twice, with the press on the sword between the two shots, so the card
  // is what sets them apart.
  wq::testing::write_file(dir.path / "play.txt", "press City\nscreenshot " + before.string() +
                                                     "\npress sword00\nscreenshot " + shot.string() + "\n");

  // Error output is joined to standard output, so that a failing exit prints the program's own
  // message.
  const std::string command = std::string(WQ_BINARY) + " --headless --data-dir " +
                              (dir.path / "data").string() + " --script " + (dir.path / "play.txt").string() +
                              " 2>&1";
  std::FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) output += buffer.data();
  // The output is read to its end first; closing earlier could cut the program off while it still
  // writes. pclose returns a wait status and not the exit code, hence the two checks that follow.
  const int status = pclose(pipe);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << output;

  const Picture without = load_rgba(before);
  const Picture with = load_rgba(shot);
  ASSERT_TRUE(without && with) << IMG_GetError();
  ASSERT_EQ(with->w, 1280);
  ASSERT_EQ(with->h, 720);
  OpenCard card;
  ASSERT_NE(card.panel(), nullptr);
  // The child program yields pixels but no geometry, so the box comes from a game in this process
  // that played the same save and the same presses.
  const engine::ViewRect box = engine::view_rect(card.scene(), *card.panel());
  // More than 80 percent of the box must change: for one of 100 by 100 pixels, over 8000.
  const Changed inside = changed(without.get(), with.get(), box);
  // Nearly all of the card's box is the card; a few pixels may match by chance.
  EXPECT_GT(inside.count, static_cast<int>(box.w * box.h * 0.8F));
}

// Each text of the open card, drawn alone, stays within the box a player sees
// it in: the nearest picture under it (its frame, its button, the card).
TEST(InventoryCardPlay, EveryTextOfTheOpenCardLiesInItsBox) {
  wq::testing::TempDir dir;
  OpenCard card;
  ASSERT_NE(card.panel(), nullptr);
  std::vector<engine::Node*> texts;
  // A named std::function, because the lambda has to call itself for the children.
  const std::function<void(engine::Node&)> collect = [&](engine::Node& node) {
    if (node.text && !node.text->text.empty()) texts.push_back(&node);
    for (const auto& child : node.children()) collect(*child);
  };
  collect(*card.panel());
  ASSERT_GE(texts.size(), 4u);  // the name, the description and two button labels

  const auto assets = app::assets_folder();
  std::string error;
  const auto full = dir.path / "full.png";
  // One complete picture serves every pass; each pass then draws the card again with a single text
  // blanked.
  ASSERT_TRUE(engine::sdl::screenshot(card.scene(), full.string(), assets, &error)) << error;
  const Picture drawn = load_rgba(full);
  ASSERT_TRUE(drawn);
  for (engine::Node* node : texts) {
    SCOPED_TRACE(node->path());
    const std::string text = node->text->text;
    node->set_text("");
    const auto blank = dir.path / "blank.png";
    ASSERT_TRUE(engine::sdl::screenshot(card.scene(), blank.string(), assets, &error)) << error;
    // Put back before the next pass; otherwise the next difference would hold the ink of two
    // texts.
    node->set_text(text);
    const Picture without = load_rgba(blank);
    ASSERT_TRUE(without);
    // The whole view is compared, since a search limited to the box could not see ink that spills
    // out of it.
    const Changed ink = changed(without.get(), drawn.get(), kWholeView);
    // Needed before the limits are used: with no ink they keep their starting values, a huge
    // minimum and a maximum of -1, and would pass all four checks below.
    ASSERT_GT(ink.count, 0) << "the text draws nothing";
    const engine::Node* frame = node;
    // Starts at the text's own node and climbs to the nearest one with a picture, stopping at the
    // root if there is none.
    while (frame->parent() != nullptr && (!frame->picture || frame->picture->empty()))
      frame = frame->parent();
    SCOPED_TRACE("in " + frame->path());
    const engine::ViewRect box = engine::view_rect(card.scene(), *frame);
    EXPECT_GE(ink.min_x, static_cast<int>(box.x));
    EXPECT_GE(ink.min_y, static_cast<int>(box.y));
    // The far edge itself is allowed, because a box ending at 30.5 still covers part of pixel 30.
    EXPECT_LE(ink.max_x, static_cast<int>(box.x + box.w));
    EXPECT_LE(ink.max_y, static_cast<int>(box.y + box.h));
  }
}

}  // namespace
}  // namespace wq::app
