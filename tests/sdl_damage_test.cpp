#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/sdl/handles.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/sdl/sdl_context.h"
#include "engine/sdl/window_canvas.h"
#include "engine/view_changes.h"
#include "temp_dir.h"

namespace wq::engine::sdl {
namespace {

using wq::testing::TempDir;

Node& add(Node& parent, const std::string& name, Vec2 position, Vec2 size) {
  Node& node = parent.add_child(name);
  node.set_position(position);
  node.set_size(size);
  return node;
}

// A software renderer drawing into a surface of its own, as the window's and the screenshots' do.
struct Target {
  explicit Target(const std::string& assets) {
    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888));
    renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
    SDL_RenderSetLogicalSize(renderer.get(), 1280, 720);
    drawer = std::make_unique<SceneRenderer>(renderer.get(), assets);
  }
  Uint32 pixel(int x, int y) const {
    return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xFFFFFF;
  }
  void scribble(int x, int y) {
    static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] = 0xFFFF00FF;
  }
  SurfaceHandle surface;
  RendererHandle renderer;
  std::unique_ptr<SceneRenderer> drawer;
};

// The first pixel where two views differ by more than `by` in a channel, as "x,y", or "" when none does.
std::string first_difference(const Target& a, const Target& b, int by = 0) {
  for (int y = 0; y < 720; ++y) {
    for (int x = 0; x < 1280; ++x) {
      const Uint32 p = a.pixel(x, y);
      const Uint32 q = b.pixel(x, y);
      for (int shift = 0; shift < 24; shift += 8) {
        if (std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)) > by)
          return std::to_string(x) + "," + std::to_string(y);
      }
    }
  }
  return {};
}

// A view with every kind of part: sprites drawn to size and one scaled, placeholders, texts in and
// out of boxes, a bar, a dimmed button, a panel to fade, and a card in the overlay.
class SdlDamage : public ::testing::Test {
 protected:
  SdlDamage() : context_(0), scene_(2) {
    write_assets();
    scene_.add_clip({"fade", 1.0F, true, {}});
    Node& canvas = scene_.canvas();
    add(canvas, "backdrop", {0, 0}, {1280, 720}).set_picture("backdrop");
    panel_ = &add(canvas, "panel", {-200, 50}, {500, 400});
    panel_->set_picture("no_such_panel");
    label_ = &add(*panel_, "label", {0, 120}, {300, 60});
    label_->set_text(TextPart{"Level 1", 30, {250, 240, 200, 255}, Align::center});
    bar_ = &add(*panel_, "bar", {0, 40}, {360, 30});
    bar_->set_bar_max(100);
    bar_->set_bar_value(60);
    button_ = &add(*panel_, "button", {0, -80}, {220, 70});
    button_->set_picture("round");
    button_->button.emplace();
    button_->set_text(TextPart{"Go", 28, {30, 30, 30, 255}, Align::center});
    // Held down, the button darkens with what is on it, here a mark beside its box.
    add(*button_, "mark", {150, 0}, {40, 40}).set_picture("round");
    checker_ = &add(canvas, "checker", {330, -150}, {170, 130});
    checker_->set_picture("checker");
    loose_ = &add(canvas, "loose", {300, 250}, {0, 0});
    loose_->set_text(TextPart{"a text without a box\nover two lines", 24, {255, 255, 255, 255}, Align::left});
    // Mostly see-through: only the disc it shows is kept and drawn again.
    figure_ = &add(canvas, "figure", {-450, -150}, {200, 200});
    figure_->set_picture("disc");
    far_ = &add(canvas, "far", {4000, 0}, {100, 100});
    far_->set_text("elsewhere");
    card_ = &add(scene_.overlay(), "card", {480, 240}, {240, 140});
    card_->set_picture("");
    card_->set_tint({40, 120, 200, 200});
  }

  void write_assets() {
    std::filesystem::create_directories(dir_.path);
    std::ofstream(dir_.path / "backdrop.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 9"><rect width="16" height="9" fill="#304050"/>)"
        << R"(<circle cx="8" cy="4.5" r="4" fill="#608040"/></svg>)";
    std::ofstream(dir_.path / "round.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 22 7"><rect width="22" height="7" rx="3")"
        << R"( fill="#d0c090"/></svg>)";
    std::ofstream(dir_.path / "disc.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 20"><circle cx="12" cy="7" r="4")"
        << R"( fill="#e06040"/></svg>)";
    // A PNG is scaled to its box: its pixels are resampled, in part when only part is drawn again.
    SurfaceHandle checker(SDL_CreateRGBSurfaceWithFormat(0, 6, 5, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < 6; ++x) {
        const SDL_Rect r{x, y, 1, 1};
        const Uint8 v = (x + y) % 2 == 0 ? 230 : 40;
        SDL_FillRect(checker.get(), &r, SDL_MapRGBA(checker->format, v, static_cast<Uint8>(x * 40), 90, 255));
      }
    }
    IMG_SavePNG(checker.get(), (dir_.path / "checker.png").c_str());
  }

