/*
 * Parses the recipe and colour tables and does the text surgery that makes one SVG out of several.
 * parse_sprites() and parse_colours() fill a shared RecipeTable; recolour() then swaps a part's
 * key colours for those of a scheme, and compose() stacks the parts into one document. fit_frame()
 * works on a finished document and rewrites it for a given box size if its root tag is marked as a
 * frame. The SVG is handled as plain text by searching for tags, not by an XML parser.
 */
#include "engine/sdl/sprite_recipes.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <sstream>

namespace wq::engine::sdl {
namespace {

using Words = std::vector<std::string>;

// A line's words without its comment.
Words words_of(const std::string& line) {
  Words words;
  std::istringstream in(line);
  for (std::string w; in >> w;) {
    // Only a word that begins with '#' opens a comment, so the colour in "body=#aa0000" survives.
    if (w.starts_with('#')) break;
    words.push_back(w);
  }
  return words;
}

bool is_colour(std::string_view s) {
  if (s.size() != 7 || s[0] != '#') return false;
  for (char c : s.substr(1)) {
    if (std::isxdigit(static_cast<unsigned char>(c)) == 0) return false;
  }
  return true;
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::optional<float> number(std::string_view s) {
  float v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must be a number: "12px" and an empty string are refused. from_chars takes no
  // leading '+' either, so "+3" fails too.
  if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// For "hat:red@10,-4,0.5" the part is "hat", the scheme "red", x 10, y -4 and the scale 0.5.
// Without '@' the layer stays unplaced, and compose() adds it with no transform.
std::optional<Layer> parse_layer(std::string_view word) {
  Layer layer;
  const auto at = word.find('@');
  std::string_view head = word.substr(0, at);
  if (at != std::string_view::npos) {
    std::vector<float> values;
    std::string_view rest = word.substr(at + 1);
    for (;;) {
      const auto comma = rest.find(',');
      // After the last comma, substr takes all that is left. A trailing comma, as in "@1,2,",
      // leaves an empty piece, which number() refuses.
      const auto v = number(rest.substr(0, comma));
      if (!v) return std::nullopt;
      values.push_back(*v);
      if (comma == std::string_view::npos) break;
      rest = rest.substr(comma + 1);
    }
    if (values.size() < 2 || values.size() > 3) return std::nullopt;
    layer.placed = true;
    layer.x = values[0];
    layer.y = values[1];
    if (values.size() == 3) layer.scale = values[2];
  }
  const auto colon = head.find(':');
  layer.part = std::string(head.substr(0, colon));
  if (colon != std::string_view::npos) layer.scheme = std::string(head.substr(colon + 1));
  if (layer.part.empty() || (colon != std::string_view::npos && layer.scheme.empty())) return std::nullopt;
  return layer;
}

// Reads ROLE=#rrggbb words into the map.
std::optional<std::string> colour_pairs(const Words& words, std::map<std::string, std::string>& into) {
  // Word 0 is the scheme's name or "roles", so the pairs start at 1.
  for (std::size_t i = 1; i < words.size(); ++i) {
    const auto eq = words[i].find('=');
    if (eq == std::string::npos || eq == 0 || !is_colour(std::string_view(words[i]).substr(eq + 1))) {
      return "'" + words[i] + "' is not ROLE=#rrggbb";
    }
    // Lower case here matches the lower-cased lookup in recolour(). A role given twice on a line
    // keeps its last colour.
    into[words[i].substr(0, eq)] = lower(words[i].substr(eq + 1));
  }
  return std::nullopt;
}

template <class ParseLine>
std::optional<std::string> parse_lines(std::string_view text, ParseLine parse_line) {
  std::optional<std::string> first_error;
  std::istringstream in{std::string(text)};
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    const Words words = words_of(line);
    if (words.empty()) continue;
    // A bad line does not stop the parsing: the good lines after it still count, and only the
    // first error is returned.
    if (auto error = parse_line(words); error && !first_error) {
      first_error = fmt::format("line {}: {}", number, *error);
    }
  }
  return first_error;
}

// The <svg ...> opening tag's extent and the start of the closing tag.
struct SvgFrame {
  std::size_t open_begin;
  std::size_t open_end;  // one past '>'
  std::size_t close_begin;
};

std::optional<SvgFrame> frame_of(std::string_view svg) {
  const auto open = svg.find("<svg");
  if (open == std::string_view::npos) return std::nullopt;
  const auto open_end = svg.find('>', open);
  // The last closing tag is taken, so an <svg> nested inside stays part of the body.
  const auto close = svg.rfind("</svg>");
  if (open_end == std::string_view::npos || close == std::string_view::npos || close < open_end) {
    return std::nullopt;
  }
  return SvgFrame{open, open_end + 1, close};
}

}  // namespace

std::optional<std::string> parse_sprites(std::string_view text, RecipeTable& into) {
  return parse_lines(text, [&into](const Words& words) -> std::optional<std::string> {
    if (words.size() < 2) return "'" + words[0] + "' has no parts";
    std::vector<Layer> layers;
    for (std::size_t i = 1; i < words.size(); ++i) {
      auto layer = parse_layer(words[i]);
      if (!layer) return "'" + words[i] + "' is not PART[:SCHEME][@X,Y[,SCALE]]";
      layers.push_back(std::move(*layer));
    }
    // emplace leaves an existing entry alone, so the first recipe of a name stays and the later
    // one is reported.
    if (!into.sprites.emplace(words[0], std::move(layers)).second) return "'" + words[0] + "' is made twice";
    return std::nullopt;
  });
}

std::optional<std::string> parse_colours(std::string_view text, RecipeTable& into) {
  return parse_lines(text, [&into](const Words& words) -> std::optional<std::string> {
    std::map<std::string, std::string> pairs;
    if (auto error = colour_pairs(words, pairs)) return error;
    if (words[0] == "roles") {
      // Several "roles" lines add up, and a later one overrides the same role; a scheme, in
      // contrast, may be given only once.
      for (auto& [role, colour] : pairs) into.roles[role] = colour;
      return std::nullopt;
    }
    if (!into.schemes.emplace(words[0], std::move(pairs)).second)
      return "scheme '" + words[0] + "' given twice";
    return std::nullopt;
  });
}

std::optional<std::string> recolour(std::string_view svg, const RecipeTable& table, std::string_view scheme,
                                    std::string* error) {
  if (scheme.empty()) return std::string(svg);
  const auto found = table.schemes.find(scheme);
  if (found == table.schemes.end()) {
    if (error != nullptr) *error = "no colour scheme '" + std::string(scheme) + "'";
    return std::nullopt;
  }
  std::map<std::string, std::string, std::less<>> swaps;  // key colour -> new colour
  for (const auto& [role, colour] : found->second) {
    const auto key = table.roles.find(role);
    if (key == table.roles.end()) {
      if (error != nullptr) *error = "scheme '" + std::string(scheme) + "' names no role '" + role + "'";
      return std::nullopt;
    }
    // When two roles share a key colour, the later one in the order of the scheme's map decides.
    swaps[key->second] = colour;
  }
  // One pass, so a new colour that happens to be another role's key stays as it is.
  std::string out;
  out.reserve(svg.size());
  for (std::size_t i = 0; i < svg.size();) {
    // Only the full seven-character form can match, in either case of letters; a short colour such
    // as "#f00" is copied as it is.
    if (svg[i] == '#' && i + 7 <= svg.size()) {
      const auto swap = swaps.find(lower(svg.substr(i, 7)));
      if (swap != swaps.end()) {
        out += swap->second;
        i += 7;
        continue;
      }
    }
    out += svg[i++];
  }
  return out;
}

std::optional<std::string> compose(const std::vector<std::pair<std::string, Layer>>& parts,
                                   std::string* error) {
  if (parts.empty()) return std::nullopt;
  std::string out;
  bool first_is_frame = false;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const auto& [svg, layer] = parts[i];
    const auto frame = frame_of(svg);
    if (!frame) {
      if (error != nullptr) *error = "part '" + layer.part + "' is no SVG document";
      return std::nullopt;
    }
    const bool is_frame = std::string_view(svg)
                              .substr(frame->open_begin, frame->open_end - frame->open_begin)
                              .find("data-frame") != std::string_view::npos;
    if (i == 0) {
      // The first part's opening tag becomes the whole document's, with its size, view box and any
      // "data-frame" mark, which fit_frame() looks for later. The other parts give only their
      // bodies, so they are drawn in the first one's coordinates, each over those before it.
      out.append(svg, frame->open_begin, frame->open_end - frame->open_begin);
      first_is_frame = is_frame;
    } else if (is_frame && !first_is_frame) {
      // Its sizes are the box's, and a picture of its own shape has no box to give it.
      if (error != nullptr) *error = "frame '" + layer.part + "' on a picture that is no frame";
      return std::nullopt;
    }
    const std::string_view body =
        std::string_view(svg).substr(frame->open_end, frame->close_begin - frame->open_end);
    if (layer.placed) {
      // A negative scale mirrors left to right only: -0.5 gives scale(-0.5 0.5). The part is
      // flipped about its own x = 0 and then moved to x, y.
      const float s = layer.scale;
      out +=
          fmt::format("<g transform=\"translate({} {}) scale({} {})\">", layer.x, layer.y, s, s < 0 ? -s : s);
      out += body;
      out += "</g>";
    } else {
      out += body;
    }
  }
  out += "</svg>";
  return out;
}

std::string fit_frame(std::string_view svg, float w, float h, int w_px, int h_px) {
  const auto frame = frame_of(svg);
  if (!frame) return std::string(svg);
  const std::string_view root = svg.substr(frame->open_begin, frame->open_end - frame->open_begin);
  if (root.find("data-frame") == std::string_view::npos) return std::string(svg);
  std::string out(svg.substr(0, frame->open_begin));
  // The view box is in box units and the size in pixels: a box 200 wide at 400 pixels draws each
  // unit two pixels wide, so borders keep their thickness in units however large the box is.
  out += fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="0 0 {} {}">)",
                     w_px, h_px, w, h);
  // "{W-12}" and "{H+3}" stand for the box's width and height, plus or minus a number.
  const std::string_view body = svg.substr(frame->open_end);
  for (std::size_t i = 0; i < body.size();) {
    const auto close = body.find('}', i);
    // With w = 120, "{W-12}" becomes 108 and "{W}" becomes 120. A leading '+' is removed first
    // because number() would refuse it. Other braces, such as those of a style rule, fail one of
    // the tests and are copied character by character.
    if (body[i] == '{' && close != std::string_view::npos && i + 1 < close &&
        (body[i + 1] == 'W' || body[i + 1] == 'H')) {
      const float side = body[i + 1] == 'W' ? w : h;
      std::string_view by = body.substr(i + 2, close - i - 2);
      if (by.starts_with('+')) by.remove_prefix(1);
      const auto offset = number(by);
      if (close == i + 2 || offset) {
        out += fmt::format("{}", side + (offset ? *offset : 0));
        i = close + 1;
        continue;
      }
    }
    out += body[i++];
  }
  return out;
}

}  // namespace wq::engine::sdl
