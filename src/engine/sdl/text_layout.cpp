/*
 * Breaks a text into lines for a width and picks the font size at which those lines fit a box.
 * fit_text tries sizes downwards, and wrap_lines cuts the text at each newline and passes the
 * pieces to wrap_paragraph, which fills lines word by word. split_characters then cuts whatever is
 * still too wide and sets split_word, which sends fit_text on to a smaller size.
 */
#include "engine/sdl/text_layout.h"

#include <algorithm>
#include <cmath>

namespace wq::engine::sdl {
namespace {

int width_of(TTF_Font* font, const std::string& text) {
  int w = 0;
  int h = 0;
  if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

// UTF-8 continuation bytes have the form 10xxxxxx, so a cut before any other byte never splits a
// character.
bool starts_character(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

bool blank(const std::string& line) { return line.find_first_not_of(' ') == std::string::npos; }

// Moves the longest fronts that fit off an overlong line, at least one
// character each, and leaves the rest in it.
void split_characters(TTF_Font* font, int width, std::string& line, WrappedLines& out) {
  // With characters 10 wide and a width of 35, "abcdefgh" gives off "abc" and "def" and keeps
  // "gh".
  while (width_of(font, line) > width) {
    std::size_t cut = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
      if (!starts_character(line[i])) continue;
      // The first cut is taken unmeasured, so each round removes at least one character and the
      // loop ends.
      if (cut != 0 && width_of(font, line.substr(0, i)) > width) break;
      cut = i;
    }
    if (cut == 0) return;  // a single character wider than the width
    out.lines.push_back(line.substr(0, cut));
    line.erase(0, cut);
    out.split_word = true;
  }
}

void wrap_paragraph(TTF_Font* font, std::string_view paragraph, int width, WrappedLines& out) {
  std::string line;
  std::size_t start = 0;
  for (bool first = true;; first = false) {
    const std::size_t space = paragraph.find(' ', start);
    const std::string_view word =
        paragraph.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start);
    // The first word is told by the flag, not by an empty line: a leading space makes an empty
    // first word, and the next word must still get its space.
    std::string candidate = first ? std::string(word) : line + ' ' + std::string(word);
    // A line of the text's own leading spaces takes its first word whatever its width.
    if (first || blank(line) || width_of(font, candidate) <= width) {
      line = std::move(candidate);
    } else if (!word.empty()) {
      out.lines.push_back(std::move(line));
      line = std::string(word);
    }
    // An empty word here is a space that did not fit: it goes at the break.
    split_characters(font, width, line, out);
    // The last line is still open here and is pushed after the loop, so an empty paragraph gives
    // one empty line.
    if (space == std::string_view::npos) break;
    start = space + 1;
  }
  out.lines.push_back(std::move(line));
}

}  // namespace

WrappedLines wrap_lines(TTF_Font* font, std::string_view text, int width) {
  WrappedLines out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t newline = text.find('\n', start);
    const std::string_view paragraph =
        text.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start);
    if (width > 0) {
      wrap_paragraph(font, paragraph, width, out);
    } else {
      out.lines.emplace_back(paragraph);
    }
    if (newline == std::string_view::npos) break;
    start = newline + 1;
  }
  return out;
}

int lines_height(TTF_Font* font, std::size_t lines) {
  if (lines == 0) return 0;
  // The last line counts its full height, not the skip: three lines at skip 20 and height 24 take
  // 64.
  return TTF_FontLineSkip(font) * static_cast<int>(lines - 1) + TTF_FontHeight(font);
}

FittedText fit_text(FontSet& fonts, std::string_view text, int font_size, int width, int height) {
  // Rounded up, so size 24 stops at 15 (14.4), and never below 1.
  const int smallest = std::max(1, static_cast<int>(std::ceil(static_cast<float>(font_size) * kSmallestFit)));
  FittedText out;
  bool split_word = false;
  for (int size = font_size; size >= smallest; --size) {
    TTF_Font* font = fonts.at_size(size);
    if (font == nullptr) return {};
    WrappedLines wrapped = wrap_lines(font, text, width);
    out.font_size = size;
    out.lines = std::move(wrapped.lines);
    out.h = lines_height(font, out.lines.size());
    split_word = wrapped.split_word;
    // When no size passes, the loop runs out and the result of the smallest one stays in place.
    if ((height <= 0 || out.h <= height) && !split_word) break;
  }
  TTF_Font* font = fonts.at_size(out.font_size);
  out.w = 0;
  for (const auto& line : out.lines) out.w = std::max(out.w, width_of(font, line));
  // A split word alone is no overflow; a single character wider than the box is.
  out.overflows = (height > 0 && out.h > height) || (width > 0 && out.w > width);
  return out;
}

}  // namespace wq::engine::sdl