  // Each step changes the scene; then the view drawn from its changes must be the view drawn whole.
  void expect_same_as_whole(const std::function<bool(const Scene&)>& draw_changes, const Target& drawn) {
    Target whole(dir_.path.string());
    ViewChanges changes;
    struct Step {
      const char* what;
      std::function<void()> change;
      bool shows = true;  // false: nothing in view changes, so nothing may be drawn
      // In the middle of a fade the panel is blended as one layer, not node by node: what is on it
      // differs from each node faded alone by at most a(1 - a) of a channel, a quarter of it.
      bool mid_fade = false;
    };
    const std::vector<Step> steps = {
        {"first look", [] {}},
        {"nothing", [] {}, false},
        {"label text", [&] { label_->set_text("Level 12"); }},
        {"bar value", [&] { bar_->set_bar_value(25); }},
        {"longer words on a picture", [&] { button_->set_text("Go on, then"); }},
        {"shorter words on a picture", [&] { button_->set_text("Go"); }},
        {"moved over others",
         [&] {
           checker_->set_position({-150, 20});
         }},
        {"a figure steps over the panel",
         [&] {
           figure_->set_position({-300, -100});
         }},
        {"and back",
         [&] {
           figure_->set_position({-455, -150});
         }},
        {"panel moved",
         [&] {
           panel_->set_position({-230, 40});
         }},
        {"button held down", [&] { button_->set_pressed(true); }},
        {"button let go", [&] { button_->set_pressed(false); }},
        {"button dimmed", [&] { button_->set_enabled(false); }},
        {"dimmed button held down", [&] { button_->set_pressed(true); }},
        {"dimmed button let go", [&] { button_->set_pressed(false); }},
        {"picture swapped", [&] { button_->set_picture("no_such_button"); }},
        {"tint",
         [&] {
           card_->set_tint({200, 60, 60, 120});
         }},
        {"loose text", [&] { loose_->set_text("shorter"); }},
        {"hidden", [&] { panel_->set_active(false); }},
        {"shown", [&] { panel_->set_active(true); }},
        {"made",
         [&] {
           add(*panel_, "new", {150, -150}, {80, 80}).set_picture("round");
         }},
        {"brought to the top", [&] { panel_->move_to_last(); }},
        {"destroyed",
         [&] {
           scene_.destroy(*checker_);
           scene_.apply_destroys();
         }},
        {"out of view", [&] { far_->set_text("still elsewhere"); }, false},
        {"fade starts", [&] { scene_.play(*panel_, "fade"); }, true, true},
        {"fade goes on", [&] { scene_.advance_clips(0.3F); }, true, true},
        {"fade and a change",
         [&] {
           scene_.advance_clips(0.3F);
           label_->set_text("Level 13");
         },
         true, true},
        {"fade ends", [&] { scene_.advance_clips(1); }},
        {"camera",
         [&] {
           scene_.camera = {40, -20};
         }},
        {"card moved",
         [&] {
           card_->set_position({-500, -250});
         }},
    };
    for (const Step& step : steps) {
      SCOPED_TRACE(step.what);
      step.change();
      const bool drew = changes.update(scene_) && draw_changes(scene_);
      EXPECT_EQ(drew, step.shows);
      whole.drawer->draw(scene_);
      SDL_RenderPresent(whole.renderer.get());
      EXPECT_EQ(first_difference(drawn, whole, step.mid_fade ? 64 : 0), "");
    }
  }

  TempDir dir_;
  SdlContext context_;
  Scene scene_;
  Node* panel_ = nullptr;
  Node* figure_ = nullptr;
  Node* label_ = nullptr;
  Node* bar_ = nullptr;
  Node* button_ = nullptr;
  Node* checker_ = nullptr;
  Node* loose_ = nullptr;
  Node* far_ = nullptr;
  Node* card_ = nullptr;
};

// Drawn straight into a target that keeps its pixels, as the software renderer's window does.
TEST_F(SdlDamage, DrawingOnlyTheChangesGivesTheWholeViewOnTheOutput) {
  Target drawn(dir_.path.string());
  WindowCanvas canvas(drawn.renderer.get(), *drawn.drawer, FrameStore::output);
  expect_same_as_whole([&](const Scene& scene) { return canvas.show(&scene, false); }, drawn);
}

// Drawn into a texture kept between frames and copied out, as on a renderer that keeps no frame.
TEST_F(SdlDamage, DrawingOnlyTheChangesGivesTheWholeViewThroughAKeptTexture) {
  Target drawn(dir_.path.string());
  WindowCanvas canvas(drawn.renderer.get(), *drawn.drawer, FrameStore::texture);
  expect_same_as_whole([&](const Scene& scene) { return canvas.show(&scene, false); }, drawn);
  EXPECT_EQ(canvas.store(), FrameStore::texture);
}

// A change draws near itself only: a mark elsewhere on the target stays, until an expose asks for all.
TEST_F(SdlDamage, AChangeDrawsOnlyNearItself) {
  Target drawn(dir_.path.string());
  WindowCanvas canvas(drawn.renderer.get(), *drawn.drawer, FrameStore::output);
  ASSERT_TRUE(canvas.show(&scene_, false));
  drawn.scribble(5, 5);
  const Uint32 mark = drawn.pixel(5, 5);
  bar_->set_bar_value(10);
  EXPECT_TRUE(canvas.show(&scene_, false));
  EXPECT_EQ(drawn.pixel(5, 5), mark);
  EXPECT_TRUE(canvas.show(&scene_, true));
  EXPECT_NE(drawn.pixel(5, 5), mark);
}

}  // namespace
}  // namespace wq::engine::sdl
