#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wq::engine::sdl {

// One drawing in a composed sprite: a part (an SVG file by name), recoloured by a scheme, placed at
// (x, y) in the first part's units at a scale; a negative scale mirrors it left to right.
struct Layer {
  std::string part;
  std::string scheme;
  bool placed = false;
  float x = 0;
  float y = 0;
  float scale = 1;
};

// Sprites made of parts instead of a file of their own, read from the assets' tables:
//   "*.sprites": NAME LAYER... where LAYER is PART[:SCHEME][@X,Y[,SCALE]]
//   "*.colours": "roles ROLE=#rrggbb..." names the colours parts are drawn in, then
//                SCHEME ROLE=#rrggbb... says what each role becomes.
// '#' starts a comment only at the start of a line or after a space.
struct RecipeTable {
  std::map<std::string, std::vector<Layer>, std::less<>> sprites;
  std::map<std::string, std::string, std::less<>> roles;
  std::map<std::string, std::map<std::string, std::string>, std::less<>> schemes;
};

// Each returns the first bad line's number and reason; the good lines are kept.
std::optional<std::string> parse_sprites(std::string_view text, RecipeTable& into);
std::optional<std::string> parse_colours(std::string_view text, RecipeTable& into);

// The part's SVG with each role's colour replaced as the scheme says; an error for an unknown
// scheme or role.
std::optional<std::string> recolour(std::string_view svg, const RecipeTable& table, std::string_view scheme,
                                    std::string* error);

// One document: the first part's <svg> element (its size and viewBox) holding every part's drawing,
// each moved to its place. Null when a part is no SVG document.
std::optional<std::string> compose(const std::vector<std::pair<std::string, Layer>>& parts,
                                   std::string* error);

// A frame is an SVG whose root carries data-frame: it has no shape of its own and is drawn at its
// box's shape, its parts placed in percent of the box or by "{W}" and "{H}" (the box's width and height,
// as "{W-12}" less 12). This gives it a root of that size, w x h layout units drawn on w_px x h_px
// pixels, and puts in the numbers. Any other SVG comes back as it is.
std::string fit_frame(std::string_view svg, float w, float h, int w_px, int h_px);

}  // namespace wq::engine::sdl
