#pragma once

#include <SDL_ttf.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace wq::engine::sdl {

// How a sprite with no picture is drawn: a box with its name, dark unless the node's own caption is
// dark, so that caption and name both read at 4.5 to 1 or better.
struct PlaceholderLook {
  Color fill;
  Color border;
  Color label;
};

inline constexpr PlaceholderLook kDarkPlaceholder{
    {78, 84, 102, 255}, {140, 148, 170, 255}, {230, 233, 240, 255}};
inline constexpr PlaceholderLook kLightPlaceholder{
    {214, 218, 228, 255}, {140, 148, 170, 255}, {42, 46, 58, 255}};

PlaceholderLook placeholder_look(std::optional<Color> caption);

// WCAG contrast of two opaque colours, 1 to 21.
double contrast_ratio(Color a, Color b);

// The name broken into lines after its underscores, as many parts to a line as fit the width; a part
// wider than the width keeps its own line.
std::string placeholder_label(std::string_view name, TTF_Font* font, int width);

}  // namespace wq::engine::sdl
