/*
 * Opens the cards behind a won dungeon's reward slots and checks their layout, their texts and how
 * they close. Each test boots its own game, and win() puts it in the finished state without a
 * fight. A press on a lootMassive() slot then opens a card, whose nodes are looked up by path
 * under the overlay. Slot 0 gives the coins, slot 1 the trophy or the bag-full notice, slot 2 the
 * item. A card has to be closed through its backdrop before the next slot is pressed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "card_taps.h"
#include "dungeon_fixture.h"

namespace wq::dungeons {
namespace {

using testing::DungeonGame;
using testing::english_save;

// One object of an open card, by its path under the overlay.
struct Part {
  // Borrowed, not owned: some callers pass c_str() of a temporary string, which lives only until
  // the full expression ends, so a Part must not outlive the expect_parts call it was built for.
  const char* path;
  engine::Vec2 size;
  engine::Vec2 at;
  // Compared as it is, so nullopt demands a node with no picture at all.
  std::optional<std::string> picture;
  int font_size = 0;  // 0: no text
  engine::Align align = engine::Align::center;
};

// A failed ASSERT leaves only this helper, not the test that called it, and the parts after the
// missing one go unchecked.
void expect_parts(DungeonGame& game, const std::vector<Part>& parts) {
  for (const Part& p : parts) {
    SCOPED_TRACE(p.path);
    const engine::Node* node = game.card(p.path);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->size, p.size);
    EXPECT_EQ(node->position, p.at);
    EXPECT_EQ(node->picture, p.picture);
    // Works both ways: a part with font size 0 must have no text, and one with a size must have
    // it, which makes the reads below valid.
    ASSERT_EQ(node->text.has_value(), p.font_size != 0);
    if (!node->text) continue;
    EXPECT_EQ(node->text->font_size, p.font_size);
    EXPECT_EQ(node->text->color, (engine::Color{255, 255, 255, 255}));
    EXPECT_EQ(node->text->align, p.align);
  }
}

// The card must be open and the node must carry text, since both pointers are followed without a
// check.
const std::string& text_of(DungeonGame& game, std::string_view path) { return game.card(path)->text->text; }

// Sets the pending coins and the id that follows the last wave by hand, then runs the two reward
// handlers by name, "_win" before "_active". The coins are 1000 in both dungeons here, whatever a
// real run would pay.
void win(DungeonGame& game, int d) {
  game.load().loot_money = 1000;
  game.load().enemy = game.table(d).after_last;
  game.call(std::string(game.table(d).controller) + "." + std::string(game.table(d).reward_prefix) + "_win");
  game.call(std::string(game.table(d).controller) + "." + std::string(game.table(d).reward_prefix) +
            "_active");
}

TEST(DungeonCards, CoinsCardShowsThePendingCoinsAndChangesNothing) {
  DungeonGame game(english_save());
  win(game, 0);
  ASSERT_TRUE(game.press(*game.dungeon(0)->lootMassive()[0]));
  expect_parts(game, {{"money00c", {1280, 720}, {0, 0}, "card_backdrop"},
                      {"money00i", {340, 110}, {0, 100}, "coins_card_panel"},
                      {"money00i/item_icon", {70, 70}, {-100, 0}, "loot_coins"},
                      {"money00i/I_text", {190, 50}, {38, 0}, std::nullopt, 22}});
  EXPECT_EQ(text_of(game, "money00i/I_text"), "1000 coins");
  EXPECT_TRUE(game.card("money00c")->blocks_presses);

  // The backdrop is the coins card's way out. One frame is run before the lookups, and then
  // backdrop and panel must both be gone while the pending coins and loot stay as they were.
  ASSERT_TRUE(game.press(*game.card("money00c")));
  game.frames(1);
  EXPECT_EQ(game.card("money00c"), nullptr);
  EXPECT_EQ(game.card("money00i"), nullptr);
  EXPECT_EQ(game.load().loot_money, 1000);
  EXPECT_EQ(game.load().loot, (std::vector<std::string>{"subject00", "subject02"}));
  EXPECT_TRUE(game.dungeon(0)->wiring().object_reward[0]->active());
  // Each opening shows the coins of that moment.
  game.load().loot_money = 1200;
  ASSERT_TRUE(game.press(*game.dungeon(0)->lootMassive()[0]));
  EXPECT_EQ(text_of(game, "money00i/I_text"), "1200 coins");
}

struct TrophyCase {
  int dungeon;
  const char* backdrop;
  const char* panel;
  const char* name;
  const char* price_line;
};

TEST(DungeonCards, TrophyAndItemCardsShareOneLayout) {
  const TrophyCase cases[] = {{0, "subject00c", "subject00i", "Goblin's tooth", " Price: 100 coins"},
                              {1, "subject01c", "subject01i", "Insect antennae", " Price: 200 coins"}};
  for (const TrophyCase& c : cases) {
    SCOPED_TRACE(c.name);
    DungeonGame game(english_save());
    win(game, c.dungeon);
    const Dungeon& dungeon = *game.dungeon(c.dungeon);
    // Slot 1 holds the trophy here because the bag of a new save has room; with a full bag the
    // same slot is "full00".
    ASSERT_TRUE(game.press(*dungeon.lootMassive()[1]));
    const std::string panel = c.panel;
    // The joined paths are temporaries that stay alive until this call returns, so the list has to
    // be built inside the call.
    expect_parts(
        game,
        {{c.backdrop, {1280, 720}, {0, 0}, "card_backdrop"},
         {c.panel, {340, 350}, {0, -20}, "card_panel"},
         {(panel + "/item_i2").c_str(), {280, 220}, {0, -40}, "card_description"},
         {(panel + "/item_icon").c_str(), {70, 70}, {-100, 120}, dungeon.wiring().sprite_loot[9]},
         {(panel + "/I_text").c_str(), {190, 50}, {38, 120}, std::nullopt, 22},
         {(panel + "/item_i2/I_text").c_str(), {240, 160}, {0, 0}, std::nullopt, 20, engine::Align::left}});
    // Part has no field for the vertical alignment, so it is checked apart.
    EXPECT_EQ(game.card(panel + "/item_i2/I_text")->text->valign, engine::VAlign::top);
    EXPECT_EQ(text_of(game, panel + "/I_text"), c.name);
    // Only the end of the description is compared; the leading space in price_line is part of the
    // match.
    EXPECT_TRUE(text_of(game, panel + "/item_i2/I_text").ends_with(c.price_line));
    game.press(*game.card(c.backdrop));

    ASSERT_TRUE(game.press(*dungeon.lootMassive()[2]));
    // The item card has the same node names in both dungeons, unlike the trophy's, whose names
    // carry the dungeon's number.
    expect_parts(game, {{"item_c", {1280, 720}, {0, 0}, "card_backdrop"},
                        {"item_i", {340, 350}, {0, -20}, "card_panel"},
                        {"item_i/item_icon", {70, 70}, {-100, 120}, dungeon.wiring().sprite_loot[10]}});
    EXPECT_EQ(text_of(game, "item_i/I_text"), dungeon.item_name());
    EXPECT_EQ(text_of(game, "item_i/item_i2/I_text"), dungeon.item_descript());
  }
}

TEST(DungeonCards, BagFullCardHidesTheRewardPanelWhileOpen) {
  // Fifteen entries fill the bag, which turns slot 1 into the notice instead of a trophy.
  DungeonGame game(testing::save_with_bag(std::vector<std::string>(15, "axe00")));
  win(game, 1);
  const Dungeon& dungeon = *game.dungeon(1);
  ASSERT_EQ(dungeon.lootMassive()[1]->name(), "full00");
  ASSERT_TRUE(game.press(*dungeon.lootMassive()[1]));
  EXPECT_FALSE(dungeon.wiring().object_reward[0]->active());
  expect_parts(game, {{"info_close", {1280, 720}, {0, 0}, "card_backdrop"},
                      {"info", {640, 420}, {0, 0}, "message_panel"},
                      {"info/I_text", {170, 30}, {0, 185}, std::nullopt, 22},
                      {"info/I2_text", {550, 300}, {0, 0}, std::nullopt, 22}});
  EXPECT_EQ(text_of(game, "info/I_text"), "System");
  EXPECT_EQ(
      text_of(game, "info/I2_text"),
      " The inventory is full. \n\n The Player cannot receive a reward for participating in the dungeon.");
  ASSERT_TRUE(game.press(*game.card("info_close")));
  EXPECT_TRUE(dungeon.wiring().object_reward[0]->active());
}

TEST(DungeonCards, TapsOnACardsOwnPanelLeaveItOpen) {
  struct Case {
    const char* what;
    // How many "axe00" the bag starts with: 0 leaves room for the reward, 15 brings up the
    // bag-full notice.
    int bag;
    int dungeon;
    std::size_t slot;
    const char* backdrop;
    const char* panel;
  };
  const Case cases[] = {
      {"coins", 0, 0, 0, "money00c", "money00i"},
      {"trophy", 0, 0, 1, "subject00c", "subject00i"},
      {"item", 0, 0, 2, "item_c", "item_i"},
      {"bag full", 15, 1, 1, "info_close", "info"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DungeonGame game(
        testing::save_with_bag(std::vector<std::string>(static_cast<std::size_t>(c.bag), "axe00")));
    win(game, c.dungeon);
    ASSERT_TRUE(game.press(*game.dungeon(c.dungeon)->lootMassive()[c.slot]));
    // Runs on the still open card, so the slot's press above must have succeeded.
    wq::testing::expect_only_the_backdrop_closes(*game.run, c.backdrop, c.panel);
    EXPECT_EQ(game.load().loot_money, 1000);
  }
}

TEST(DungeonCards, AnUnknownLanguageLeavesTheCardsEmpty) {
  state::Save save;
  save.lang = "xx";
  DungeonGame game(save);
  win(game, 0);
  const Dungeon& dungeon = *game.dungeon(0);
  // The cards must open even in a language the game doesn't know: text_of follows the node and its
  // text, so both have to exist.
  game.press(*dungeon.lootMassive()[0]);
  EXPECT_EQ(text_of(game, "money00i/I_text"), "");
  game.press(*game.card("money00c"));
  game.press(*dungeon.lootMassive()[1]);
  EXPECT_EQ(text_of(game, "subject00i/I_text"), "");
  EXPECT_EQ(text_of(game, "subject00i/item_i2/I_text"), "");
}

}  // namespace
}  // namespace wq::dungeons
