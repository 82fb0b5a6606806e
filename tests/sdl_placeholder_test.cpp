/*
 * Checks that a placeholder's fill contrasts with both its own label and a caption over it, and
 * that its name wraps to a pixel width. The colour test works on plain values; the wrapping test
 * measures with a loaded font, so it needs an SDL context first.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/sdl/font_set.h"
#include "engine/sdl/placeholder.h"
#include "engine/sdl/sdl_context.h"

namespace wq::engine::sdl {
namespace {

TEST(SdlPlaceholder, TheBoxTurnsLightUnderADarkCaptionAndEverythingReads) {
  struct Case {
    const char* what;
    std::optional<Color> caption;
    PlaceholderLook expect;
  };
  const Case cases[] = {
      {"no caption", std::nullopt, kDarkPlaceholder},
      {"white caption", Color{255, 255, 255, 255}, kDarkPlaceholder},
      {"the cards' grey caption", Color{45, 45, 45, 255}, kLightPlaceholder},
      {"black caption", Color{0, 0, 0, 255}, kLightPlaceholder},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PlaceholderLook look = placeholder_look(c.caption);
    EXPECT_EQ(look.fill, c.expect.fill);
    // 4.5 is the WCAG AA minimum contrast for normal-size text.
    EXPECT_GE(contrast_ratio(look.label, look.fill), 4.5);
    if (c.caption) {
      EXPECT_GE(contrast_ratio(*c.caption, look.fill), 4.5);
    }
  }
  // Pins the formula at its extreme: (1 + 0.05) / (0 + 0.05) = 21.
  EXPECT_NEAR(contrast_ratio({0, 0, 0, 255}, {255, 255, 255, 255}), 21, 1e-9);
}

TEST(SdlPlaceholder, NamesBreakAfterTheirUnderscores) {
  SdlContext sdl(0);
  ASSERT_TRUE(sdl.ok()) << sdl.error();
  FontSet fonts(default_font_path());
  TTF_Font* font = fonts.at_size(12);
  ASSERT_NE(font, nullptr);
  struct Case {
    const char* name;
    int width;
    const char* label;
  };
  // Breaks come only where needed: at 60 "empty_6" stays whole, at 20 it splits too. A space also
  // allows a break and stays on its line; a piece with no break point overflows.
  for (const Case& c :
       {Case{"equip_empty_6", 400, "equip_empty_6"}, Case{"equip_empty_6", 60, "equip_\nempty_6"},
        Case{"equip_empty_6", 20, "equip_\nempty_\n6"}, Case{"bag_empty", 50, "bag_\nempty"},
        Case{"card button", 40, "card \nbutton"}, Case{"unbroken", 5, "unbroken"}}) {
    EXPECT_EQ(placeholder_label(c.name, font, c.width), c.label) << c.name << " in " << c.width;
  }
}

}  // namespace
}  // namespace wq::engine::sdl
