/*
 * Plays driver scripts against a game inside the test process, with its save held in memory. The
 * fixture boots a game before each test; play() feeds text to run_commands and collects the
 * status, the printed JSON and the errors. Tests then compare these with the game's own parts,
 * such as the frame count, the storage, the random streams and the simulated networks. The game
 * lives on between calls of play(), so its state carries over until boot() makes a new one.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/driver.h"
#include "engine/storage.h"
#include "scenes/game_run.h"

namespace wq::app {
namespace {

// A place on scene 1's canvas where no screen stands, for the buttons the tests add.
constexpr engine::Vec2 kFree{0, 40000};

// A game booted on an in-memory data folder.
struct DriverFixture : ::testing::Test {
  // Not owned: it points into the storage that `run` holds, so it is valid just as long as that
  // game, and boot() sets both together.
  engine::MemoryStorage* storage = nullptr;
  std::unique_ptr<scenes::GameRun> run;
  // What the test buttons' listeners recorded, in order: name, x offset from kFree and a
  // semicolon, as in "ok-200;".
  std::string presses;

  void SetUp() override { boot(); }

  // Can be called again in a test for a fresh game. The pointer is taken before the storage is
  // moved into the game, since `owned` is empty afterwards. The boot frame run here counts as one
  // in frame_count().
  void boot() {
    auto owned = std::make_unique<engine::MemoryStorage>();
    storage = owned.get();
    run = std::make_unique<scenes::GameRun>(std::move(owned), 1);
    ASSERT_TRUE(run->start());
    std::ostringstream err;
    ASSERT_TRUE(run_boot_frame(*run, err)) << err.str();
  }

  // Adds a 100 by 60 button at an offset from kFree. The offset goes into the record so that two
  // buttons of one name can be told apart. The listener keeps a reference to the node, so the node
  // must stay in place while it can be pressed.
  engine::Node& button(const std::string& name, engine::Vec2 at) {
    engine::Node& b = run->engine.scene()->canvas().add_child(name);
    b.set_position(kFree + at);
    b.set_size({100, 60});
    b.button.emplace();
    b.button->add_listener(
        [this, &b] { presses += b.name() + std::to_string(static_cast<int>((b.position - kFree).x)) + ";"; },
        "Test.Handler_" + name);
    return b;
  }

  struct Result {
    int status;
    std::string out;
    std::string err;
  };
  // Passes default options, so no stop request and no read error come into play; tests of those
  // call run_commands themselves.
  Result play(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    const int status = run_commands(*run, in, out, err, {});
    return {status, out.str(), err.str()};
  }
};

TEST_F(DriverFixture, FreshInstallShowsThePrologueAndTheWholeRecord) {
  const auto r = play("screen\nstate\n");
  ASSERT_EQ(r.status, 0) << r.err;
  // Each command printed one line of JSON, in script order, so the two are split and parsed apart.
  std::istringstream lines(r.out);
  std::string screen_line;
  std::string state_line;
  std::getline(lines, screen_line);
  std::getline(lines, state_line);
  const auto screen = nlohmann::json::parse(screen_line);
  EXPECT_EQ(screen["scene"], 1);
  EXPECT_EQ(screen["camera"], nlohmann::json::array({0, 1000})) << "the language screen";
  const auto state = nlohmann::json::parse(state_line);
  for (const char* key : {"loot", "loot_money", "equip", "item", "money", "lang", "rightHand", "anim_play"}) {
    EXPECT_TRUE(state.contains(key)) << key;
  }
  EXPECT_EQ(state["lvl"], 1);
  EXPECT_EQ(state["lang"], "none");
}

TEST_F(DriverFixture, TimePassesInWholeFramesAndEachFrameSaves) {
  // The boot frame by itself has not written a save.
  EXPECT_FALSE(storage->exists("WQ7716.json"));
  ASSERT_EQ(play("frames 3\nseconds 0.5\n").status, 0);
  EXPECT_TRUE(storage->exists("WQ7716.json"));
  // One boot frame, three asked for by number, and half a second at 60 frames a second, which is
  // 30: 34 in all.
  EXPECT_EQ(run->engine.frame_count(), 1U + 3U + 30U);
}

TEST_F(DriverFixture, BadLinesNameTheLineAndTheReason) {
  struct Case {
    std::string script;
    std::string says;
  };
  const Case cases[] = {
      {"frames 1\nfly away\n", "line 2: unknown command 'fly'"},
      {"# a comment\n\nframes x\n", "line 3: usage: frames N"},
      {"press nothing_here\n", "line 1: no button 'nothing_here' can be pressed"},
      {"press a b\n", "line 1: K must be a whole number"},
      {"tap 2000 10\n", "line 1: tap needs a point"},
      {"tap nan nan\n", "line 1: tap needs a point"},
      {"tap 10 inf\n", "line 1: tap needs a point"},
      {"frames 1\nseconds nan\n", "line 2: usage: seconds S"},
      {"seconds -inf\n", "line 1: usage: seconds S"},
      {"seconds infinity\n", "line 1: usage: seconds S"},
      {"frames 9223372036854775807\n", "line 1: usage: frames N (N a whole number from 0 to 5184000)"},
      {"frames 1\nframes 5184001\n", "line 2: usage: frames N (N a whole number from 0 to 5184000)"},
      {"seconds 86400.01\n", "line 1: usage: seconds S (S a number from 0 to 86400)"},
      {"rolls chest\n", "line 1: usage: rolls STREAM"},
      {"rolls chest 3 -1\n", "line 1: roll values are whole numbers"},
      {"rolls hit 3\n", "line 1: no routine draws from the stream 'hit'; the streams are: chest"},
      {"frames 1\n" + std::string(kMaxLineBytes + 1, 'x') + "\n", "line 2: longer than 64 KiB"},
      {std::string(kMaxLineBytes * 3, '\0'), "line 1: longer than 64 KiB"},
      {"network maybe\n", "line 1: usage: network on|off"},
      {"store maybe\n", "line 1: usage: store ok|cancel"},
      {"store\n", "line 1: usage: store ok|cancel"},
      {"ads fill coins-2 coins-3\n", "line 1: no ad unit 'coins-3' in the settings"},
      {"ads delay -1\n", "line 1: usage: ads delay S"},
      {"ads full\n", "line 1: usage: ads | ads fill|empty"},
      {"screenshot a.png\n", "line 1: this build cannot take screenshots"},
  };
  for (const auto& c : cases) {
    // Several scripts play a frame or more before they fail, so each case starts on a new game.
    boot();
    const auto r = play(c.script);
    EXPECT_EQ(r.status, 1) << c.script;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.script << " -> " << r.err;
  }
}

TEST_F(DriverFixture, AGameAskedToEndStopsBetweenFramesAndPlaysNoFurtherLine) {
  DriverOptions options;
  const auto asked_at = run->engine.frame_count() + 100;
  // The request comes true in the middle of a command worth 5184000 frames. The exact count
  // checked below shows that it is asked between frames, not just between lines. Had `warp 9` been
  // read as a command, it would have left an error.
  options.stop_requested = [&] { return run->engine.frame_count() >= asked_at; };
  std::istringstream in("seconds 86400\nwarp 9\n");
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(run_commands(*run, in, out, err, options), 0);
  EXPECT_EQ(run->engine.frame_count(), asked_at);
  EXPECT_EQ(err.str(), "");
}

TEST_F(DriverFixture, AFailedReadStopsTheScriptBeforeTheLineItCut) {
  DriverOptions options;
  int reads = 0;
  options.read_error = [&] {
    return ++reads < 2 ? std::string() : std::string("cannot read the script 's'");
  };
  std::istringstream in("frames 1\nframes 2");
  std::ostringstream out;
  std::ostringstream err;
  const auto before = run->engine.frame_count();
  EXPECT_EQ(run_commands(*run, in, out, err, options), 1);
  EXPECT_EQ(err.str(), "line 2: cannot read the script 's'\n");
  EXPECT_EQ(run->engine.frame_count(), before + 1);
}

TEST_F(DriverFixture, PressPicksByNameThenByHandlerAndOnlyWhatAFingerReaches) {
  // Centres the view on the empty place, so that just the nodes added here are within reach.
  run->engine.scene()->camera = kFree;
  button("ok", {-200, 0});
  button("ok", {200, 0});
  button("solo", {0, -300});
  engine::Node& off = button("off", {-400, -200});
  off.set_enabled(false);
  button("covered", {0, 200});
  // Added after the button and larger than it, 300 by 100 over 100 by 60, so the card lies on top
  // of all of it.
  engine::Node& card = run->engine.scene()->canvas().add_child("card");
  card.set_position(kFree + engine::Vec2{0, 200});
  card.set_size({300, 100});
  card.blocks_presses = true;
  button("far", {2000, 0});  // outside the view

  struct Case {
    std::string line;
    int status;
    std::string presses;
    std::string says;
  };
  // A bare handler name matches as well as the full one. When several buttons match, K picks one,
  // counting from 0: of the two named "ok", 0 is the one at -200. Taps are in view points with y
  // growing downwards from the top, and the centre is 640, 360. So 660 is 300 below the centre and
  // hits "solo", while 160 is 200 above it and hits the card.
  const Case cases[] = {
      {"press solo", 0, "solo0;", ""},
      {"press Handler_solo", 0, "solo0;", ""},
      {"press Test.Handler_solo", 0, "solo0;", ""},
      {"press ok 1", 0, "ok200;", ""},
      {"press ok 0", 0, "ok-200;", ""},
      {"press ok", 1, "", "2 buttons match 'ok'"},
      {"press ok 2", 1, "", "K 2 is past the 2 matches"},
      {"press off", 1, "", "no button 'off'"},
      {"press covered", 1, "", "no button 'covered'"},
      {"press far", 1, "", "no button 'far'"},
      {"tap 640 660", 0, "solo0;", ""},
      {"tap 640 160", 0, "", ""},  // on the card's backdrop: swallowed
  };
  for (const auto& c : cases) {
    // Each case is compared with its own presses, so the record of the one before has to go.
    presses.clear();
    const auto r = play(c.line + "\n");
    EXPECT_EQ(r.status, c.status) << c.line << ": " << r.err;
    EXPECT_EQ(presses, c.presses) << c.line;
    if (!c.says.empty()) {
      EXPECT_NE(r.err.find(c.says), std::string::npos) << c.line << ": " << r.err;
    }
  }
  // A failed press lists what can be pressed.
  const auto r = play("press nothing\n");
  EXPECT_NE(r.err.find("canvas/solo [Test.Handler_solo]"), std::string::npos) << r.err;
}

TEST_F(DriverFixture, ScreenListsTextsAndButtonsInTheViewInDrawingOrder) {
  engine::Scene& scene = *run->engine.scene();
  scene.camera = kFree + engine::Vec2{1280, 0};
  engine::Node& panel = scene.canvas().add_child("panel");
  // The panel stands at the camera's centre, and its children, given no position of their own,
  // stand there with it.
  panel.set_position(kFree + engine::Vec2{1280, 0});
  panel.add_child("title").set_text("Система");
  engine::Node& b = panel.add_child("go");
  b.set_size({10, 10});
  scene.bind(b, "Test.Handler_go");
  // A disabled button is still listed, marked as not enabled, although `press` would refuse it.
  b.set_enabled(false);
  engine::Node& elsewhere = scene.canvas().add_child("elsewhere");
  elsewhere.set_position(kFree);  // left of the view
  elsewhere.set_text("not in view");
  const auto r = play("screen\n");
  ASSERT_EQ(r.status, 0) << r.err;
  const auto screen = nlohmann::json::parse(r.out);
  EXPECT_EQ(screen["camera"], nlohmann::json::array({1280, 40000}));
  EXPECT_EQ(screen["texts"], nlohmann::json::parse(R"([{"path":"canvas/panel/title","text":"Система"}])"));
  EXPECT_EQ(
      screen["buttons"],
      nlohmann::json::parse(
          R"([{"path":"canvas/panel/go","name":"go","handlers":["Test.Handler_go"],"enabled":false}])"));
}

// A panel over part of a button: `press` finds the part left free, and `screen` marks a button with
// none left, enabled or not, as covered; the lines of the others stay as they were.
TEST_F(DriverFixture, PressFindsAFreePartOfAButtonAndScreenMarksTheCoveredOnes) {
  engine::Scene& scene = *run->engine.scene();
  scene.camera = kFree;
  button("half", {0, 0});
  button("whole", {300, 0});
  button("dim", {-300, 0}).set_enabled(false);
  // The first panel spans x from -100 to 0 and the button "half" from -50 to 50, so 0 to 50 stays
  // free. The other two panels share their button's centre and are 80 high against its 60, which
  // leaves nothing free.
  for (const engine::Vec2 at : {engine::Vec2{-50, 0}, engine::Vec2{300, 0}, engine::Vec2{-300, 0}}) {
    engine::Node& panel = scene.canvas().add_child("panel");
    panel.set_position(kFree + at);
    panel.set_size({100, 80});  // over the left half of "half", all of the others
    panel.blocks_presses = true;
  }
  // A failing command ends the script, so the press expected to fail comes last, after `screen`
  // has printed.
  const auto r = play("press half\nscreen\npress whole\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(presses, "half0;");
  EXPECT_NE(r.err.find("line 3: no button 'whole'"), std::string::npos) << r.err;
  std::map<std::string, nlohmann::json> listed;
  const auto screen = nlohmann::json::parse(r.out);
  for (const auto& b : screen["buttons"]) listed[b["name"]] = b;
  EXPECT_FALSE(listed["half"].contains("covered")) << listed["half"];
  EXPECT_EQ(listed["whole"]["covered"], true);
  EXPECT_EQ(listed["whole"]["enabled"], true);
  EXPECT_EQ(listed["dim"]["covered"], true);
  EXPECT_EQ(listed["dim"]["enabled"], false);
}

TEST_F(DriverFixture, RollsScriptTheNamedStream) {
  // The second line is padded to exactly kMaxLineBytes, as "frames 0" has 8 characters, so the
  // longest line allowed is still accepted; one byte more is refused in the test of bad lines.
  ASSERT_EQ(play("rolls chest 5 99\n" + std::string(kMaxLineBytes - 8, ' ') + "frames 0\n").status, 0);
  // The scripted values come out in the order they were given.
  EXPECT_EQ(run->random.random_int("chest", 100), 5);
  EXPECT_EQ(run->random.random_int("chest", 100), 99);
  ASSERT_EQ(play("rolls Dung1.loot 3\n").status, 0);
  EXPECT_EQ(run->random.random_int("Dung1.loot", 22), 3);
}

TEST_F(DriverFixture, NetworkSwitchesTheSimulatedReachability) {
  ASSERT_EQ(play("network off\n").status, 0);
  EXPECT_FALSE(run->network.reachable());
  ASSERT_EQ(play("network on\n").status, 0);
  EXPECT_TRUE(run->network.reachable());
}

TEST_F(DriverFixture, AdsSteerTheSimulatedNetworkPerUnitAndPrintItsJournal) {
  // The first command leaves every unit without ads, the second fills coins-2 again, so one load
  // succeeds and the other fails.
  ASSERT_EQ(play("ads empty\nads fill coins-2\nads delay 0.5\n").status, 0);
  std::string results;
  for (const char* unit : {"coins-2", "coins-4"}) {
    // The callback looks into the error just when no ad came.
    run->ads.load(services::AdFormat::interstitial, unit, run->ads.create_request(),
                  [&](services::AdRef ad, auto error) { results += ad ? "ad;" : error->text + ";"; });
  }
  // The answers are due half a second after the loads, so time has to pass before there is
  // anything to compare.
  const auto r = play("seconds 0.5\nads\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(results, "ad;no fill (unit coins-4);");
  const auto journal = nlohmann::json::parse(r.out)["ads"];
  // Earlier entries may stand before these, so the checks count back from the end.
  ASSERT_GE(journal.size(), 4U);
  EXPECT_EQ(journal[journal.size() - 2], "loaded coins-2");
  EXPECT_EQ(journal.back(), "no-fill coins-4");
}

}  // namespace
}  // namespace wq::app
