/*
 * Tests the text side of sprites, with strings in and strings out and no renderer or files. Recipe
 * and colour lines are parsed into a RecipeTable, whose schemes then recolour SVG text; compose
 * joins several parts into one document, and fit_frame rewrites a frame for its box. The parsers
 * return an error text, so an empty optional means success there, while for recolour and compose
 * it means failure and the reason is in the error argument.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/sdl/sprite_recipes.h"

namespace wq::engine::sdl {
namespace {

TEST(SpriteRecipes, ReadsLayersWithSchemesPlacesAndScales) {
  RecipeTable t;
  EXPECT_EQ(parse_sprites("# comment\n"
                          "item_00  cell  tpl_sword:iron   # the first sword\n"
                          "page_1 town hero@640,700 sister:red@800,690,-0.8\n",
                          t),
            std::nullopt);
  ASSERT_EQ(t.sprites.size(), 2U);
  const auto& item = t.sprites.at("item_00");
  ASSERT_EQ(item.size(), 2U);
  EXPECT_EQ(item[1].part, "tpl_sword");
  EXPECT_EQ(item[1].scheme, "iron");
  // Without an @ the layer counts as not placed, which compose treats differently from a layer
  // placed at some point.
  EXPECT_FALSE(item[1].placed);
  const auto& page = t.sprites.at("page_1");
  ASSERT_EQ(page.size(), 3U);
  EXPECT_TRUE(page[1].placed);
  EXPECT_EQ(page[1].x, 640);
  // The scale may be left out, as in hero@640,700, and is then 1.
  EXPECT_EQ(page[1].scale, 1);
  EXPECT_EQ(page[2].scheme, "red");
  EXPECT_FLOAT_EQ(page[2].scale, -0.8F);
}

TEST(SpriteRecipes, NamesTheFirstBadLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"a b\nlonely\n", "line 2: 'lonely' has no parts"},
      {"a b@1\n", "line 1: 'b@1' is not PART[:SCHEME][@X,Y[,SCALE]]"},
      {"a b@1,2,3,4\n", "line 1: 'b@1,2,3,4' is not PART[:SCHEME][@X,Y[,SCALE]]"},
      {"a b@x,2\n", "line 1: 'b@x,2' is not PART[:SCHEME][@X,Y[,SCALE]]"},
      {"a b:\n", "line 1: 'b:' is not PART[:SCHEME][@X,Y[,SCALE]]"},
      {"a b\nc d\na e\n", "line 3: 'a' is made twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Each case gets a new table, because the texts reuse the name 'a' and a leftover entry could
    // pass for a duplicate.
    RecipeTable t;
    EXPECT_EQ(parse_sprites(c.text, t), std::string(c.error));
  }
  struct ColourCase {
    const char* text;
    const char* error;
  };
  // A colour needs # and exactly six hex digits, so five digits or a 'g' fail, on the roles line
  // as well. In the second case the space splits the pair, so 'metal' alone is reported.
  for (const ColourCase& c :
       {ColourCase{"roles metal=#12345\n", "line 1: 'metal=#12345' is not ROLE=#rrggbb"},
        ColourCase{"iron metal #111111\n", "line 1: 'metal' is not ROLE=#rrggbb"},
        ColourCase{"iron metal=#11111g\n", "line 1: 'metal=#11111g' is not ROLE=#rrggbb"},
        ColourCase{"a x=#000000\na x=#111111\n", "line 2: scheme 'a' given twice"}}) {
    RecipeTable t;
    EXPECT_EQ(parse_colours(c.text, t), std::string(c.error)) << c.text;
  }
}

TEST(SpriteRecipes, RecoloursEachRoleOnceWhateverItsCase) {
  RecipeTable t;
  // The key colours are in upper case here and mixed in the SVG below, so matching has to ignore
  // case.
  ASSERT_EQ(parse_colours("roles metal=#B0B8C0 trim=#d4a640\n"
                          // trim becomes metal's key colour: it must stay so, not turn into #111111 too
                          "swap metal=#111111 trim=#b0b8c0\n"
                          "odd gem=#222222\n",
                          t),
            std::nullopt);
  const std::string svg =
      R"x(<svg><rect fill="#b0b8c0"/><rect fill="#D4A640" stroke="#b0b8c0"/><rect fill="#abcdef"/></svg>)x";
  std::string error;
  // The first fill goes from #b0b8c0 to #111111, and #D4A640 becomes #b0b8c0 and stays so.
  // Replacing role by role over the whole text could change it a second time. #abcdef belongs to
  // no role and is left alone.
  EXPECT_EQ(
      recolour(svg, t, "swap", &error),
      R"x(<svg><rect fill="#111111"/><rect fill="#b0b8c0" stroke="#111111"/><rect fill="#abcdef"/></svg>)x");
  // No scheme name means no recolouring, and the text comes back unchanged.
  EXPECT_EQ(recolour(svg, t, "", &error), svg);
  EXPECT_EQ(recolour(svg, t, "gold", &error), std::nullopt);
  EXPECT_EQ(error, "no colour scheme 'gold'");
  // The table was parsed without complaint although gem is no role: that is found out only when
  // the scheme is used.
  EXPECT_EQ(recolour(svg, t, "odd", &error), std::nullopt);
  EXPECT_EQ(error, "scheme 'odd' names no role 'gem'");
}

TEST(SpriteRecipes, ComposesPartsIntoTheFirstPartsFrame) {
  const std::string town = R"x(<?xml version="1.0"?><svg viewBox="0 0 1280 720"><rect id="sky"/></svg>)x";
  // The viewBox puts the origin at the middle of the bottom edge, so a placed hero stands on the
  // point given.
  const std::string hero = R"x(<svg viewBox="-100 -400 200 400"><path id="hero"/></svg>)x";
  Layer ground{"town", ""};
  Layer left{"hero", "", true, 300, 700, 1};
  // A negative scale mirrors from left to right only: -0.5 becomes scale(-0.5 0.5), which keeps
  // the figure upright.
  Layer mirrored{"hero", "", true, 900.5F, 690, -0.5F};
  std::string error;
  // The result keeps the first part's svg tag, without the XML declaration. Later parts lose their
  // own svg tags, and each placed one is wrapped in a group.
  EXPECT_EQ(compose({{town, ground}, {hero, left}, {hero, mirrored}}, &error),
            R"x(<svg viewBox="0 0 1280 720"><rect id="sky"/>)x"
            R"x(<g transform="translate(300 700) scale(1 1)"><path id="hero"/></g>)x"
            R"x(<g transform="translate(900.5 690) scale(-0.5 0.5)"><path id="hero"/></g></svg>)x");
  EXPECT_EQ(compose({{town, ground}, {"<g/>", left}}, &error), std::nullopt);
  EXPECT_EQ(error, "part 'hero' is no SVG document");
  const std::string veil = R"x(<svg data-frame="yes"><rect width="{W}"/></svg>)x";
  // Order decides: a frame cannot lie on an ordinary picture, but it can be the ground for one.
  EXPECT_EQ(compose({{town, ground}, {veil, Layer{"veil", ""}}}, &error), std::nullopt);
  EXPECT_EQ(error, "frame 'veil' on a picture that is no frame");
  EXPECT_NE(compose({{veil, Layer{"veil", ""}}, {hero, left}}, &error), std::nullopt)
      << "a frame holds pictures";
}

TEST(SpriteRecipes, AFrameTakesItsBoxsShapeAndOtherPicturesKeepTheirOwn) {
  const std::string frame =
      R"x(<svg xmlns="http://www.w3.org/2000/svg" data-frame="yes" width="10" height="10" viewBox="0 0 10 10"><rect width="100%"/></svg>)x";
  // The first pair of numbers becomes the viewBox and the second the pixel size, here 1.5 times as
  // large. The data-frame mark is gone from the result.
  EXPECT_EQ(
      fit_frame(frame, 160, 50, 240, 75),
      R"x(<svg xmlns="http://www.w3.org/2000/svg" width="240" height="75" viewBox="0 0 160 50"><rect width="100%"/></svg>)x");
  const std::string inset =
      R"x(<svg data-frame="yes"><rect x="3" width="{W-6}" height="{H+2.5}"/><text>{W}{X}{Wide}</text></svg>)x";
  // With W = 160 and H = 50, {W-6} gives 154 and {H+2.5} gives 52.5. Braces around other names,
  // such as {X} and {Wide}, stay as they are. The root tag gains the size and viewBox it did not
  // have.
  EXPECT_EQ(fit_frame(inset, 160, 50, 160, 50),
            R"x(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="50" viewBox="0 0 160 50">)x"
            R"x(<rect x="3" width="154" height="52.5"/><text>160{X}{Wide}</text></svg>)x");
  // The attribute sits on an inner element and says no, so this is not a frame and must come back
  // untouched.
  const std::string plain = R"x(<svg viewBox="0 0 100 100"><rect data-frame="no"/></svg>)x";
  EXPECT_EQ(fit_frame(plain, 160, 50, 160, 50), plain);
}

}  // namespace
}  // namespace wq::engine::sdl
