/*
 * Plays the board's task and level-reward cards from prepared saves and checks what they show,
 * when a claim can be made and what it pays. One test runs a text script and reads the JSON lines
 * it prints; the others drive a HubGame and look at its nodes through the wiring. In those,
 * hub.call() runs a handler by name, while hub.press() goes through a button and reports whether
 * the press was taken. Card 0 is the task and card 1 the level reward, and the same index picks
 * their buttons, icons and texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hub_fixture.h"
#include "scripted_play.h"

namespace wq::hub {
namespace {

using testing::english;
using testing::HubGame;

std::vector<std::string> texts(const nlohmann::json& screen) {
  std::vector<std::string> out;
  for (const auto& t : screen["texts"]) out.push_back(t["text"]);
  return out;
}

// Matches a whole text, line breaks and spaces included, so a fragment of a longer line is not
// found.
bool shows(const nlohmann::json& screen, const std::string& text) {
  const auto all = texts(screen);
  return std::ranges::find(all, text) != all.end();
}

// A button missing from the screen also gives false, so only a true result proves that it was
// there.
bool enabled(const nlohmann::json& screen, const std::string& name) {
  for (const auto& b : screen["buttons"]) {
    if (b["name"] == name) return b["enabled"];
  }
  return false;
}

TEST(HubBoard, ClaimingTheGoblinTaskFromItsCard) {
  state::Save save = english();
  save.tutorial = 10;
  save.item = {"subject00", "subject00", "subject00", "subject00", "subject00"};
  // Three "screen" commands and one "state" print the four lines: the list, the open card, the
  // state after the claim, and the list again.
  const auto p = wq::testing::play(save,
                                   "press Action1\nscreen\npress Action1_obj2\nscreen\npress Handler_quest0\n"
                                   "frames 1\nstate\nscreen\n");
  ASSERT_EQ(p.status, 0) << p.err;
  ASSERT_EQ(p.lines.size(), 4U);
  for (const char* text : {"System", "Task from the System <Warm-up>", "Reward for reaching 5 lvl"})
    EXPECT_TRUE(shows(p.lines[0], text)) << text;
  for (const char* text : {" The player needs to collect 5 items \n [Goblin's tooth] \n\n (Collected 5/5)",
                           "Get reward", "1000 coins", "Goblin\nchest"})
    EXPECT_TRUE(shows(p.lines[1], text)) << text;
  EXPECT_TRUE(enabled(p.lines[1], "Handler_quest0"));
  const nlohmann::json& state = p.lines[2];
  EXPECT_EQ(state["money"], 1000);
  EXPECT_EQ(state["subject00"], 0);
  // The claim uses up all five teeth and leaves the chest in their place, while the 1000 coins go
  // to money.
  EXPECT_EQ(state["item"], nlohmann::json({"chest00"}));
  EXPECT_EQ(state["system_quest"], "subject01");
  // The claim closed the card; the list shows what it showed until the board is opened again.
  EXPECT_TRUE(shows(p.lines[3], "Task from the System <Warm-up>"));
  EXPECT_FALSE(shows(p.lines[3], "1000 coins"));
}

TEST(HubBoard, ClaimButtonsOpenOnlyWhenTheConditionHolds) {
  // The two claims are judged apart: five trophies open the task, reaching the level opens the
  // gift. Row one is one short of both, row two meets both exactly; in row three 5 trophies open
  // the task but level 9 misses 10, and row four turns that round.
  const struct {
    const char* quest;
    int trophies;
    const char* reward;
    int32_t lvl;
    bool task_open;
    bool gift_open;
    const char* progress;
  } cases[] = {
      {"subject00", 4, "5lvl", 4, false, false,
       " The player needs to collect 5 items \n [Goblin's tooth] \n\n (Collected 4/5)"},
      {"subject00", 5, "5lvl", 5, true, true, nullptr},
      {"subject01", 5, "10lvl", 9, true, false,
       " The player needs to collect 5 items \n [Insect antennae] \n\n (Collected 5/5)"},
      {"subject01", 2, "10lvl", 10, false, true, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.quest) + " " + std::to_string(c.trophies) + " " + c.reward + " " +
                 std::to_string(c.lvl));
    state::Save save = english();
    save.system_quest = c.quest;
    save.system_reward = c.reward;
    save.lvl = c.lvl;
    save.exp = 100 * c.lvl;
    // A quest's name is also the name of the item it asks for, so the quest string fills the bag.
    save.item.assign(static_cast<std::size_t>(c.trophies), c.quest);
    HubGame hub(save);
    hub.frames(1);
    const Wiring& w = hub.game().wiring();
    hub.call("Action1");
    hub.call("Action1_obj2");
    EXPECT_EQ(w.button_action1_reward[0]->button->interactable(), c.task_open);
    EXPECT_EQ(HubGame::picture(w.button_action1_reward[0]),
              c.task_open ? "town_button_active" : "town_button_inactive");
    if (c.progress != nullptr) {
      EXPECT_EQ(HubGame::text(w.text_obj2_action1[1]), c.progress);
    }
    hub.call("Handler_Mail");
    hub.call("Action1_obj3");
    EXPECT_EQ(w.button_action1_reward[1]->button->interactable(), c.gift_open);
  }
}

TEST(HubBoard, NothingLeftToDoShowsTheEmptyLinesAndEmptyCards) {
  state::Save save = english();
  // Both values lie past the last task and the last gift, so neither list has an entry left to
  // offer.
  save.system_quest = "subject02";
  save.system_reward = "15lvl";
  HubGame hub(save);
  const Wiring& w = hub.game().wiring();
  hub.call("Action1");
  EXPECT_EQ(HubGame::text(w.text_action1[2]), "There are no more tasks from the System");
  EXPECT_EQ(HubGame::text(w.text_action1[3]), "There are no more gifts from the System");
  EXPECT_FALSE(w.button_action1[0]->button->interactable());
  EXPECT_FALSE(w.button_action1[1]->button->interactable());
  // The list button is disabled by now, so the handler is called directly; the card must cope with
  // being opened empty.
  hub.call("Action1_obj2");
  EXPECT_TRUE(w.object_action1[2]->active());
  EXPECT_TRUE(hub.game().card(0).icons.empty());
  hub.call("Action1_obj3");
  EXPECT_TRUE(hub.game().card(1).icons.empty());
}

// The list keeps what it showed before the last claim; the card opened from it says nothing is left.
TEST(HubBoard, ACardOpenedAfterItsLastClaimOffersNothing) {
  const struct {
    std::size_t card;
    const char* open;
    const char* line;  // still on the list
    const char* nothing_left;
  } cases[] = {
      {0, "Action1_obj2", "Task from the System <Arthropod>", "There are no more tasks from the System"},
      {1, "Action1_obj3", "Reward for reaching 10 lvl", "There are no more gifts from the System"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.open);
    state::Save save = english();
    // Five trophies and level 10 make both claims due, so one save serves either row.
    save.system_quest = "subject01";
    save.system_reward = "10lvl";
    save.lvl = 10;
    save.exp = 1000;
    save.item.assign(5, "subject01");
    HubGame hub(save);
    hub.frames(1);
    const Wiring& w = hub.game().wiring();
    engine::Node* claim = w.button_action1_reward[c.card];
    const Nodes3& card = c.card == 0 ? w.text_obj2_action1 : w.text_obj3_action1;
    hub.call("Action1");
    hub.call(c.open);
    ASSERT_TRUE(hub.press(claim));
    const int32_t paid = hub.load().money;
    // Keeps the last check from passing on 0 == 0: a second claim that paid again would raise
    // money above this sum.
    EXPECT_GT(paid, 0);
    hub.frames(1);
    // The list's task and gift lines sit at 2 and 3, hence the card index plus 2.
    EXPECT_EQ(HubGame::text(w.text_action1[c.card + 2]), c.line);
    // This press is taken because the list was not refreshed after the claim; opening the board
    // afresh with nothing left disables the same button.
    ASSERT_TRUE(hub.press(w.button_action1[c.card]));
    EXPECT_EQ(HubGame::text(card[0]), "System");
    EXPECT_EQ(HubGame::text(card[1]), c.nothing_left);
    EXPECT_TRUE(hub.game().card(static_cast<int>(c.card)).icons.empty());
    EXPECT_EQ(HubGame::picture(claim), "town_button_inactive");
    hub.frames(1);
    EXPECT_FALSE(hub.press(claim));
    EXPECT_EQ(hub.load().money, paid);
  }
}

// A destroyed node may still be among the children, so the plain size would count icons that are
// already gone.
int live_children(const engine::Node* node) {
  int n = 0;
  for (const auto& child : node->children()) n += child->destroyed() ? 0 : 1;
  return n;
}

TEST(HubBoard, EachCardKeepsOneOpeningsIconsHoweverItIsLeft) {
  HubGame hub(english());
  const Wiring& w = hub.game().wiring();
  // Closed by its close button, reopened, left by the way back, reopened: one set each time.
  for (int round = 0; round < 3; ++round) {
    hub.call("Action1");
    hub.call("Action1_obj2");
    hub.frames(1);
    // The task pays coins and a chest, hence two icons. Icons left over from an earlier round
    // would make it four.
    EXPECT_EQ(live_children(w.canvas_action1[0]), 2) << round;
    EXPECT_EQ(HubGame::text(w.canvas_action1[0]->find_path("reward0/I_text")), "1000 coins");
    EXPECT_EQ(HubGame::picture(w.canvas_action1[0]->find_path("reward1/reward10")),
              "town_reward_goblin_chest");
    // The middle round leaves with the card still open, so the next opening has to start clean
    // without the close button's help.
    if (round == 1) {
      hub.call("Map0");
    } else {
      ASSERT_TRUE(hub.press(w.button_action1_close[0]));
      EXPECT_TRUE(w.object_action1[0]->active());
      EXPECT_FALSE(w.object_action1[2]->active());
    }
    hub.frames(1);
  }
  EXPECT_EQ(live_children(w.canvas_action1[0]), 0);

  // The level card's one icon, closed twice over: the second close finds nothing to destroy.
  hub.call("Action1_obj3");
  hub.frames(1);
  EXPECT_EQ(live_children(w.canvas_action1[1]), 1);
  EXPECT_EQ(HubGame::text(w.canvas_action1[1]->find_path("reward0/I_text")), "2000 coins");
  ASSERT_TRUE(hub.press(w.button_action1_close[1]));
  hub.call("Action1_obj3");
  hub.call("Handler_Mail");
  hub.frames(1);
  // Two would mean the first opening's icon outlived its close, none that Handler_Mail took away
  // the icon of the card just reopened.
  EXPECT_EQ(live_children(w.canvas_action1[1]), 1);
}

}  // namespace
}  // namespace wq::hub
