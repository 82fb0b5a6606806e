#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "art_screens.h"
#include "engine/sdl/handles.h"
#include "engine/sdl/placeholder.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/sdl/sdl_context.h"
#include "engine/sdl/sprite_book.h"
#include "engine/sdl/sprite_recipes.h"
#include "engine/view.h"

namespace wq::art_testing {
namespace {

using engine::sdl::SpriteBook;
using engine::sdl::SurfaceHandle;

// The book of the repository's assets, with what it reported kept for the failure message.
struct Book {
  std::vector<std::string> reports;
  SpriteBook book{kAssetsDir, [this](const std::string& m) { reports.push_back(m); }};
};

// Every sprite the screens and their run-time lists use, each size once.
std::vector<SpriteUse> every_use() {
  std::vector<SpriteUse> uses = run_time_sprites();
  for (const ArtScreen& screen : art_screens()) {
    PlayedScreen played(screen, "eng");
    for (SpriteUse& use : sprites_in_view(played.scene())) uses.push_back(std::move(use));
  }
  std::set<std::tuple<std::string, float, float>> seen;
  std::vector<SpriteUse> unique;
  for (SpriteUse& use : uses) {
    if (seen.emplace(use.name, use.size.x, use.size.y).second) unique.push_back(std::move(use));
  }
  return unique;
}

TEST(ArtCoverage, EverySpriteTheScreensUseHasAPicture) {
  Book b;
  EXPECT_EQ(b.book.problems(), std::vector<std::string>{});
  for (const SpriteUse& use : every_use()) {
    ASSERT_TRUE(b.book.has(use.name)) << "no picture for '" << use.name << "' (" << use.where << ")";
  }
}

// Every node of every scene, shown or not, as a new game and a finished prologue build them.
TEST(ArtCoverage, EverySpriteOfEverySceneHasAPicture) {
  Book b;
  for (const bool new_game : {true, false}) {
    std::unique_ptr<PlayedScreen> played;
    if (new_game) {
      played = std::make_unique<PlayedScreen>(
          ArtScreen{"new game", [](state::Save& s) { s.tutorial = 0; }, "frames 2\n"}, "none");
    } else {
      played = std::make_unique<PlayedScreen>(art_screens().front(), "eng");
    }
    SCOPED_TRACE("scene " + std::to_string(played->scene().index()));
    for (const SpriteUse& use : all_sprites_of(played->scene())) {
      ASSERT_TRUE(b.book.has(use.name)) << "no picture for '" << use.name << "' (" << use.where << ")";
    }
  }
}

SurfaceHandle rasterise(SpriteBook& book, const std::string& name, int w, int h, std::string* why) {
  const auto source = book.source(name);
  if (!source) {
    *why = "no source";
    return nullptr;
  }
  if (!source->png_path.empty()) return SurfaceHandle(IMG_Load(source->png_path.c_str()));
  const std::string svg =
      engine::sdl::fit_frame(source->svg, static_cast<float>(w), static_cast<float>(h), w, h);
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SurfaceHandle s(IMG_LoadSizedSVG_RW(rw, w, h));
  SDL_RWclose(rw);
  if (!s) *why = IMG_GetError();
  return s;
}

// Share of the surface's pixels that are not fully transparent.
double covered(SDL_Surface* s) {
  SurfaceHandle rgba(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0));
  long long drawn = 0;
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) drawn += row[x * 4 + 3] != 0 ? 1 : 0;
  }
  return static_cast<double>(drawn) / (rgba->w * rgba->h);
}

