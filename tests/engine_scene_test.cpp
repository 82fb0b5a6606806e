#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/view.h"

namespace wq::engine {
namespace {

// A controller that records what the scene does with it.
class Probe final : public Controller {
 public:
  Probe(Scene& scene, std::string& trace, std::string name = "Probe")
      : Controller(std::move(name)), trace_(trace) {
    scene.add_handler(*this, "Handler_a", [this] { trace_ += "a"; });
    scene.add_handler(*this, "Handler_b", [this] { trace_ += "b"; });
  }
  void start() override { trace_ += "S" + name(); }
  void update() override { trace_ += "U" + name(); }

 private:
  std::string& trace_;
};

Node& make_button(Node& parent, std::string name, Vec2 position, Vec2 size) {
  Node& n = parent.add_child(std::move(name));
  n.position = position;
  n.size = size;
  n.button.emplace();
  return n;
}

struct EngineFixture : ::testing::Test {
  Log log;
  Random random{7};
  EventQueue events;
  Engine engine{log, random, events};
  std::string trace;

  void SetUp() override {
    engine.set_scene_factory([this](int index) -> std::unique_ptr<Scene> {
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
  scene.add_controller<Probe>(scene, trace, "Q");
  engine.frame(1.0F / 60);
  engine.frame(1.0F / 60);
  EXPECT_EQ(trace, "SP0SQUP0UQUP0UQ");
}

TEST_F(EngineFixture, InactiveControllersSkipTheirFrame) {
  engine.frame(0.016F);
  engine.scene()->controllers()[0]->active = false;
  engine.frame(0.016F);
  EXPECT_EQ(trace, "SP0UP0");
}

TEST_F(EngineFixture, SceneLoadTakesEffectAtTheEndOfTheFrame) {
  Scene* first = engine.scene();
  first->add_handler(*first->controllers()[0], "Handler_go", [this] { engine.load_scene(2); });
  first->call_handler("P0.Handler_go");
  EXPECT_EQ(engine.scene(), first);
  engine.frame(0.016F);
  ASSERT_EQ(engine.scene()->index(), 2);
  EXPECT_EQ(trace, "SP0UP0");  // the new scene starts before its own first frame
  engine.frame(0.016F);
  EXPECT_EQ(trace, "SP0UP0SP2UP2");
}

TEST_F(EngineFixture, LoadingAnUnknownSceneKeepsTheOldOneAndSaysSo) {
  engine.load_scene(9);
  engine.frame(0.016F);
  EXPECT_EQ(engine.scene()->index(), 0);
  EXPECT_NE(engine.error().find("no scene 9"), std::string::npos);
}

TEST_F(EngineFixture, FrameDeltaIsCappedAfterAPause) {
  engine.frame(42.0F);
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
  EXPECT_EQ(engine.press_at({640, 360}), nullptr);  // second press in the same frame
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(scene.overlay().find("card"), nullptr);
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
  EXPECT_EQ(trace, "ba12");
}

TEST_F(EngineFixture, DisabledButtonTakesThePressAndDoesNothing) {
  Scene& scene = *engine.scene();
  Node& under = make_button(scene.canvas(), "under", {0, 0}, {200, 200});
  Node& top = make_button(scene.canvas(), "top", {0, 0}, {50, 50});
  under.button->add_listener([this] { trace += "under"; });
  top.button->add_listener([this] { trace += "top"; });
  top.button->interactable = false;
  engine.ensure_started();
  trace.clear();
  EXPECT_EQ(engine.press_at({640, 360}), &top);
  EXPECT_EQ(trace, "");
}

TEST_F(EngineFixture, HitTestFindsTheTopMostButtonOrBackdrop) {
  Scene& scene = *engine.scene();
  scene.camera = {1000, 500};  // canvas nodes move with the camera, the overlay does not
  Node& screen = scene.canvas().add_child("screen");
  screen.position = {1000, 500};
  Node& map_button = make_button(screen, "map", {-300, 200}, {100, 80});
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
  backdrop.size = {kViewWidth, kViewHeight};
  backdrop.blocks_presses = true;
  Node& close = make_button(scene.overlay(), "close", {500, 300}, {60, 60});
  EXPECT_EQ(hit_test(scene, {340, 160}), &backdrop);  // the card covers the screen behind it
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
    scene->add_clip({"Fade", 1, true, {{0.5F, "Probe.Handler_gone"}}});
    (void)probe;
    return scene;
  });
  EXPECT_FALSE(engine.open(1));
  EXPECT_NE(engine.error().find("Probe.Handler_missing"), std::string::npos);
  EXPECT_NE(engine.error().find("Probe.Handler_gone"), std::string::npos);
  EXPECT_EQ(engine.scene()->index(), 0);
}

TEST_F(EngineFixture, ClipEventsFireAtTheirTimesAndAreLogged) {
  Scene& scene = *engine.scene();
  scene.add_clip(
      {"Intro7", 1.0F, true, {{0, "P0.Handler_a"}, {0.5F, "P0.Handler_b"}, {1.0F, "P0.Handler_a"}}});
  Node& fade = scene.canvas().add_child("fade");
  engine.frame(0.1F);
  trace.clear();
  scene.play(fade, "Intro7");
  EXPECT_EQ(trace, "a");  // the event at 0 fires within the play call
  EXPECT_FLOAT_EQ(fade.fade_alpha(), 0);
  engine.frame(0.25F);
  EXPECT_EQ(trace, "aUP0");
  EXPECT_FLOAT_EQ(fade.fade_alpha(), 0.25F);
  engine.frame(0.25F);
  EXPECT_EQ(trace, "aUP0UP0b");
  engine.frame(0.25F);
  engine.frame(0.25F);
  EXPECT_EQ(trace, "aUP0UP0bUP0UP0a");
  EXPECT_FALSE(fade.clip.playing);
  EXPECT_FLOAT_EQ(fade.fade_alpha(), 1);
  scene.play(fade, "Other");
  EXPECT_EQ(fade.clip_log, (std::vector<std::string>{"Intro7", "Other"}));
}

// A long clip whose events come late still fades its node in over its own fade time.
TEST_F(EngineFixture, AClipFadesInOverItsFadeTimeAndRunsItsWholeLength) {
  Scene& scene = *engine.scene();
  Clip clip{"Event7", 5.5F, true, {{5.5F, "P0.Handler_b"}}};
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
  for (int i = 0; i < 8; ++i) engine.frame(0.25F);
  EXPECT_EQ(trace.find('a'), std::string::npos);
  EXPECT_NE(trace.find('b'), std::string::npos);
}

}  // namespace
}  // namespace wq::engine
