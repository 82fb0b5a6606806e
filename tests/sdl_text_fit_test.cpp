/*
 * Checks that texts are wrapped and shrunk to fit their boxes, first on bare strings and then in
 * whole scenes. The first fixture calls wrap_lines and fit_text with a real font and compares
 * their results with measured widths and heights. The second builds item cards, message cards and
 * played screens in four languages and asks a SceneRenderer where it would lay out each text.
 * Nothing compares pixels: the checks rest on the bounds and the clipped flag that text_bounds
 * returns.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art_screens.h"
#include "engine/scene.h"
#include "engine/sdl/font_set.h"
#include "engine/sdl/handles.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/sdl/sdl_context.h"
#include "engine/sdl/text_layout.h"
#include "engine/view.h"
#include "inventory/card_layout.h"
#include "items/catalogue.h"
#include "scenes/inventory_layout.h"

namespace wq::engine::sdl {
namespace {

constexpr const char* kLanguages[] = {"rus", "eng", "portu", "spa"};

// Measuring with the font itself lets the tests set limits in terms of letters, so they do not
// depend on one font's pixel widths.
int width_of(TTF_Font* font, const std::string& text) {
  int w = 0;
  int h = 0;
  TTF_SizeUTF8(font, text.c_str(), &w, &h);
  return w;
}

class SdlTextLayout : public ::testing::Test {
 protected:
  // Declared before the fonts, so SDL is up before they are made and is shut down after they are
  // gone. There is no SetUp here, so each test checks ok() itself.
  SdlContext context_{0};
  FontSet fonts_{default_font_path()};
  TTF_Font* font() { return fonts_.at_size(20); }
};

TEST_F(SdlTextLayout, BreaksAtSpacesAndKeepsTheTextsOwnLines) {
  ASSERT_TRUE(context_.ok()) << context_.error();
  ASSERT_NE(font(), nullptr);
  // Room for exactly "aaa bbb": the space after it, or the next word, does not fit.
  const int width = width_of(font(), "aaa bbb");
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"aaa bbb ccc", {"aaa bbb", "ccc"}},
      {"aaa bbb ", {"aaa bbb"}},  // the space at the wrap makes no empty line
      {"aaa bbb  ccc", {"aaa bbb", "ccc"}},
      {"aaa bbb \nccc", {"aaa bbb", "ccc"}},
      {"aaa\n\nbbb \n", {"aaa", "", "bbb ", ""}},  // own breaks and spaces that fit stay as they stand
      {" aaa", {" aaa"}},
      {"", {""}},
  };
  for (const Case& c : cases) {
    const WrappedLines wrapped = wrap_lines(font(), c.text, width);
    EXPECT_EQ(wrapped.lines, c.lines) << '"' << c.text << '"';
    // Every word is narrower than the line, so none may be broken up.
    EXPECT_FALSE(wrapped.split_word) << '"' << c.text << '"';
  }
  // A width of 0 means no limit, and the text stays on one line.
  EXPECT_EQ(wrap_lines(font(), "aaa bbb ccc", 0).lines, std::vector<std::string>{"aaa bbb ccc"});
}

TEST_F(SdlTextLayout, AWordWiderThanTheLineIsSplitBetweenCharacters) {
  ASSERT_TRUE(context_.ok()) << context_.error();
  // Each of these letters takes two bytes in UTF-8, so a split at an arbitrary byte could cut one
  // in half. Eight letters at three to a line need at least three lines.
  const int width = width_of(font(), "жжж");
  // The second text starts with a space, which must neither be lost nor end up alone on a line
  // before the long word.
  for (const char* text : {"жжжжжжжж", " жжжжжжжж"}) {
    const WrappedLines wrapped = wrap_lines(font(), text, width);
    EXPECT_TRUE(wrapped.split_word);
    std::string joined;
    for (const std::string& line : wrapped.lines) {
      EXPECT_FALSE(line.find_first_not_of(' ') == std::string::npos) << "a blank line in \"" << text << '"';
      EXPECT_LE(width_of(font(), line), width) << line;
      joined += line;
    }
    // Joining the lines must give back the exact bytes, leading space included.
    EXPECT_EQ(joined, text) << "no character lost or cut in two";
  }
}

TEST_F(SdlTextLayout, ShrinksToTheLargestSizeThatFitsAndNoFurtherThanTheFloor) {
  ASSERT_TRUE(context_.ok()) << context_.error();
  const std::string text = "one two three four five six seven eight nine ten";
  // A height of 0 sets no limit, so this yields the text's natural height at size 20, from which
  // the next box is derived.
  const FittedText free = fit_text(fonts_, text, 20, 200, 0);
  EXPECT_EQ(free.font_size, 20);
  EXPECT_FALSE(free.overflows);

  // A box one pixel shorter than the text at full size.
  const FittedText fitted = fit_text(fonts_, text, 20, 200, free.h - 1);
  EXPECT_LT(fitted.font_size, 20);
  EXPECT_LE(fitted.h, free.h - 1);
  EXPECT_LE(fitted.w, 200);
  EXPECT_FALSE(fitted.overflows);
  // Proves that the size found is the largest: one size up, laid out with no height limit, is
  // already taller than the box. The message is what a failure would mean.
  const FittedText one_larger = fit_text(fonts_, text, fitted.font_size + 1, 200, 0);
  EXPECT_GT(one_larger.h, free.h - 1) << "the next size up would have fitted";

  // Five pixels cannot hold the text at any allowed size, so shrinking stops at 12 and the
  // overflow is flagged.
  const FittedText floor = fit_text(fonts_, text, 20, 200, 5);
  EXPECT_EQ(floor.font_size, 12);
  EXPECT_TRUE(floor.overflows);
}

// Renders scenes offscreen, as the screenshots do, and asks where their texts are laid out.
class SdlTextFit : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(context_.ok()) << context_.error();
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_NE(surface_, nullptr);
    // The renderer draws into the surface's pixels, so the surface has to exist first and needs no
    // window.
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    ASSERT_NE(renderer_, nullptr);
    // The path is joined from adjacent string literals, so WQ_TEST_DIR has to be defined as a
    // quoted string.
    drawer_ = std::make_unique<SceneRenderer>(renderer_.get(), std::string(WQ_TEST_DIR "/../assets"));
  }

  // The text lies wholly inside its node's box, at no less than the smallest size.
  void expect_inside(const Scene& scene, const Node& node, const std::string& what) {
    const std::optional<DrawnText> drawn = drawer_->text_bounds(scene, node);
    // A text that was not laid out at all is a failure here. The assertion leaves only this
    // helper, and the calling test goes on to its next text.
    ASSERT_TRUE(drawn.has_value()) << what;
    const ViewRect box = view_rect(scene, node);
    const ViewRect& r = drawn->bounds;
    // Asked apart from the edges, since bounds inside the box alone would not show that part of
    // the text was cut off.
    EXPECT_FALSE(drawn->clipped) << what;
    EXPECT_GE(r.x, box.x) << what;
    EXPECT_GE(r.y, box.y) << what;
    EXPECT_LE(r.x + r.w, box.x + box.w) << what;
    EXPECT_LE(r.y + r.h, box.y + box.h) << what << ": " << r.h << " px tall in a box of " << box.h;
  }

  static const Node& child(const Node& parent, std::string_view name) {
    const Node* found = parent.find(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }

  // The order matters on destruction: the drawer goes first, then the renderer it uses, the
  // surface beneath that, and SDL last.
  SdlContext context_{0};
  SurfaceHandle surface_;
  RendererHandle renderer_;
  std::unique_ptr<SceneRenderer> drawer_;
  const inventory::Wiring wiring_ = scenes::inventory_sprites().pictures;
};

TEST_F(SdlTextFit, EveryItemCardsDescriptionLiesInsideItsBox) {
  const inventory::ItemCardLook& look = inventory::item_card_look();
  for (const char* lang : kLanguages) {
    for (const items::Item& item : items::all()) {
      // A new scene for every card keeps the cards from piling up in one overlay.
      Scene scene(2);
      inventory::CardFields fields;
      fields.item_number = item.number;
      // A missing translation becomes an empty text, and the card is still built and checked.
      fields.item_name = items::name(item, lang).value_or("");
      fields.item_descript = items::description(item, lang).value_or("");
      // The item's flags choose the row of the card, so the layout is tested as the bag would show
      // that item.
      const inventory::Card card =
          inventory::build_item_card(scene.overlay(), wiring_, fields, inventory::bag_card_row(item.flags));
      const Node& box = child(*card.panel, look.description_box);
      const std::string what = std::string(lang) + " " + std::string(item.id);
      // The description is a child of its own box while the name hangs directly on the panel,
      // hence the two different parents.
      expect_inside(scene, child(box, look.description), what + " description");
      expect_inside(scene, child(*card.panel, look.name), what + " name");
      // Measuring does not draw, so this also sends every card through the drawing code.
      drawer_->draw(scene);
    }
  }
}

TEST_F(SdlTextFit, EveryMessageCardLiesInsideItsBox) {
  const inventory::MessageCardLook& look = inventory::message_card_look();
  for (const char* lang : kLanguages) {
    // The loop casts plain numbers to Message, so it relies on the values running from 0 to
    // kMessageCount - 1 without gaps.
    for (int m = 0; m < inventory::kMessageCount; ++m) {
      Scene scene(2);
      // Unlike the item card, which is handed finished strings, this one is given the language.
      const inventory::Card card =
          inventory::build_message_card(scene.overlay(), wiring_, static_cast<inventory::Message>(m), lang);
      const std::string what = std::string(lang) + " message " + std::to_string(m);
      expect_inside(scene, child(*card.panel, look.body), what);
      expect_inside(scene, child(*card.panel, look.title), what + " title");
    }
  }
}

// Every screen the game is played to, in every language: no text in view needs cutting off at its box.
TEST_F(SdlTextFit, NoTextInViewOnAnyScreenIsCutOff) {
  int checked = 0;
  for (const char* lang : kLanguages) {
    for (const art_testing::ArtScreen& screen : art_testing::art_screens()) {
      // The scene is borrowed from played, so played has to live as long as the loop over its
      // nodes.
      art_testing::PlayedScreen played(screen, lang);
      const Scene& scene = played.scene();
      for (const Node* node : drawing_order(scene)) {
        // Nodes without text, with an empty one or out of view have nothing that could be seen cut
        // off.
        if (!node->text || node->text->text.empty() || !in_view(scene, *node)) continue;
        const ViewRect box = view_rect(scene, *node);
        // A box without width or height gives no area to hold a text against.
        if (box.w <= 0 || box.h <= 0) continue;
        const std::optional<DrawnText> drawn = drawer_->text_bounds(scene, *node);
        // Here a text with no layout is passed over, where expect_inside would fail.
        if (!drawn) continue;
        ++checked;
        // Looser than expect_inside: only the clipped flag is asked, and the sizes are printed to
        // help find the node.
        EXPECT_FALSE(drawn->clipped) << lang << " " << screen.name << ": " << node->path() << " \""
                                     << node->text->text << "\" " << drawn->bounds.w << "x" << drawn->bounds.h
                                     << " in " << box.w << "x" << box.h;
      }
    }
  }
  // With so many nodes skipped above, the test could pass without having looked at one text. This
  // rules that out.
  EXPECT_GT(checked, 0) << "no text was looked at";
}

}  // namespace
}  // namespace wq::engine::sdl
