/*
 * Checks the notice screens, which the Action handlers open by moving the camera and filling in
 * texts, pictures and buttons from the record. The language code picks the texts, and health,
 * level, suit, worn gear and the number of bag items decide what a screen allows. The tests
 * prepare these values in the save, call the handler and read the result from wiring(). Where it
 * matters that a button can really be used, they go through press(), which respects visibility and
 * the enabled state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hub_fixture.h"
#include "services/settings.h"

namespace wq::hub {
namespace {

using engine::Vec2;
using testing::english;
using testing::HubGame;

TEST(HubNotices, ALanguageButtonRewritesTheNoticeAndMarksItself) {
  HubGame hub(english());
  const Wiring& w = hub.game().wiring();
  hub.call("Action0");
  EXPECT_TRUE(HubGame::text(w.text_action0[1]).starts_with(" Dear Player!"));
  // The button at index 3 sets "spa". It rewrites the notice in place without moving the camera,
  // and the four pictures below show that the mark moved to it alone.
  ASSERT_TRUE(hub.press(w.image_action0[3]));
  EXPECT_EQ(hub.load().lang, "spa");
  EXPECT_EQ(hub.camera(), (Vec2{-4000, 0}));
  EXPECT_TRUE(HubGame::text(w.text_action0[1]).starts_with(" ¡Querido Jugador!"));
  EXPECT_EQ(HubGame::text(w.text_action0[0]), "Sistema");
  std::vector<std::string> looks;
  for (engine::Node* button : w.image_action0) looks.push_back(HubGame::picture(button));
  EXPECT_EQ(looks, (std::vector<std::string>{"town_button_inactive", "town_button_inactive",
                                             "town_button_inactive", "town_button_active"}));
  // Other screens take the language when next shown.
  hub.call("Map0");
  // The map was not rewritten by the button; its Spanish label comes from the Map0 call just
  // before.
  EXPECT_EQ(HubGame::text(w.text_map0[4]), "Urbe");

  hub.call("OpenSite");
  hub.call("OpenPage");
  EXPECT_EQ(hub.run->browser.opened,
            (std::vector<std::string>{std::string(services::settings().game_site),
                                      std::string(services::settings().other_game_page)}));
}

TEST(HubNotices, TheChapterGateOpensOnlyForAReadyHeroWithRoom) {
  constexpr const char* kRequirements =
      " To enter the dungeon, the Player needs: \n\n - 100% health \n - reach 10 level \n - put on a black "
      "suit "
      "\n - equip Halvik Dov-Kara's sword";
  constexpr const char* kBagFull =
      " To enter the dungeon, the Player needs \n\n to free 2 slots in the inventory.";
  const struct {
    int32_t cur_health;
    int32_t lvl;
    const char* suit;
    bool sword;
    std::size_t bag;
    bool open;
    const char* text;
  } cases[] = {
      {250, 10, "black", true, 14, true, kRequirements},  {250, 10, "black", true, 15, false, kBagFull},
      {249, 10, "black", true, 14, false, kRequirements}, {250, 9, "black", true, 14, false, kRequirements},
      {250, 10, "none", true, 14, false, kRequirements},  {250, 10, "black", false, 14, false, kRequirements},
      {249, 10, "black", true, 16, false, kRequirements},
  };
  // Full health is 250 here, so 249 already shuts the gate. A bag of 14 leaves the two free slots
  // the chapter asks for, and 15 does not. The hero's requirements are looked at before the bag:
  // with 249 health and 16 items the text names the requirements. An open gate shows that same
  // text.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.cur_health) + " lvl " + std::to_string(c.lvl) + " " + c.suit + " bag " +
                 std::to_string(c.bag));
    state::Save save = english();
    save.curHealth = c.cur_health;
    save.lvl = c.lvl;
    save.suit = c.suit;
    save.item.assign(c.bag, "health00");
    // The sword named in the requirements is the item subject03, and it counts when worn.
    if (c.sword) save.equip = {"subject03"};
    HubGame hub(save);
    hub.frames(1);
    const Wiring& w = hub.game().wiring();
    hub.call("Action2");
    EXPECT_EQ(hub.camera(), (Vec2{-4000, -2000}));
    EXPECT_EQ(HubGame::text(w.text_action2[1]), c.text);
    EXPECT_EQ(w.button_action2[0]->button->interactable(), c.open);
    EXPECT_EQ(HubGame::picture(w.button_action2[0]), c.open ? "town_button_active" : "town_button_inactive");
    // The way back stays usable whether or not the gate opens.
    EXPECT_TRUE(w.button_action2[1]->button->interactable());
    EXPECT_EQ(HubGame::text(w.text_action2[2]), "Enter");
    EXPECT_EQ(HubGame::text(w.text_action2[3]), "Back");
  }
}

// Under another language code the gate sets neither texts nor buttons, so the scene's closed door holds even
// for a hero who meets every requirement.
TEST(HubNotices, TheGateStaysShutUnderAnotherLanguage) {
  state::Save save;
  save.lang = "klingon";
  save.lvl = 10;
  save.suit = "black";
  save.equip = {"subject03"};
  save.quest_varo = 2;
  HubGame hub(save);
  hub.frames(1);
  // The test proves something only if health is full too, otherwise the gate could be shut for
  // that reason.
  ASSERT_EQ(hub.load().curHealth, hub.load().health);
  const Wiring& w = hub.game().wiring();
  hub.call("Action2");
  EXPECT_EQ(hub.camera(), (Vec2{-4000, -2000}));
  EXPECT_FALSE(w.button_action2[0]->button->interactable());
  EXPECT_EQ(HubGame::picture(w.button_action2[0]), "town_button_inactive");
  EXPECT_TRUE(w.button_action2[1]->button->interactable());
  // With the key used, an open door would start the chapter.
  hub.press(w.button_action2[0]);
  // The result of the press is not checked. The frame gives a chapter start time to show, and an
  // unmoved camera means that none happened.
  hub.frames(1);
  EXPECT_EQ(hub.camera(), (Vec2{-4000, -2000}));
}

TEST(HubNotices, TheGiftChoiceOffersWhatTheBagAndLevelAllow) {
  const struct {
    std::size_t bag;
    int32_t lvl;
    bool all;
    const char* coins;
    const char* chest;
    const char* picture;
  } cases[] = {
      {16, 4, false, "1000 coins", "Goblin\nchest", "town_reward_goblin_chest"},
      {15, 4, true, "1000 coins", "Goblin\nchest", "town_reward_goblin_chest"},
      {0, 5, true, "2000 coins", "Chitin\nchest", "town_reward_chitin_chest"},
  };
  // One free slot is enough for the full choice: 15 items allow it and 16 do not. The level sets
  // the size of the reward, with 1000 coins and the goblin chest at level 4, 2000 coins and the
  // chitin chest at level 5. The chest's text and picture are filled in even when the bag is full.
  for (const auto& c : cases) {
    SCOPED_TRACE("bag " + std::to_string(c.bag) + " lvl " + std::to_string(c.lvl));
    state::Save save = english();
    save.lvl = c.lvl;
    // The need is set to match the level, as the level table would have it.
    save.exp = 100 * c.lvl;
    save.item.assign(c.bag, "health00");
    HubGame hub(save);
    const Wiring& w = hub.game().wiring();
    hub.call("Action5");
    EXPECT_EQ(hub.camera(), (Vec2{-4000, -5000}));
    EXPECT_EQ(w.object_action5[3]->active(), c.all);
    EXPECT_EQ(w.object_action5[5]->active(), c.all);
    // With coins as the sole choice their two objects stand in the middle; otherwise they move 150
    // to the left beside the other rewards.
    const float x = c.all ? -150 : 0;
    EXPECT_EQ(w.object_action5[0]->position, (Vec2{x, -50}));
    EXPECT_EQ(w.object_action5[1]->position, (Vec2{x, -30}));
    EXPECT_EQ(HubGame::text(w.text_action5[1]),
              c.all ? "[The Player can choose one reward.]"
                    : "[The inventory is full.]\n[The Player can only receive coins.]");
    EXPECT_EQ(HubGame::text(w.text_action5[3]), c.coins);
    EXPECT_EQ(HubGame::text(w.text_action5[5]), c.chest);
    EXPECT_EQ(HubGame::picture(w.image_action5[0]), c.picture);
  }
}

TEST(HubNotices, TheNoNetworkNoticeAndTheOfferScreen) {
  HubGame hub(english());
  const Wiring& w = hub.game().wiring();
  hub.call("Action3");
  EXPECT_EQ(hub.camera(), (Vec2{-4000, -3000}));
  EXPECT_TRUE(HubGame::text(w.text_action3[1]).starts_with(" To get coins/reset characteristics"));
  hub.call("Action4");
  // Opening the offer screen records "reward" as the ad type, even though no offer is running yet.
  EXPECT_EQ(hub.load().ad_type, "reward");
  EXPECT_EQ(HubGame::text(w.text_action4[0]), "System");
  EXPECT_EQ(HubGame::text(w.text_action4[2]), "Accept");
  // Its close button is the way back while no offer runs.
  hub.frames(1);
  ASSERT_TRUE(hub.press(w.object_action4[1]));
  EXPECT_EQ(hub.camera(), (Vec2{0, 0}));
}

}  // namespace
}  // namespace wq::hub