// Every picture parses and draws something at the size its node is drawn at, and fills its box along
// one side at least (a picture of another shape is centred, not squeezed to a corner).
TEST(ArtCoverage, EveryPictureDrawsAtItsNodesSize) {
  engine::sdl::SdlContext sdl(0);
  ASSERT_TRUE(sdl.ok()) << sdl.error();
  Book b;
  for (const SpriteUse& use : every_use()) {
    SCOPED_TRACE(use.name + " at " + use.where);
    const int w = static_cast<int>(std::lround(use.size.x));
    const int h = static_cast<int>(std::lround(use.size.y));
    if (w <= 0 || h <= 0) continue;
    std::string why;
    const SurfaceHandle s = rasterise(b.book, use.name, w, h, &why);
    ASSERT_NE(s, nullptr) << why;
    EXPECT_TRUE(std::abs(s->w - w) <= 1 || std::abs(s->h - h) <= 1) << s->w << " x " << s->h;
    EXPECT_GT(covered(s.get()), 0.05);
  }
}

// Parts and pictures no screen names yet parse too.
TEST(ArtCoverage, EveryFileAndRecipeInTheAssetsParses) {
  engine::sdl::SdlContext sdl(0);
  ASSERT_TRUE(sdl.ok()) << sdl.error();
  Book b;
  const std::vector<std::string> names = b.book.names();
  EXPECT_GT(names.size(), 100U);
  for (const std::string& name : names) {
    std::string why;
    EXPECT_NE(rasterise(b.book, name, 128, 128, &why), nullptr) << name << ": " << why;
  }
  EXPECT_EQ(b.reports, std::vector<std::string>{});
}

// The SVG rasteriser reads memory it never wrote when it dashes a stroke, so a dashed line comes out
// with different stray pixels from run to run: dashes are drawn as short segments instead.
TEST(ArtCoverage, NoDrawingDashesItsStrokes) {
  namespace fs = std::filesystem;
  int drawings = 0;
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(kAssetsDir)) {
    if (file.path().extension() != ".svg") continue;
    ++drawings;
    std::ifstream in(file.path());
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().find("stroke-dasharray"), std::string::npos)
        << file.path().lexically_relative(kAssetsDir).string()
        << " dashes a stroke, which draws differently on every run: draw the dashes as short segments";
  }
  EXPECT_GT(drawings, 100);
}

// Every caption on every screen, in each language, against what is drawn behind it: the mean colour
// of its box with the texts left out.
TEST(ArtCoverage, CaptionsReadAtFourAndAHalfToOne) {
  engine::sdl::SdlContext sdl(0);
  ASSERT_TRUE(sdl.ok()) << sdl.error();
  auto book = std::make_shared<SpriteBook>(kAssetsDir, [](const std::string&) {});
  // One renderer for all screens, so each picture is drawn once.
  SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32));
  engine::sdl::RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
  engine::sdl::SceneRenderer drawer(renderer.get(), book);
  for (const char* lang : {"rus", "eng", "portu", "spa"}) {
    for (const ArtScreen& screen : art_screens()) {
      SCOPED_TRACE(std::string(screen.name) + " in " + lang);
      PlayedScreen played(screen, lang);
      engine::Scene& scene = played.scene();
      std::vector<std::pair<const engine::Node*, engine::Color>> captions;
      // Behind an open card's veil nothing needs to read.
      bool card_open = false;
      for (const auto& child : scene.overlay().children())
        card_open = card_open || (child->visible() && child->blocks_presses);
      for (const engine::Node* node : engine::drawing_order(scene)) {
        if (!node->text || node->text->text.empty() || !engine::in_view(scene, *node)) continue;
        if (card_open && !scene.in_overlay(*node)) continue;
        captions.emplace_back(node, node->text->color);
        engine::Color unseen = node->text->color;
        unseen.a = 0;
        const_cast<engine::Node*>(node)->set_text_colour(unseen);
      }
      drawer.draw(scene);
      SDL_RenderPresent(renderer.get());
      for (const auto& [node, colour] : captions) {
        const engine::ViewRect r = engine::view_rect(scene, *node);
        const int x0 = std::max(0, static_cast<int>(r.x));
        const int y0 = std::max(0, static_cast<int>(r.y));
        const int x1 = std::min(1280, static_cast<int>(r.x + std::max(r.w, 1.0F)));
        const int y1 = std::min(720, static_cast<int>(r.y + std::max(r.h, 1.0F)));
        double sum[3] = {0, 0, 0};
        int n = 0;
        for (int y = y0; y < y1; ++y) {
          for (int x = x0; x < x1; ++x) {
            const auto* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
            for (int k = 0; k < 3; ++k) sum[k] += p[k];
            ++n;
          }
        }
        if (n == 0) continue;
        const engine::Color behind{static_cast<std::uint8_t>(sum[0] / n),
                                   static_cast<std::uint8_t>(sum[1] / n),
                                   static_cast<std::uint8_t>(sum[2] / n), 255};
        EXPECT_GE(engine::sdl::contrast_ratio(colour, behind), 4.5)
            << node->path() << " '" << node->text->text << "' over (" << int{behind.r} << ", "
            << int{behind.g} << ", " << int{behind.b} << ")";
      }
    }
  }
}

