/*
 * Picks the colours for a box standing in for a missing picture and breaks the sprite's name into
 * lines measured with the font.
 */
#include "engine/sdl/placeholder.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace wq::engine::sdl {
namespace {

double linear(std::uint8_t v) {
  const double s = v / 255.0;
  return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

double luminance(Color c) { return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b); }

int width_of(TTF_Font* font, const std::string& text) {
  // A null font or a failed measurement counts as zero wide, so the label then stays on one line.
  int w = 0;
  int h = 0;
  if (font == nullptr || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

}  // namespace

double contrast_ratio(Color a, Color b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

PlaceholderLook placeholder_look(std::optional<Color> caption) {
  // Black on the dark fill gives about 2.8, so the light look is taken; white gives about 7.5 and
  // keeps the dark one.
  if (caption && contrast_ratio(*caption, kDarkPlaceholder.fill) < 4.5) return kLightPlaceholder;
  return kDarkPlaceholder;
}

std::string placeholder_label(std::string_view name, TTF_Font* font, int width) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '_' || name[i] == ' ') {
      // The separator stays with the part before it: "iron_sword" gives "iron_" and "sword".
      parts.emplace_back(name.substr(start, i + 1 - start));
      start = i + 1;
    }
  }
  if (start < name.size()) parts.emplace_back(name.substr(start));
  std::string out;
  std::string line;
  for (const std::string& part : parts) {
    // An empty line takes a part of any width, so no blank line comes before one that is too wide.
    if (!line.empty() && width_of(font, line + part) > width) {
      out += line + "\n";
      line.clear();
    }
    line += part;
  }
  return out + line;
}

}  // namespace wq::engine::sdl
