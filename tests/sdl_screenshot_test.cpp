#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/scene.h"
#include "engine/sdl/handles.h"
#include "engine/sdl/press.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/sdl/screenshot.h"
#include "engine/sdl/sdl_context.h"
#include "engine/sdl/window.h"

namespace wq::engine::sdl {
namespace {

namespace fs = std::filesystem;

struct Ink {
  int count = 0;
  int min_x = 1 << 20;
  int max_x = -1;
  int min_y = 1 << 20;
  int max_y = -1;
  int width() const { return max_x - min_x + 1; }
  int height() const { return max_y - min_y + 1; }
};

Node& add(Node& parent, const std::string& name, Vec2 position, Vec2 size) {
  Node& node = parent.add_child(name);
  node.set_position(position);
  node.set_size(size);
  return node;
}

class SdlScreenshot : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->name()) + "_" + std::to_string(::getpid());
    std::replace(name.begin(), name.end(), '/', '_');
    dir_ = fs::temp_directory_path() / ("wq_sdl_" + name);
    fs::create_directories(dir_ / "assets");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Screenshots the scene and reads it back as RGBA bytes.
  SurfaceHandle take(const Scene& scene) {
    const std::string path = (dir_ / "shot.png").string();
    std::string error;
    EXPECT_TRUE(screenshot(scene, path, assets(), &error)) << error;
    SurfaceHandle loaded(IMG_Load(path.c_str()));
    EXPECT_NE(loaded, nullptr) << IMG_GetError();
    if (!loaded) return nullptr;
    EXPECT_EQ(loaded->w, 1280);
    EXPECT_EQ(loaded->h, 720);
    return SurfaceHandle(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }

  static Color at(const SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

  // Pixels of the rectangle that are not the given ground colour.
  static Ink ink(const SDL_Surface* s, SDL_Rect r, Color ground) {
    Ink out;
    for (int y = r.y; y < r.y + r.h; ++y) {
      for (int x = r.x; x < r.x + r.w; ++x) {
        if (at(s, x, y) == ground) continue;
        ++out.count;
        out.min_x = std::min(out.min_x, x);
        out.max_x = std::max(out.max_x, x);
        out.min_y = std::min(out.min_y, y);
        out.max_y = std::max(out.max_y, y);
      }
    }
    return out;
  }

  std::string assets() const { return (dir_ / "assets").string(); }

  fs::path dir_;
};

// A view that uses each kind of part: a missing backdrop, an enabled and a
// disabled button, a bar at half, and a card in the overlay.
class SdlScreenshotScene : public SdlScreenshot {
 protected:
  SdlScreenshotScene() : scene_(2) {
    Node& canvas = scene_.canvas();
    add(canvas, "backdrop", {0, 0}, {1280, 720}).set_picture("no_such_backdrop");
    Node& start = add(canvas, "start", {-400, 200}, {200, 80});  // view x 140..340, y 120..200
    start.set_picture("no_such_button");
    start.button.emplace();
    start.set_text(TextPart{"Start", 28, {255, 255, 255, 255}, Align::center});
    Node& off = add(canvas, "off", {-100, 200}, {200, 80});  // view x 440..640
    off.set_picture("no_such_button");
    off.button.emplace();
    off.set_enabled(false);
    Node& figure = add(canvas, "figure", {200, 200}, {200, 80});  // view x 740..940
    figure.set_picture("no_such_figure");
    figure.button.emplace();
    figure.set_enabled(false);
    figure.set_dims_when_disabled(false);
    Node& hp = add(canvas, "hp", {0, -200}, {400, 40});  // view x 440..840, y 540..580
    hp.add_bar();
    hp.set_bar_max(10);
    hp.set_bar_value(5);
    Node& card = add(scene_.overlay(), "card", {500, -250}, {100, 100});  // view x 1090..1190, y 560..660
    card.set_picture("");
    card.set_tint(kCard);
  }

  static constexpr Color kCard{20, 200, 20, 255};
  Scene scene_;
};

TEST_F(SdlScreenshotScene, DrawsPlaceholdersButtonsBarsAndOverlay) {
  const SurfaceHandle shot = take(scene_);
  ASSERT_NE(shot, nullptr);
  const SDL_Surface* s = shot.get();

  EXPECT_EQ(at(s, 60, 400), kPlaceholderFill);
  // The missing sprite's name is written at the box's top left.
  EXPECT_GT(ink(s, {0, 0, 200, 24}, kPlaceholderFill).count, 20);
  EXPECT_EQ(at(s, 140, 150), kPlaceholderBorder);
  EXPECT_GT(ink(s, {180, 140, 120, 40}, kPlaceholderFill).count, 20) << "the button's text";
  auto dim = [](std::uint8_t v) { return static_cast<std::uint8_t>(std::lround(v * kDimmed)); };
  const Color dimmed{dim(kPlaceholderFill.r), dim(kPlaceholderFill.g), dim(kPlaceholderFill.b), 255};
  EXPECT_EQ(at(s, 450, 190), dimmed);
  EXPECT_EQ(at(s, 750, 190), kPlaceholderFill) << "a figure that keeps its look while it takes no taps";

  EXPECT_EQ(at(s, 445, 560), kBarFill);
  EXPECT_EQ(at(s, 639, 560), kBarFill);
  EXPECT_EQ(at(s, 640, 560), kBarBack);
  EXPECT_EQ(at(s, 835, 560), kBarBack);

  EXPECT_EQ(at(s, 1140, 610), kCard);
}

// Held down, an enabled button darkens and a disabled one keeps its dimmed look; let go, both are
// drawn as before.
TEST_F(SdlScreenshotScene, AHeldEnabledButtonDrawsDarkerUntilLetGo) {
  Node& start = *scene_.canvas().child("start");
  Node& off = *scene_.canvas().child("off");
  const SurfaceHandle before = take(scene_);
  start.set_pressed(true);
  off.set_pressed(true);
  const SurfaceHandle held = take(scene_);
  start.set_pressed(false);
  off.set_pressed(false);
  const SurfaceHandle after = take(scene_);
  ASSERT_TRUE(before && held && after);
  const Color was = at(before.get(), 150, 130);
  const Color now = at(held.get(), 150, 130);
  EXPECT_LT(now.r + now.g + now.b, was.r + was.g + was.b);
  for (int y = 120; y < 200; y += 7) {
    for (int x = 440; x < 640; x += 7)
      EXPECT_EQ(at(held.get(), x, y), at(before.get(), x, y)) << x << "," << y;
    for (int x = 140; x < 640; x += 7)
      EXPECT_EQ(at(after.get(), x, y), at(before.get(), x, y)) << x << "," << y;
  }
}

TEST_F(SdlScreenshotScene, CameraMovesTheCanvasButNotTheOverlay) {
  scene_.camera = {100, 0};
  const SurfaceHandle shot = take(scene_);
  ASSERT_NE(shot, nullptr);
  const SDL_Surface* s = shot.get();

  EXPECT_EQ(at(s, 539, 560), kBarFill);
  EXPECT_EQ(at(s, 540, 560), kBarBack);
  EXPECT_EQ(at(s, 1250, 300), kBackground) << "the backdrop has moved off the right edge";
  EXPECT_EQ(at(s, 1140, 610), kCard);
}

TEST_F(SdlScreenshot, DrawsSpritesFromTheAssetsFolder) {
  SurfaceHandle sprite(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_FillRect(sprite.get(), nullptr, SDL_MapRGBA(sprite->format, 0, 0, 255, 255));
  ASSERT_EQ(IMG_SavePNG(sprite.get(), (dir_ / "assets" / "hero.png").c_str()), 0);
  Scene scene(2);
  add(scene.canvas(), "hero", {0, 0}, {200, 100}).set_picture("hero");
  Node& tinted = add(scene.canvas(), "tinted", {300, 0}, {200, 100});
  tinted.set_picture("hero");
  tinted.set_tint({255, 255, 128, 255});

  const SurfaceHandle shot = take(scene);
  ASSERT_NE(shot, nullptr);
  // The square keeps its shape: 100 x 100 in the middle of the 200 x 100 box.
  EXPECT_EQ(at(shot.get(), 545, 315), kBackground) << "never stretched";
  EXPECT_EQ(at(shot.get(), 595, 315), (Color{0, 0, 255, 255}));
  EXPECT_EQ(at(shot.get(), 685, 405), (Color{0, 0, 255, 255}));
  EXPECT_EQ(at(shot.get(), 735, 405), kBackground);
  EXPECT_EQ(at(shot.get(), 940, 360), (Color{0, 0, 128, 255}));
}

// A picture keeps as its texture only the part within its see-through margin; drawn, that part must
// land on the pixels the whole picture would, its soft edge blended alike.
TEST_F(SdlScreenshot, APictureCutToWhatShowsDrawsAsTheWholeOne) {
  SurfaceHandle sprite(SDL_CreateRGBSurfaceWithFormat(0, 60, 40, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_FillRect(sprite.get(), nullptr, SDL_MapRGBA(sprite->format, 0, 0, 0, 0));
  for (int y = 10; y < 30; ++y) {
    for (int x = 21; x < 47; ++x) {
      // A solid core in a ring of half see-through pixels.
      const bool edge = y == 10 || y == 29 || x == 21 || x == 46;
      auto* px = static_cast<Uint8*>(sprite->pixels) + y * sprite->pitch + x * 4;
      const Uint8 rgba[] = {200, static_cast<Uint8>(4 * x), 40, static_cast<Uint8>(edge ? 97 : 255)};
      std::copy(std::begin(rgba), std::end(rgba), px);
    }
  }
  ASSERT_EQ(IMG_SavePNG(sprite.get(), (dir_ / "assets" / "badge.png").c_str()), 0);
  Scene scene(2);
  // Its box's left edge at view x 611, top at 341.
  add(scene.canvas(), "badge", {1, -1}, {60, 40}).set_picture("badge");
  const SurfaceHandle shot = take(scene);
  ASSERT_NE(shot, nullptr);

  SurfaceHandle expected(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(expected.get(), nullptr,
               SDL_MapRGBA(expected->format, kBackground.r, kBackground.g, kBackground.b, 255));
  SurfaceHandle loaded(IMG_Load((dir_ / "assets" / "badge.png").c_str()));
  ASSERT_NE(loaded, nullptr);
  SDL_Rect at_box{611, 341, 60, 40};
  ASSERT_EQ(SDL_BlitSurface(loaded.get(), nullptr, expected.get(), &at_box), 0);
  const SurfaceHandle want(SDL_ConvertSurfaceFormat(expected.get(), SDL_PIXELFORMAT_RGBA32, 0));
  for (int y = 330; y < 390; ++y) {
    for (int x = 600; x < 680; ++x) ASSERT_EQ(at(shot.get(), x, y), at(want.get(), x, y)) << x << "," << y;
  }
}

TEST_F(SdlScreenshot, TintAlphaAndFadeBlendWithWhatIsBehind) {
  // An opaque sprite is kept without alpha of its own: faded, it must still let the view through.
  SurfaceHandle white(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_FillRect(white.get(), nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
  ASSERT_EQ(IMG_SavePNG(white.get(), (dir_ / "assets" / "white.png").c_str()), 0);
  struct Case {
    const char* what;
    const char* picture;
    std::uint8_t tint_alpha;
    float fade_time;
  };
  for (const Case& c :
       {Case{"tint", "", 128, 1}, Case{"fade", "", 255, 0.5F}, Case{"opaque sprite tinted", "white", 128, 1},
        Case{"opaque sprite faded", "white", 255, 0.5F}}) {
    SCOPED_TRACE(c.what);
    Scene scene(2);
    Node& panel = add(scene.canvas(), "panel", {0, 0}, {100, 100});
    panel.set_picture(c.picture);
    panel.set_tint({255, 255, 255, c.tint_alpha});
    panel.clip = {"fade_in", c.fade_time, 1, true, true, 0};
    const SurfaceHandle shot = take(scene);
    ASSERT_NE(shot, nullptr);
    const Color mid = at(shot.get(), 640, 360);
    EXPECT_NEAR(mid.r, (kBackground.r + 255) / 2, 2);
    EXPECT_NEAR(mid.b, (kBackground.b + 255) / 2, 2);
  }
}

// Texts drawn white on the empty view, measured by their ink.
class SdlScreenshotText : public SdlScreenshot {
 protected:
  Ink text_ink(const std::string& text, Vec2 size, Align align, int font_size = 32) {
    Scene scene(2);
    add(scene.canvas(), "label", {0, 0}, size)
        .set_text(TextPart{text, font_size, {255, 255, 255, 255}, align});
    const SurfaceHandle shot = take(scene);
    if (!shot) return {};
    return ink(shot.get(), {0, 0, 1280, 720}, kBackground);
  }
};

TEST_F(SdlScreenshotText, AlignsWithinTheBoxAndCentresVertically) {
  struct Case {
    Align align;
    int expect_x;  // of the ink's left edge, right edge, or middle
  };
  // The box spans x 240..1040, y 310..410.
  for (const Case& c : {Case{Align::left, 240}, Case{Align::right, 1040}, Case{Align::center, 640}}) {
    SCOPED_TRACE(static_cast<int>(c.align));
    const Ink in = text_ink("Align", {800, 100}, c.align);
    ASSERT_GT(in.count, 0);
    const int x = c.align == Align::left    ? in.min_x
                  : c.align == Align::right ? in.max_x
                                            : (in.min_x + in.max_x) / 2;
    EXPECT_NEAR(x, c.expect_x, 6);
    EXPECT_NEAR((in.min_y + in.max_y) / 2, 360, 8);
  }
}

TEST_F(SdlScreenshotText, WrapsToTheBoxWidthAndBreaksAtNewlines) {
  const Ink wrapped = text_ink("one two three four five six seven", {200, 300}, Align::left, 24);
  EXPECT_GE(wrapped.min_x, 540);
  EXPECT_LE(wrapped.max_x, 740);
  EXPECT_GT(wrapped.height(), 3 * 24) << "at least three lines";

  const Ink one_line = text_ink("first second", {0, 0}, Align::center, 24);
  const Ink two_lines = text_ink("first\nsecond", {0, 0}, Align::center, 24);
  EXPECT_GT(two_lines.height(), one_line.height() + 20);
  EXPECT_LT(two_lines.width(), one_line.width());
}

TEST_F(SdlScreenshotText, CyrillicAndAccentsDrawOneGlyphPerLetter) {
  // Read as bytes instead of UTF-8, each of these letters would be two glyphs wide.
  struct Case {
    const char* text;
    const char* latin;
  };
  for (const Case& c : {Case{"Жжжж", "Wwww"}, Case{"ÉéÑñ", "EeNn"}}) {
    SCOPED_TRACE(c.text);
    const Ink text = text_ink(c.text, {0, 0}, Align::center);
    const Ink latin = text_ink(c.latin, {0, 0}, Align::center);
    ASSERT_GT(text.count, 50);
    EXPECT_LT(text.width(), latin.width() * 3 / 2);
    EXPECT_GT(text.width(), latin.width() * 2 / 3);
  }
}

TEST_F(SdlScreenshot, SaysWhyItCannotWrite) {
  Scene scene(2);
  std::string error;
  EXPECT_FALSE(screenshot(scene, (dir_ / "no_dir" / "shot.png").string(), assets(), &error));
  EXPECT_NE(error.find("no_dir"), std::string::npos) << error;
}

// SDL's video driver that shows nothing, for this test only.
struct DummyVideo {
  DummyVideo() { SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy"); }
  ~DummyVideo() { SDL_ResetHint(SDL_HINT_VIDEODRIVER); }
  DummyVideo(const DummyVideo&) = delete;
  DummyVideo& operator=(const DummyVideo&) = delete;
};

// Clicks and touches on a window letterboxed to 1000 x 1000: the view is
// 1000 x 562.5 pixels, 218.75 down from the top.
TEST(SdlPressPoint, MapsClicksAndTouchesThroughTheLetterbox) {
  const DummyVideo dummy;
  SdlContext context(SDL_INIT_VIDEO);
  ASSERT_TRUE(context.ok()) << context.error();
  WindowHandle window(SDL_CreateWindow("wq", 0, 0, 1000, 1000, SDL_WINDOW_RESIZABLE));
  ASSERT_NE(window, nullptr) << SDL_GetError();
  RendererHandle renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  SDL_RenderSetLogicalSize(renderer.get(), 1280, 720);
  const Uint32 id = SDL_GetWindowID(window.get());

  auto click = [id](Uint8 button, Uint32 which) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = id;
    e.button.which = which;
    e.button.button = button;
    e.button.x = 250;
    e.button.y = 400;
    return e;
  };
  auto finger = [id](SDL_TouchID touch) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.windowID = id;
    e.tfinger.touchId = touch;
    e.tfinger.x = 0.25F;
    e.tfinger.y = 0.4F;
    return e;
  };
  struct Case {
    const char* what;
    SDL_Event event;
    bool presses;
  };
  const Case cases[] = {
      {"left click", click(SDL_BUTTON_LEFT, 0), true},
      {"right click", click(SDL_BUTTON_RIGHT, 0), false},
      {"click made up from a touch", click(SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), false},
      {"finger", finger(1), true},
      {"finger made up from a click", finger(SDL_MOUSE_TOUCHID), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SDL_Event pushed = c.event;
    ASSERT_EQ(SDL_PushEvent(&pushed), 1);
    // The renderer maps events to the view as they are queued.
    SDL_Event got{};
    ASSERT_EQ(SDL_PeepEvents(&got, 1, SDL_GETEVENT, c.event.type, c.event.type), 1);
    const auto point = press_point(got);
    ASSERT_EQ(point.has_value(), c.presses);
    if (!point) continue;
    EXPECT_NEAR(point->x, 320, 1);
    EXPECT_NEAR(point->y, 232, 1);
  }
}

// Plays the window on SDL's dummy driver: a click (down and up) queued on the
// first frame comes too soon after the button was first drawn and presses
// nothing; one queued a third of a second later reaches it; a quit queued two
// frames after that ends the loop.
class ScriptedPlayer : public Controller {
 public:
  ScriptedPlayer() : Controller("Player") {}
  void update() override {
    ++frames;
    const Uint64 now = SDL_GetTicks64();
    if (frames == 1) {
      first_ms = now;
      click();
    } else if (late_click_frame == 0 && now - first_ms >= 330) {
      late_click_frame = frames;
      click();
    } else if (late_click_frame != 0 && frames == late_click_frame + 2) {
      SDL_Event e{};
      e.type = SDL_QUIT;
      SDL_PushEvent(&e);
    }
  }
  int frames = 0;
  int late_click_frame = 0;
  Uint64 first_ms = 0;

 private:
  static void click() {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 100;
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
  }
};

struct WindowRun {
  Log log;
  Random random{1};
  EventQueue events;
  Engine engine{log, random, events};
  int presses = 0;

  WindowRun() {
    engine.set_scene_factory([this](int index) {
      auto scene = std::make_unique<Scene>(index);
      scene->add_controller<ScriptedPlayer>();
      Node& button = add(scene->canvas(), "corner", {-540, 260}, {200, 200});  // view 0..200, 0..200
      button.button.emplace().add_listener([this] { ++presses; });
      return scene;
    });
    engine.open(2);
  }
};

TEST(SdlWindow, PlaysFramesTurnsClicksIntoPressesAndClosesCleanly) {
  const DummyVideo dummy;
  WindowRun run;
  int steps = 0;
  // Every frame goes through the step it is given, so services beside the engine keep time.
  const auto step = [&](float seconds) {
    ++steps;
    run.engine.frame(seconds);
  };
  EXPECT_EQ(run_window(run.engine, step, {"", false}), 0);
  EXPECT_EQ(run.presses, 1);
  EXPECT_GE(steps, 3);
  EXPECT_EQ(run.engine.frame_count(), static_cast<std::uint64_t>(steps));
}

TEST(SdlWindow, WithoutADisplaySaysHowToPlayHeadless) {
  if (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr) {
    GTEST_SKIP() << "this machine has a display";
  }
  // Nor a runtime folder, as in a bare container: SDL's drivers must not complain of it to the player.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::string kept = runtime != nullptr ? runtime : "";
  ::unsetenv("XDG_RUNTIME_DIR");
  WindowRun run;
  ::testing::internal::CaptureStderr();
  const int status = run_window(run.engine, [&](float seconds) { run.engine.frame(seconds); }, {"", false});
  const std::string said = ::testing::internal::GetCapturedStderr();
  if (runtime != nullptr) ::setenv("XDG_RUNTIME_DIR", kept.c_str(), 1);
  EXPECT_EQ(status, 1);
  EXPECT_NE(said.find("no display"), std::string::npos) << said;
  EXPECT_NE(said.find("bash scripts/play.sh --headless --script FILE"), std::string::npos) << said;
  EXPECT_EQ(said.find("XDG_RUNTIME_DIR"), std::string::npos) << said;
  EXPECT_EQ(run.engine.frame_count(), 0U);
}

}  // namespace
}  // namespace wq::engine::sdl