std::string read_asset(const std::string& relative) {
  std::ifstream in(kAssetsDir + "/" + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

SurfaceHandle rasterise_svg(const std::string& svg, int size) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SurfaceHandle s(IMG_LoadSizedSVG_RW(rw, size, size));
  SDL_RWclose(rw);
  if (!s) return s;
  return SurfaceHandle(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// The mean colour of what a picture paints: its fully opaque pixels, the ink of its outlines left out
// (an outline parts the icon from its slot whatever the fill).
engine::Color mean_paint(SDL_Surface* s) {
  constexpr int kInk[] = {0x1b, 0x1d, 0x26};
  double sum[3] = {0, 0, 0};
  long long n = 0;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) {
      const Uint8* p = row + x * 4;
      if (p[3] != 255) continue;
      int off_ink = 0;
      for (int k = 0; k < 3; ++k) off_ink = std::max(off_ink, std::abs(p[k] - kInk[k]));
      if (off_ink < 24) continue;
      for (int k = 0; k < 3; ++k) sum[k] += p[k];
      ++n;
    }
  }
  if (n == 0) return {0, 0, 0, 0};
  const auto mean = [&](int k) { return static_cast<std::uint8_t>(sum[k] / static_cast<double>(n)); };
  return {mean(0), mean(1), mean(2), 255};
}

// Every item's icon stands out from its slot: the part drawn on the cell, in its scheme, against the
// cell's fill, at 3 to 1 or better.
TEST(ArtCoverage, ItemIconsStandOutFromTheirSlotAtThreeToOne) {
  engine::sdl::SdlContext sdl(0);
  ASSERT_TRUE(sdl.ok()) << sdl.error();
  engine::sdl::RecipeTable table;
  ASSERT_EQ(engine::sdl::parse_sprites(read_asset("items/items.sprites"), table), std::nullopt);
  ASSERT_EQ(engine::sdl::parse_colours(read_asset("items/items.colours"), table), std::nullopt);
  const SurfaceHandle cell = rasterise_svg(read_asset("items/cell.svg"), 100);
  ASSERT_NE(cell, nullptr);
  const auto* centre = static_cast<const Uint8*>(cell->pixels) + 50 * cell->pitch + 50 * 4;
  const engine::Color slot{centre[0], centre[1], centre[2], 255};
  int icons = 0;
  for (const auto& [name, layers] : table.sprites) {
    if (name.rfind("item_", 0) != 0) continue;
    SCOPED_TRACE(name);
    ASSERT_EQ(layers.size(), 2U);
    std::string error;
    const auto part = engine::sdl::recolour(read_asset("items/" + layers[1].part + ".svg"), table,
                                            layers[1].scheme, &error);
    ASSERT_TRUE(part) << error;
    const SurfaceHandle icon = rasterise_svg(*part, 100);
    ASSERT_NE(icon, nullptr);
    const engine::Color mean = mean_paint(icon.get());
    EXPECT_GE(engine::sdl::contrast_ratio(mean, slot), 3.0)
        << "mean (" << int{mean.r} << ", " << int{mean.g} << ", " << int{mean.b} << ")";
    ++icons;
  }
  EXPECT_EQ(icons, 68);
}

}  // namespace
}  // namespace wq::art_testing
