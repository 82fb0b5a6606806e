/*
 * Plays the conversations of the hero's home by calling the Location0 handler again and again, as
 * taps would. The saved quest_varo and suit choose the talk, next holds the position in it, and
 * each tap shows one line until a last tap brings the camera back to the map. The tests follow the
 * speakers, the portraits, the quest value written at the end and what happens when a talk is
 * interrupted or has no text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hub_fixture.h"

namespace wq::hub {
namespace {

using engine::Vec2;
using testing::english;
using testing::HubGame;

constexpr const char* kMila = "Mila-Sen";
constexpr const char* kVaro = "Varo Teo-Rann";

// Taps home until the talk returns to the map; the speakers in order.
std::vector<std::string> talk(HubGame& hub, int limit = 40) {
  // The camera is tested after the tap, since it also stands at the origin before the first one.
  // The tap that returns to the map adds no speaker, so a talk of 16 lines takes 17 taps, well
  // under the limit of 40.
  std::vector<std::string> speakers;
  for (int i = 0; i < limit; ++i) {
    hub.call("Location0");
    if (hub.camera() == Vec2{0, 0}) return speakers;
    speakers.push_back(HubGame::text(hub.game().nameCharacter()));
  }
  ADD_FAILURE() << "the talk did not end";
  return speakers;
}

TEST(HubHome, EachTalkFollowsItsSpeakersAndEnds) {
  const std::vector<std::string> first = {kMila, kMila, kMila, kMila, kVaro, kMila, kVaro, kMila,
                                          kMila, kVaro, kVaro, kMila, kMila, kVaro, kVaro, kVaro};
  const struct {
    int32_t quest_varo;
    const char* suit;
    std::vector<std::string> speakers;
    int32_t quest_after;
    bool sister_shown;
  } cases[] = {
      {0, "none", first, 1, true},
      {0, "black", first, 1, true},
      {1, "none", {kMila, kMila, kVaro, kVaro, kVaro}, 1, true},
      {1, "black", {kMila, kMila, kVaro}, 1, true},
      {2, "none", {kVaro}, 2, false},
      {4, "black", {kVaro}, 4, false},
      {-3, "none", {kVaro}, -3, false},
  };
  // A quest value of 0 gives the long talk whatever the suit and moves the quest to 1. At 1 the
  // suit picks five lines or three. The other values tried, a negative one among them, give a
  // single line and hide the sister.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.quest_varo) + " " + c.suit);
    state::Save save = english();
    save.quest_varo = c.quest_varo;
    save.suit = c.suit;
    HubGame hub(save);
    EXPECT_EQ(talk(hub), c.speakers);
    EXPECT_EQ(hub.load().quest_varo, c.quest_after);
    EXPECT_EQ(hub.game().next, 0);
    EXPECT_EQ(hub.game().wiring().object_location0[0]->active(), c.sister_shown);
  }
}

TEST(HubHome, TheFirstTalkLeadsIntoTheSecond) {
  HubGame hub(english());
  EXPECT_EQ(talk(hub).size(), 16U);
  EXPECT_EQ(hub.load().quest_varo, 1);
  // The finished talk has set the quest to 1 and next to 0, so this tap opens the second talk at
  // its first line.
  hub.call("Location0");
  EXPECT_EQ(HubGame::text(hub.game().nameCharacter()), kMila);
  EXPECT_EQ(HubGame::text(hub.game().textDialog()), "Varo, are you still wearing those rags?");
}

TEST(HubHome, PortraitsShowWhoSpeaksInTheOutfitOfTheTalk) {
  state::Save save = english();
  save.quest_varo = 1;
  save.suit = "black";
  HubGame hub(save);
  const Wiring& w = hub.game().wiring();
  hub.call("Location0");  // the sister speaks
  EXPECT_EQ(HubGame::picture(w.character_location0[0]), "town_varo_black_listening");
  EXPECT_EQ(HubGame::picture(w.character_location0[1]), "town_mila_speaking");
  // The black-suit talk runs Mila, Mila, Varo, so two more taps reach the hero's line and swap the
  // two portraits.
  hub.call("Location0");
  hub.call("Location0");  // the hero: "..."
  EXPECT_EQ(HubGame::text(hub.game().textDialog()), "...");
  EXPECT_EQ(HubGame::picture(w.character_location0[0]), "town_varo_black_speaking");
  EXPECT_EQ(HubGame::picture(w.character_location0[1]), "town_mila_listening");
}

TEST(HubHome, ATalkLeftHalfwayGoesOnWithoutItsClip) {
  HubGame hub(english());
  engine::Node* fade = hub.game().wiring().fade_location[0];
  for (int i = 0; i < 3; ++i) hub.call("Location0");
  EXPECT_EQ(fade->clip_log, (std::vector<std::string>{"Location0"}));
  // Going to the map does not reset next: three lines were shown, so the tap after it shows the
  // fourth and leaves next at 4. The fade clip belongs to the opening of a talk, hence still one
  // entry in the log.
  hub.call("Map0");
  hub.call("Location0");
  EXPECT_EQ(hub.game().next, 4);
  EXPECT_EQ(HubGame::text(hub.game().textDialog()),
            "The lowest rank gets the weakest monsters — that's what you told me.");
  EXPECT_EQ(fade->clip_log.size(), 1U);
}

TEST(HubHome, AnUnknownOutfitOrLanguageOnlyMovesTheCamera) {
  const struct {
    int32_t quest_varo;
    const char* suit;
    const char* lang;
  } cases[] = {{1, "red", "eng"}, {2, "red", "eng"}, {0, "none", "klingon"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.suit) + " " + c.lang);
    state::Save save;
    save.lang = c.lang;
    save.quest_varo = c.quest_varo;
    save.suit = c.suit;
    HubGame hub(save);
    // The camera moves even when no text matches, while next stays at 0 and the dialog stays
    // empty.
    hub.call("Location0");
    EXPECT_EQ(hub.camera(), (Vec2{-2000, 0}));
    EXPECT_EQ(hub.game().next, 0);
    EXPECT_EQ(HubGame::text(hub.game().textDialog()), "");
  }
}

}  // namespace
}  // namespace wq::hub
