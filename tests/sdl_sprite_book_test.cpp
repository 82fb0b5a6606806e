/*
 * Checks how sprites get from files on disk to textures on a renderer. The first fixture writes a
 * small sprite folder to a temporary directory, then asks a SpriteBook for sources, names and
 * problems while a callback gathers its reports in a vector. The second adds a software renderer
 * and asks a PictureCache for pictures fitted to given boxes. In the budget tests the order of
 * begin_frame and get calls matters, because the frame in which something was last drawn decides
 * whether it may be dropped.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/sdl/handles.h"
#include "engine/sdl/picture_cache.h"
#include "engine/sdl/sdl_context.h"
#include "engine/sdl/sprite_book.h"
#include "engine/sdl/text_cache.h"
#include "engine/sdl/texture_budget.h"

namespace wq::engine::sdl {
namespace {

namespace fs = std::filesystem;

// The fill is the key colour of the role metal in the items.colours that SetUp writes, so a colour
// scheme can replace it.
constexpr const char* kSquare =
    R"x(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect width="10" height="10" fill="#b0b8c0"/></svg>)x";
// Four to one by its viewBox, which gives the fitted sizes in the cache test something to keep.
constexpr const char* kWide =
    R"x(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 10"><rect width="40" height="10" fill="#0000ff"/></svg>)x";
// The mark data-frame makes this a frame, and the rect is sized in percent so that it fills
// whatever shape the frame is given.
constexpr const char* kFrame =
    R"x(<svg xmlns="http://www.w3.org/2000/svg" data-frame="yes" width="10" height="10" viewBox="0 0 10 10"><rect width="100%" height="100%" fill="#00ff00"/></svg>)x";

class SpriteBookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep the folders of different tests apart, even when
    // several processes run them at once.
    dir_ = fs::temp_directory_path() / ("wq_sprites_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_ / "items");
    write("items/tpl_box.svg", kSquare);
    write("ui/wide.svg", kWide);
    write("ui/frame.svg", kFrame);
    write("items/items.colours", "roles metal=#b0b8c0\nred metal=#ff0000\n");
    // Of the three recipes only red_box can be made: broken asks for a scheme blue that
    // items.colours lacks, and lost for a part that no file provides.
    write("items/items.sprites", "red_box tpl_box:red\nbroken tpl_box:blue\nlost nowhere\n");
  }
  void TearDown() override { fs::remove_all(dir_); }

  void write(const std::string& path, const std::string& text) {
    fs::create_directories((dir_ / path).parent_path());
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a book is made. An existing file is overwritten.
    std::ofstream(dir_ / path) << text;
  }
  // The callback holds this fixture's pointer, so a book must not outlive the fixture. Tests write
  // their extra files before calling this.
  SpriteBook book() {
    return SpriteBook(dir_.string(), [this](const std::string& m) { reports_.push_back(m); });
  }

  fs::path dir_;
  std::vector<std::string> reports_;
};

TEST_F(SpriteBookTest, FindsFilesInAnyFolderAndMakesRecipes) {
  SpriteBook b = book();
  const auto wide = b.source("wide");
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide->svg, kWide);
  const auto red = b.source("red_box");
  ASSERT_TRUE(red);
  // The recipe tpl_box:red turns #b0b8c0 into #ff0000, and no trace of the key colour may be left.
  EXPECT_NE(red->svg.find("#ff0000"), std::string::npos);
  EXPECT_EQ(red->svg.find("#b0b8c0"), std::string::npos);
  // Names come sorted, files and recipes together, including the two recipes that cannot be made.
  // Those stay unreported until somebody asks for them.
  EXPECT_EQ(b.names(), (std::vector<std::string>{"broken", "frame", "lost", "red_box", "tpl_box", "wide"}));
  EXPECT_EQ(reports_, std::vector<std::string>{});
}

TEST_F(SpriteBookTest, APaintedPngWinsOverTheSvg) {
  SurfaceHandle png(SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32));
  fs::create_directories(dir_ / "painted");
  ASSERT_EQ(IMG_SavePNG(png.get(), (dir_ / "painted" / "wide.png").c_str()), 0);
  SpriteBook b = book();
  const auto wide = b.source("wide");
  ASSERT_TRUE(wide);
  EXPECT_EQ(wide->png_path, (dir_ / "painted" / "wide.png").string());
}

TEST_F(SpriteBookTest, EachMissingOrBrokenPictureIsReportedOnce) {
  // These two lines plant faults in the folder itself: a second wide.svg and a second recipe for
  // red_box. They are expected in problems(), unlike failures of a single request.
  write("other/wide.svg", kWide);
  write("items/more.sprites", "red_box tpl_box\n");
  SpriteBook b = book();
  // Three rounds make nine failing requests, which must leave just three reports.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(b.source("no_such"));
    EXPECT_FALSE(b.source("broken"));
    EXPECT_FALSE(b.source("lost"));
  }
  EXPECT_FALSE(b.has("no_such"));
  EXPECT_TRUE(b.has("broken")) << "a recipe, if a bad one";
  ASSERT_EQ(b.problems().size(), 2U);
  EXPECT_NE(b.problems()[0].find("'wide.svg' is both"), std::string::npos) << b.problems()[0];
  EXPECT_NE(b.problems()[1].find("'red_box' is made twice"), std::string::npos) << b.problems()[1];
  // The whole list is compared, so order counts: first the folder's problems, then each failed
  // name in the order of its first request.
  EXPECT_EQ(reports_, (std::vector<std::string>{
                          b.problems()[0],
                          b.problems()[1],
                          "no picture for sprite 'no_such'",
                          "sprite 'broken' cannot be made: no colour scheme 'blue'",
                          "sprite 'lost' cannot be made: no part 'nowhere'",
                      }));
}

// Pictures on the software renderer: made once per size, fitted to their box.
class PictureCacheTest : public SpriteBookTest {
 protected:
  void SetUp() override {
    // The base class writes the files that book() needs, so it has to run first.
    SpriteBookTest::SetUp();
    ASSERT_TRUE(sdl_.ok()) << sdl_.error();
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32));
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    ASSERT_NE(renderer_, nullptr);
  }
  // Members are destroyed in reverse order: the renderer goes before the surface it draws on, and
  // both go before SDL is shut down.
  SdlContext sdl_{0};
  SurfaceHandle surface_;
  RendererHandle renderer_;
};

TEST_F(PictureCacheTest, RasterisesOncePerSizeAndKeepsTheShape) {
  TextureBudget budget;
  PictureCache cache(renderer_.get(), std::make_shared<SpriteBook>(book()), budget);
  // Fitting 40 x 10 into 200 x 200 is limited by the width: the scale is 200 / 40 = 5, so the
  // height is 10 * 5 = 50.
  const Picture* wide = cache.get("wide", 200, 200);
  ASSERT_NE(wide, nullptr);
  EXPECT_FLOAT_EQ(wide->w, 200);
  EXPECT_NEAR(wide->h, 50, 1) << "four to one, however square the box";
  EXPECT_EQ(cache.get("wide", 200, 200)->texture, wide->texture);
  const Picture* small = cache.get("wide", 40, 40);
  ASSERT_NE(small, nullptr);
  // This reads wide after another get, so it also relies on the earlier Picture pointer staying
  // valid.
  EXPECT_NE(small->texture, wide->texture);
  // Four bytes a pixel: 10000 + 400 pixels make 41600 bytes. The repeated request at 200 x 200
  // adds nothing.
  EXPECT_EQ(cache.bytes(), std::size_t{200 * 50 + 40 * 10} * 4);

  const Picture* frame = cache.get("frame", 160, 50);
  ASSERT_NE(frame, nullptr);
  EXPECT_FLOAT_EQ(frame->w, 160) << "a frame takes its box's shape";
  EXPECT_FLOAT_EQ(frame->h, 50);

  EXPECT_EQ(cache.get("no_such", 10, 10), nullptr);
  // Another size of the same missing name is still no second report.
  EXPECT_EQ(cache.get("no_such", 20, 10), nullptr);
  EXPECT_EQ(reports_, std::vector<std::string>{"no picture for sprite 'no_such'"});
}

TEST_F(PictureCacheTest, PastTheBudgetThePicturesUnusedLongestGo) {
  TextureBudget budget(std::size_t{40} << 20);
  PictureCache cache(renderer_.get(), std::make_shared<SpriteBook>(book()), budget);
  // A 1600 x 1600 frame is about 10 MB: the budget holds three, and four are drawn on as many frames.
  for (int i = 0; i < 4; ++i) {
    budget.begin_frame();
    // Each width differs by a pixel, so every request needs a texture of its own instead of
    // finding the last one.
    ASSERT_NE(cache.get("frame", 1600 + static_cast<float>(i), 1600), nullptr);
  }
  EXPECT_LE(cache.bytes(), budget.limit());
  EXPECT_GE(cache.bytes(), 3 * std::size_t{1600 * 1600 * 4});
  // Everything drawn in one frame stays, budget or not.
  budget.begin_frame();
  // Five pictures take at least 57.8 million bytes against a limit of 41943040, so the cache has
  // to exceed its budget within this frame.
  for (int i = 0; i < 5; ++i) ASSERT_NE(cache.get("frame", 1700 + static_cast<float>(i), 1700), nullptr);
  EXPECT_GE(cache.bytes(), 5 * std::size_t{1700 * 1700 * 4});
  EXPECT_EQ(budget.bytes(), cache.bytes());
}

// Texts count against the pictures' budget: whichever was drawn longest ago goes first.
TEST_F(PictureCacheTest, TextsAndPicturesShareOneBudget) {
  // The limit is 12582912 bytes. The first picture takes 10240000 of them, which leaves ample room
  // for two short texts.
  TextureBudget budget(std::size_t{12} << 20);
  PictureCache pictures(renderer_.get(), std::make_shared<SpriteBook>(book()), budget);
  FontSet fonts(default_font_path());
  TextCache texts(renderer_.get(), fonts, budget);
  budget.begin_frame();
  ASSERT_NE(texts.get({"drawn first", 24, 0xFFFFFF, Align::left, 0, 0}), nullptr);
  budget.begin_frame();
  ASSERT_NE(pictures.get("frame", 1600, 1600), nullptr);  // about 10 MB
  ASSERT_NE(texts.get({"drawn since", 24, 0xFFFFFF, Align::left, 0, 0}), nullptr);
  EXPECT_EQ(texts.size(), 2U) << "within the budget, all stay";
  budget.begin_frame();
  // Drawing this text again marks it as used in the third frame, which protects it when the next
  // picture needs room.
  ASSERT_NE(texts.get({"drawn since", 24, 0xFFFFFF, Align::left, 0, 0}), nullptr);
  // Both pictures together would need 14240000 bytes. Dropping the small first text does not free
  // enough, so the large picture has to go as well.
  ASSERT_NE(pictures.get("frame", 1000, 1000), nullptr);  // 4 MB more: the oldest go
  EXPECT_EQ(texts.size(), 1U) << "the text drawn first went first";
  EXPECT_EQ(pictures.bytes(), std::size_t{1000 * 1000 * 4}) << "then the picture drawn before this frame";
  EXPECT_LE(budget.bytes(), budget.limit());
}

}  // namespace
}  // namespace wq::engine::sdl
