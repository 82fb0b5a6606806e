/*
 * Drives an Engine by hand, frame by frame, and checks the order in which it starts and updates
 * controllers, advances clips, delivers events, destroys nodes and changes scenes. A Probe
 * controller writes a letter for each call into a trace string shared with the fixture, so most
 * order checks compare that string. The second half covers input: which button a point hits, which
 * ones can be reached, and when a pointer press counts. Canvas positions are offsets from the
 * centre with y upwards, while view points run from the top left with y downwards, so {0, 0} on
 * the canvas is {640, 360} in the view.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/view.h"

namespace wq::engine {
namespace {

// A controller that records what the scene does with it.
class Probe final : public Controller {
 public:
  // Handlers are registered under the controller's name, so those of the fixture's probe are
  // called as "P0.Handler_a" and "P0.Handler_b".
  Probe(Scene& scene, std::string& trace, std::string name = "Probe")
      : Controller(std::move(name)), trace_(trace) {
    scene.add_handler(*this, "Handler_a", [this] { trace_ += "a"; });
    scene.add_handler(*this, "Handler_b", [this] { trace_ += "b"; });
  }
  // Start and update add the name after the letter, so with P0 and Q a trace reads "SP0SQUP0UQ":
  // both started, then both updated.
  void start() override { trace_ += "S" + name(); }
  void update() override { trace_ += "U" + name(); }

 private:
  // A reference to the fixture's string, shared by all probes, so the trace also shows the order
  // between controllers and across scenes.
  std::string& trace_;
};

// `position` is the offset of the button's centre from the parent's centre. The button part has to
// be created, since a plain node has none and takes no presses.
Node& make_button(Node& parent, std::string name, Vec2 position, Vec2 size) {
  Node& n = parent.add_child(std::move(name));
  n.set_position(position);
  n.set_size(size);
  n.button.emplace();
  return n;
}

// Opens scene 0 with one probe named P0 before each test. The engine holds on to the log, the
// random source and the event queue, so they are declared before it and outlive it.
struct EngineFixture : ::testing::Test {
  Log log;
  Random random{7};
  EventQueue events;
  Engine engine{log, random, events};
  std::string trace;

  void SetUp() override {
    engine.set_scene_factory([this](int index) -> std::unique_ptr<Scene> {
      // Scenes 0 to 2 exist; a null pointer is how the factory reports an unknown index.
      if (index > 2) return nullptr;
      auto scene = std::make_unique<Scene>(index);
      scene->add_controller<Probe>(*scene, trace, std::string("P").append(std::to_string(index)));
      return scene;
    });
    ASSERT_TRUE(engine.open(0));
  }
};

TEST_F(EngineFixture, ControllersStartBeforeTheFirstFrameAndRunInOrder) {
  Scene& scene = *engine.scene();
  // Added after open but before the first frame, so it must still be started together with P0 and
  // ahead of any update.
  scene.add_controller<Probe>(scene, trace, "Q");
  engine.frame(1.0F / 60);
  engine.frame(1.0F / 60);
  EXPECT_EQ(trace, "SP0SQUP0UQUP0UQ");
}

TEST_F(EngineFixture, InactiveControllersSkipTheirFrame) {
  engine.frame(0.016F);
  // Set after the first frame, so the probe has been started and updated once; the second frame
  // adds nothing to the trace.
  engine.scene()->controllers()[0]->active = false;
  engine.frame(0.016F);
  EXPECT_EQ(trace, "SP0UP0");
}

TEST_F(EngineFixture, SceneLoadTakesEffectAtTheEndOfTheFrame) {
  Scene* first = engine.scene();
  first->add_handler(*first->controllers()[0], "Handler_go", [this] { engine.load_scene(2); });
  first->call_handler("P0.Handler_go");
  // load_scene just records the request. The handler that asked for it belongs to the old scene,
  // which must stay alive until the call has returned.
  EXPECT_EQ(engine.scene(), first);
  engine.frame(0.016F);
  ASSERT_EQ(engine.scene()->index(), 2);
  EXPECT_EQ(trace, "SP0UP0");  // the new scene starts before its own first frame
  engine.frame(0.016F);
  EXPECT_EQ(trace, "SP0UP0SP2UP2");
}

TEST_F(EngineFixture, LoadingAnUnknownSceneKeepsTheOldOneAndSaysSo) {
  engine.load_scene(9);
  // The failure shows up at the end of the frame, when the change is due, and not in load_scene
  // itself.
  engine.frame(0.016F);
  EXPECT_EQ(engine.scene()->index(), 0);
  EXPECT_NE(engine.error().find("no scene 9"), std::string::npos);
}

TEST_F(EngineFixture, FrameDeltaIsCappedAfterAPause) {
  engine.frame(42.0F);
  // A gap of 42 seconds is cut to the cap, so a pause does not make clips and timers leap ahead.
  EXPECT_EQ(engine.frame_seconds(), kMaxFrameSeconds);
  engine.frame(0.02F);
  EXPECT_FLOAT_EQ(engine.frame_seconds(), 0.02F);
}

TEST_F(EngineFixture, ServiceEventsWaitForTheirPlaceInTheFrame) {
  engine.frame(0.016F);
  events.post([this] {
    trace += "E";
    events.post([this] { trace += "F"; });  // posted during delivery: next frame
  });
  EXPECT_EQ(trace, "SP0UP0");
  engine.frame(0.016F);
  // The event comes after the controllers' update in the same frame. "F" was posted while "E" was
  // being delivered and so does not join this round.
  EXPECT_EQ(trace, "SP0UP0UP0E");
  engine.frame(0.016F);
  EXPECT_EQ(trace, "SP0UP0UP0EUP0F");
}

TEST_F(EngineFixture, DestroyedNodeIsGoneAtFrameEndButUnpressableAtOnce) {
  Scene& scene = *engine.scene();
  Node& card = scene.overlay().add_child("card");
  Node& ok = make_button(card, "ok", {0, 0}, {100, 50});
  int presses = 0;
  ok.button->add_listener([&] {
    ++presses;
    scene.destroy(card);
  });
  EXPECT_EQ(engine.press_at({640, 360}), &ok);
  // The first press has destroyed the card, so the button inside it can no longer be hit and the
  // listener does not run twice.
  EXPECT_EQ(engine.press_at({640, 360}), nullptr);  // second press in the same frame
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(scene.overlay().find("card"), nullptr);
  // The node is still among the children, although find no longer returns it; the memory is
  // released at the end of the frame, so the listener that destroyed its own button can finish.
  EXPECT_EQ(scene.overlay().children().size(), 1U);
  engine.frame(0.016F);
  EXPECT_TRUE(scene.overlay().children().empty());
}

TEST_F(EngineFixture, BoundHandlersRunBeforeListenersInTheOrderAdded) {
  Scene& scene = *engine.scene();
  Node& b = make_button(scene.canvas(), "b", {0, 0}, {50, 50});
  b.button->add_listener([this] { trace += "1"; });
  scene.bind(b, "P0.Handler_b");
  b.button->add_listener([this] { trace += "2"; });
  scene.bind(b, "P0.Handler_a");
  trace.clear();
  EXPECT_TRUE(scene.press(b));
  // The bound handlers run first, in the order they were bound, followed by the listeners in
  // theirs, however the two kinds were mixed when added.
  EXPECT_EQ(trace, "ba12");
}

TEST_F(EngineFixture, DisabledButtonTakesThePressAndDoesNothing) {
  Scene& scene = *engine.scene();
  Node& under = make_button(scene.canvas(), "under", {0, 0}, {200, 200});
  Node& top = make_button(scene.canvas(), "top", {0, 0}, {50, 50});
  under.button->add_listener([this] { trace += "under"; });
  top.button->add_listener([this] { trace += "top"; });
  top.set_enabled(false);
  // Starts the controllers now, so that their "S" is in the trace before it is cleared and does
  // not show up in the check below.
  engine.ensure_started();
  trace.clear();
  // The disabled button is still returned as the one hit, and the press does not fall through to
  // the button under it.
  EXPECT_EQ(engine.press_at({640, 360}), &top);
  EXPECT_EQ(trace, "");
}

TEST_F(EngineFixture, HitTestFindsTheTopMostButtonOrBackdrop) {
  Scene& scene = *engine.scene();
  scene.camera = {1000, 500};  // canvas nodes move with the camera, the overlay does not
  Node& screen = scene.canvas().add_child("screen");
  screen.set_position({1000, 500});
  Node& map_button = make_button(screen, "map", {-300, 200}, {100, 80});
  // Placed at {300, 0}, which would be {940, 360} in the view; the third case below points there.
  Node& hidden = make_button(screen, "hidden", {300, 0}, {100, 100});
  hidden.set_active(false);

  struct Case {
    Vec2 at;
    const Node* expected;
  };
  const Case before[] = {
      {{340, 160}, &map_button},  // centre of the map button: (640-300, 360-200)
      {{289, 119}, nullptr},      // just outside its box
      {{940, 360}, nullptr},      // where the hidden button would be
  };
  for (const auto& c : before) EXPECT_EQ(hit_test(scene, c.at), c.expected) << c.at.x << "," << c.at.y;

  Node& backdrop = scene.overlay().add_child("backdrop");
  backdrop.set_size({kViewWidth, kViewHeight});
  backdrop.blocks_presses = true;
  Node& close = make_button(scene.overlay(), "close", {500, 300}, {60, 60});
  // The same point hit the map button before. The backdrop has no button part, but blocks_presses
  // is enough to stop the press.
  EXPECT_EQ(hit_test(scene, {340, 160}), &backdrop);  // the card covers the screen behind it
  // 640 + 500 = 1140 and 360 - 300 = 60, without the camera, as the button is on the overlay.
  EXPECT_EQ(hit_test(scene, {1140, 60}), &close);
  EXPECT_EQ(view_centre(scene, close), (Vec2{1140, 60}));
}

TEST_F(EngineFixture, UnknownBoundHandlerIsAnErrorWhenTheSceneIsBuilt) {
  engine.set_scene_factory([this](int index) {
    auto scene = std::make_unique<Scene>(index);
    auto& probe = scene->add_controller<Probe>(*scene, trace);
    Node& b = make_button(scene->canvas(), "b", {}, {10, 10});
    scene->bind(b, "Probe.Handler_a");
    scene->bind(b, "Probe.Handler_missing");
    // A clip event names its handler as a string too, so it is checked in the same way as a bound
    // button.
    scene->add_clip({"Fade", 1, true, {{0.5F, "Probe.Handler_gone"}}});
    (void)probe;
    return scene;
  });
  EXPECT_FALSE(engine.open(1));
  // Both missing names are reported, so the check collects its errors and does not stop at the
  // first.
  EXPECT_NE(engine.error().find("Probe.Handler_missing"), std::string::npos);
  EXPECT_NE(engine.error().find("Probe.Handler_gone"), std::string::npos);
  // A scene that fails the check is dropped, and the one opened before stays in place.
  EXPECT_EQ(engine.scene()->index(), 0);
}

TEST_F(EngineFixture, ClipEventsFireAtTheirTimesAndAreLogged) {
  Scene& scene = *engine.scene();
  scene.add_clip(
      {"Intro7", 1.0F, true, {{0, "P0.Handler_a"}, {0.5F, "P0.Handler_b"}, {1.0F, "P0.Handler_a"}}});
  Node& fade = scene.canvas().add_child("fade");
  // One frame before the clip is played, so the controllers' start is out of the trace.
  engine.frame(0.1F);
  trace.clear();
  scene.play(fade, "Intro7");
  EXPECT_EQ(trace, "a");  // the event at 0 fires within the play call
  EXPECT_FLOAT_EQ(fade.fade_alpha(), 0);
  engine.frame(0.25F);
  EXPECT_EQ(trace, "aUP0");
  // A quarter of the clip's one second has passed, so the node is a quarter faded in.
  EXPECT_FLOAT_EQ(fade.fade_alpha(), 0.25F);
  engine.frame(0.25F);
  // The update comes before the clips within a frame, so "b", due at 0.5, stands after "UP0".
  EXPECT_EQ(trace, "aUP0UP0b");
  engine.frame(0.25F);
  engine.frame(0.25F);
  // The event at 1.0 lies exactly on the clip's end and still fires before the clip stops.
  EXPECT_EQ(trace, "aUP0UP0bUP0UP0a");
  EXPECT_FALSE(fade.clip.playing);
  EXPECT_FLOAT_EQ(fade.fade_alpha(), 1);
  scene.play(fade, "Other");
  // The log keeps the names of the clips played, including "Other", which has not been added to
  // this scene.
  EXPECT_EQ(fade.clip_log, (std::vector<std::string>{"Intro7", "Other"}));
}

// A long clip whose events come late still fades its node in over its own fade time.
TEST_F(EngineFixture, AClipFadesInOverItsFadeTimeAndRunsItsWholeLength) {
  Scene& scene = *engine.scene();
  Clip clip{"Event7", 5.5F, true, {{5.5F, "P0.Handler_b"}}};
  // Without its own fade time the fade would take the clip's length, as in the test above. With
  // 0.5 the node is half visible after 0.25 seconds.
  clip.fade_seconds = 0.5F;
  scene.add_clip(clip);
  Node& fade = scene.canvas().add_child("fade");
  scene.play(fade, "Event7");
  engine.frame(0.25F);
  EXPECT_FLOAT_EQ(fade.fade_alpha(), 0.5F);
  engine.frame(0.25F);
  EXPECT_FLOAT_EQ(fade.fade_alpha(), 1);
  EXPECT_TRUE(fade.clip.playing);
  trace.clear();
  // Two frames have run, and 19 more make 21 * 0.25 = 5.25 seconds, still short of the event at
  // 5.5. The next frame reaches it.
  for (int i = 0; i < 19; ++i) engine.frame(0.25F);
  EXPECT_EQ(trace.find('b'), std::string::npos);
  engine.frame(0.25F);
  EXPECT_NE(trace.find('b'), std::string::npos);
  EXPECT_FALSE(fade.clip.playing);
}

TEST_F(EngineFixture, PlayingAnotherClipReplacesTheOneRunning) {
  Scene& scene = *engine.scene();
  scene.add_clip({"Long", 2.0F, true, {{1.0F, "P0.Handler_a"}}});
  scene.add_clip({"Short", 0.5F, true, {{0.25F, "P0.Handler_b"}}});
  Node& fade = scene.canvas().add_child("fade");
  scene.play(fade, "Long");
  scene.play(fade, "Short");
  trace.clear();
  // Eight frames make 2 seconds, well past the 1.0 at which the replaced clip would have fired
  // "a".
  for (int i = 0; i < 8; ++i) engine.frame(0.25F);
  EXPECT_EQ(trace.find('a'), std::string::npos);
  EXPECT_NE(trace.find('b'), std::string::npos);
}

// Clips run from the scene's list of running clips, not a walk of the tree.
TEST_F(EngineFixture, RunningClipsOutliveNeitherTheirNodesNorTheirEnd) {
  Scene& scene = *engine.scene();
  scene.add_handler(*scene.controllers()[0], "Handler_chain",
                    [&] { scene.play(*scene.canvas().find("second"), "Half"); });
  scene.add_clip({"Half", 1.0F, true, {}});
  scene.add_clip({"Chain", 0.5F, true, {{0.25F, "P0.Handler_chain"}}});
  Node& first = scene.canvas().add_child("first");
  Node& second = scene.canvas().add_child("second");
  Node& card = scene.overlay().add_child("card");
  Node& panel = card.add_child("panel");
  scene.play(first, "Chain");
  scene.play(second, "Half");
  scene.play(panel, "Half");
  // The clips on the canvas and on the overlay are kept in one list.
  EXPECT_EQ(scene.running_clips().size(), 3U);

  // The clip runs on the panel, not on the card itself, so destroying a parent must also take its
  // descendants off the list, which holds plain pointers.
  scene.destroy(card);
  engine.frame(0.25F);  // "Chain" restarts "second", which advances in this frame as well
  EXPECT_EQ(scene.running_clips(), (std::vector<Node*>{&first, &second}));
  EXPECT_FLOAT_EQ(second.fade_alpha(), 0.25F);
  engine.frame(0.25F);
  EXPECT_FALSE(first.clip.playing);
  // The restart happened within the first frame, so two frames of 0.25 make up the half.
  EXPECT_FLOAT_EQ(second.fade_alpha(), 0.5F);
  engine.frame(0.25F);
  engine.frame(0.25F);
  EXPECT_FALSE(second.clip.playing);
  // Four frames of 0.25 complete the clip's one second, and a finished clip leaves the list by
  // itself.
  EXPECT_TRUE(scene.running_clips().empty());
  scene.play(second, "Half");  // a node whose clip ended plays again
  engine.frame(0.25F);
  EXPECT_FLOAT_EQ(second.fade_alpha(), 0.25F);
}

// The drawing order is kept between frames; every change of the tree shows in it.
TEST_F(EngineFixture, DrawingOrderFollowsEveryChangeOfTheTree) {
  Scene& scene = *engine.scene();
  Node& a = scene.canvas().add_child("a");
  Node& b = scene.canvas().add_child("b");
  Node& c = b.add_child("c");
  Node& card = scene.overlay().add_child("card");
  // Joins the names in drawing order, parents before their children and the canvas before the
  // overlay.
  auto names = [&] {
    std::string out;
    for (const Node* n : scene.drawing_order()) out += n->name() + " ";
    return out;
  };
  EXPECT_EQ(names(), "canvas a b c overlay card ");
  // Each step works on the tree the one before it left. A hidden node drops out with its subtree.
  // A destroyed one is gone from the order at once, so the frame that removes it from the tree
  // changes nothing. `c` must not be used after that frame.
  const std::vector<std::pair<std::function<void()>, std::string>> steps = {
      {[&] { a.move_to_last(); }, "canvas b c a overlay card "},
      {[&] { b.set_active(false); }, "canvas a overlay card "},
      {[&] { b.set_active(true); }, "canvas b c a overlay card "},
      {[&] { c.add_child("d"); }, "canvas b c d a overlay card "},
      {[&] { scene.destroy(c); }, "canvas b a overlay card "},
      {[&] { engine.frame(0.1F); }, "canvas b a overlay card "},
      {[&] { card.add_child("ok"); }, "canvas b a overlay card ok "},
      {[&] { scene.overlay().set_active(false); }, "canvas b a "},
  };
  for (const auto& [change, expected] : steps) {
    change();
    EXPECT_EQ(names(), expected);
  }
}

// What a finger can reach is a button with a point that nothing taking presses
// above it covers: its centre first, else the middle of a free piece in view.
TEST_F(EngineFixture, ReachableButtonsAreTheOnesAFingerFindsAPointOf) {
  Scene& scene = *engine.scene();
  Node& under = make_button(scene.canvas(), "under", {0, 0}, {200, 200});  // view 540..740, 260..460
  Node& beside = make_button(scene.canvas(), "beside", {300, 0}, {100, 100});
  make_button(scene.canvas(), "far", {3000, 0}, {100, 100});
  // Disabled, so it is not expected in any of the lists below.
  make_button(scene.canvas(), "off", {-300, 0}, {100, 100}).set_enabled(false);
  Node& hidden = scene.canvas().add_child("hidden");
  make_button(hidden, "inside", {0, 200}, {100, 100});
  hidden.set_active(false);
  // Its centre is at x = 0 in the view and it spans -50 to 50, so just the right half can be
  // touched.
  Node& edge = make_button(scene.canvas(), "edge", {-640, 0}, {100, 100});  // half out of view
  Node& cover = make_button(scene.canvas(), "cover", {0, 0}, {50, 50});
  Node& picture = scene.canvas().add_child("picture");  // takes no presses
  picture.set_size({1280, 720});

  struct Case {
    const char* what;
    std::function<void()> change;
    std::vector<Node*> reachable;
  };
  // The changes add up from case to case, and the expected buttons are listed in drawing order.
  const Case cases[] = {
      {"centre covered, rim free", [] {}, {&under, &beside, &edge, &cover}},
      {"cover moved off the centre",
       [&] {
         // Now spans x from 55 to 105, so it reaches 5 past the right edge of "under", which ends
         // at 100. The next case depends on that rim.
         cover.set_position({80, 80});
       },
       {&under, &beside, &edge, &cover}},
      {"covered all over by two panels",
       [&] {
         for (const float x : {-50.0F, 50.0F}) {
           Node& half = scene.canvas().add_child("half");
           // The two halves cover x from -100 to 0 and from 0 to 100 and are 220 high, which hides
           // the 200 by 200 button with nothing left free.
           half.set_position({x, 0});
           half.set_size({100, 220});
           half.blocks_presses = true;
         }
       },
       {&beside, &edge, &cover}},  // the cover's right rim sticks out
      {"the part in view covered, the rest out of it",
       [&] {
         Node& strip = scene.canvas().add_child("strip");
         // Spans x from -640 to -590, in the view 0 to 50, exactly the half of "edge" that can be
         // seen. What remains uncovered lies outside the view and does not count.
         strip.set_position({-615, 0});
         strip.set_size({50, 720});
         strip.blocks_presses = true;
       },
       {&beside, &cover}},
  };
  for (const Case& c : cases) {
    c.change();
    EXPECT_EQ(reachable_buttons(scene), c.reachable) << c.what;
    for (Node* n : reachable_buttons(scene)) {
      const auto point = free_point(scene, *n);
      ASSERT_TRUE(point.has_value()) << c.what << ": " << n->name();
      // Ties the two functions together: a point reported as free must lead the hit test back to
      // the same button.
      EXPECT_EQ(hit_test(scene, *point), n) << c.what << ": " << n->name();
    }
  }
  EXPECT_EQ(free_point(scene, beside), view_centre(scene, beside)) << "a free centre is the point";
  EXPECT_FALSE(free_point(scene, under).has_value());
  Node& backdrop = scene.overlay().add_child("backdrop");
  backdrop.set_size({1280, 720});
  backdrop.blocks_presses = true;
  Node& ok = make_button(backdrop, "ok", {0, -200}, {100, 50});
  // The backdrop covers the whole view, but a button inside it is drawn above it and remains
  // reachable.
  EXPECT_EQ(reachable_buttons(scene), (std::vector<Node*>{&ok}));
}

// In a window a press acts on release, over the button it went down on.
TEST_F(EngineFixture, PointerPressesActOnReleaseOverTheSameButton) {
  Scene& scene = *engine.scene();
  int presses = 0;
  Node& a = make_button(scene.canvas(), "a", {-300, 0}, {100, 100});  // view 290..390, 310..410
  make_button(scene.canvas(), "b", {300, 0}, {100, 100}).button->add_listener([&] { presses += 10; });
  a.button->add_listener([&] { ++presses; });
  const Vec2 on_a{340, 360};
  const Vec2 on_b{940, 360};
  struct Case {
    const char* what;
    Vec2 down;
    Vec2 up;
    int presses;
  };
  const Case cases[] = {
      {"down and up on a", on_a, on_a, 1},
      {"down on a, up on b", on_a, on_b, 0},
      {"down on a, up on nothing", on_a, {640, 700}, 0},
      {"down on nothing, up on a", {640, 700}, on_a, 0},
  };
  for (const Case& c : cases) {
    presses = 0;
    engine.pointer_down(c.down);
    // Nothing may happen on the way down, whatever is under the pointer.
    EXPECT_EQ(presses, 0) << c.what;
    engine.pointer_up(c.up);
    EXPECT_EQ(presses, c.presses) << c.what;
  }
  // A release with no press before it, and a button gone before the release.
  presses = 0;
  EXPECT_EQ(engine.pointer_up(on_a), nullptr);
  engine.pointer_down(on_a);
  scene.destroy(a);
  engine.frame(0.016F);
  // Same name, place and size as the button pressed, but another node, so the release must not
  // press it.
  Node& again = make_button(scene.canvas(), "a", {-300, 0}, {100, 100});
  again.button->add_listener([&] { ++presses; });
  EXPECT_EQ(engine.pointer_up(on_a), nullptr);
  EXPECT_EQ(presses, 0);
}

// A double click on an item opens its card once: the second click does not
// press the backdrop the first one brought up, but repeats on a button that
// was there already.
TEST_F(EngineFixture, TheSecondClickOfADoubleClickLeavesWhatTheFirstOpened) {
  Scene& scene = *engine.scene();
  int opened = 0;
  int closed = 0;
  Node& item = make_button(scene.canvas(), "item", {0, 0}, {100, 100});
  item.button->add_listener([&] {
    ++opened;
    Node& backdrop = scene.overlay().add_child("backdrop");
    backdrop.set_size({1280, 720});
    backdrop.blocks_presses = true;
    backdrop.button.emplace().add_listener([&] {
      ++closed;
      // Looked up by name when pressed, so the listener keeps no reference to a node that may be
      // gone by then.
      scene.destroy(*scene.overlay().find("backdrop"));
    });
  });
  const Vec2 centre{640, 360};
  engine.pointer_down(centre);
  engine.pointer_up(centre);
  // The flag marks the second click of a double click. The backdrop is now what lies under the
  // pointer, and it was not there for the first click.
  engine.pointer_down(centre, true);
  engine.pointer_up(centre);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(closed, 0);
  engine.pointer_down(centre);  // a later single click closes it
  engine.pointer_up(centre);
  EXPECT_EQ(closed, 1);

  // Lets the destroyed backdrop leave the tree before the item is clicked again.
  engine.frame(0.016F);
  engine.pointer_down(centre);
  engine.pointer_up(centre);
  // Two single clicks without the flag: the first opens the backdrop and the second closes it,
  // even though it has only just appeared.
  engine.pointer_down(centre);
  engine.pointer_up(centre);
  EXPECT_EQ(closed, 2);
  int points = 0;
  engine.frame(0.016F);
  item.button->remove_all_listeners();
  item.button->add_listener([&] { ++points; });
  // Here the first click changes nothing on the screen, so the repeated one lands on the same
  // button and counts as well.
  for (bool repeat : {false, true}) {
    engine.pointer_down(centre, repeat);
    engine.pointer_up(centre);
  }
  EXPECT_EQ(points, 2);
}

// In a window a pointer going down presses only a button drawn at least a
// quarter of a second before, counted from the first drawing that showed it.
TEST_F(EngineFixture, APressNeedsItsButtonDrawnAQuarterOfASecondBefore) {
  Scene& scene = *engine.scene();
  std::string pressed;
  Node& page = make_button(scene.canvas(), "page", {0, 0}, {1280, 720});
  // Both buttons are in the scene all the time, and the camera decides which of them is in the
  // middle of the view.
  Node& choice = make_button(scene.canvas(), "choice", {0, -1000}, {200, 60});  // a screen below
  // `n` is captured by value, because the loop variable is gone by the time the listener runs.
  for (Node* n : {&page, &choice}) n->button->add_listener([&pressed, n] { pressed += n->name() + ";"; });
  const Vec2 centre{640, 360};
  struct Step {
    const char* what;
    std::function<void()> before;
    // Left empty, the press is made without a time and the waiting rule does not apply.
    std::optional<double> at;  // when the pointer goes down
    bool repeat;
    const char* pressed;
  };
  // The steps share one engine, so the times go on from step to step. Exactly 0.25 seconds after
  // the first drawing is enough, and drawing the page again at 0.4 does not restart its count. The
  // choice, first drawn at 0.5, refuses a press at 0.6 and takes one at 0.75.
  const Step steps[] = {
      {"drawn at 0, down at 0.1", [&] { engine.view_drawn(0); }, 0.1, false, ""},
      {"down at 0.25", [] {}, 0.25, false, "page;"},
      {"a page turn redraws what was there", [&] { engine.view_drawn(0.4); }, 0.45, false, "page;"},
      {"the camera brings a choice where the page was, not drawn yet",
       [&] {
         scene.camera = {0, -1000};
       },
       0.5, true, ""},
      {"drawn on the camera's arrival, the double click's second half", [&] { engine.view_drawn(0.5); }, 0.6,
       true, ""},
      {"a quarter of a second after the arrival", [] {}, 0.75, false, "choice;"},
      {"hidden, then shown again with a fade",
       [&] {
         choice.set_active(false);
         engine.view_drawn(1.0);
         choice.set_active(true);
         // First drawn again at 1.1, so at 1.3 it has been visible for 0.2 seconds, which is too
         // short. The later drawings do not move that start.
         for (const double t : {1.1, 1.2, 1.3}) engine.view_drawn(t);
       },
       1.3, false, ""},
      {"counted from the frame it was shown", [] {}, 1.35, false, "choice;"},
      {"back on the page, which left the view",
       [&] {
         scene.camera = {0, 0};
         // The page was out of view meanwhile, so its count starts again at 2.0 and a press at 2.2
         // comes too early.
         engine.view_drawn(2.0);
       },
       2.2, false, ""},
      {"without a time, at once as in scripts",
       [&] {
         scene.camera = {0, -1000};
       },
       std::nullopt, false, "choice;"},
  };
  for (const Step& s : steps) {
    pressed.clear();
    s.before();
    engine.pointer_down(centre, s.repeat, s.at);
    engine.pointer_up(centre);
    EXPECT_EQ(pressed, s.pressed) << s.what;
  }
}

}  // namespace
}  // namespace wq::engine
