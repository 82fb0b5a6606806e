#pragma once

#include <SDL_ttf.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/sdl/font_set.h"

namespace wq::engine::sdl {

struct WrappedLines {
  std::vector<std::string> lines;
  // A word wider than the width had to be split between characters.
  bool split_word = false;
};

// The lines a text is drawn in at a width: its own '\n' are kept as they
// stand, a line breaks at the last space that lets it fit and that space is
// dropped (so a space at a break never makes a line of its own), and a word
// wider than the width is split between characters. Width 0: only '\n'.
WrappedLines wrap_lines(TTF_Font* font, std::string_view text, int width);

// The height of that many lines in the font.
int lines_height(TTF_Font* font, std::size_t lines);

// A text laid out to fit a box.
struct FittedText {
  int font_size = 0;
  std::vector<std::string> lines;
  int w = 0;
  int h = 0;
  // Still larger than the box at the smallest size: drawn clipped to it.
  bool overflows = false;
};

// The smallest share of its size a text is shrunk to before it is clipped.
inline constexpr float kSmallestFit = 0.6F;

// At the largest size from `font_size` down to kSmallestFit of it whose
// lines, wrapped to `width`, are no taller than `height` (0: any height) and
// split no word; at that floor when none is. Lines empty when the font
// cannot be opened.
FittedText fit_text(FontSet& fonts, std::string_view text, int font_size, int width, int height);

}  // namespace wq::engine::sdl
