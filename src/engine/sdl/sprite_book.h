#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdl/sprite_recipes.h"

namespace wq::engine::sdl {

// Where a sprite's picture comes from: a painted PNG file, or an SVG document (a file's, or one
// composed from parts by the recipe tables).
struct SpriteSource {
  std::string png_path;
  std::string svg;
};

// The assets folder by sprite name: "NAME.svg" or "NAME.png" anywhere below it (a PNG wins over an
// SVG of the same name), or a recipe of the "*.sprites" tables. The folder is read on first use and
// kept; a picture asked for and missing is reported once.
class SpriteBook {
 public:
  using Report = std::function<void(const std::string&)>;
  // Without a report the messages go to stderr.
  explicit SpriteBook(std::string assets_dir, Report report = {});

  // Null for a name with no picture (reported once) or a recipe that cannot be made (reported once).
  std::optional<SpriteSource> source(std::string_view name);
  bool has(std::string_view name);
  // Every sprite the folder and its tables offer, in name order.
  std::vector<std::string> names();
  // Problems found reading the folder: names given twice, bad table lines.
  const std::vector<std::string>& problems();
  // Says a message about a name once, however often it is said.
  void report_once(const std::string& name, const std::string& message);

 private:
  void index();
  std::optional<std::string> part_svg(const Layer& layer, int depth, std::string* error);
  std::optional<std::string> make(std::string_view name, int depth, std::string* error);

  std::string assets_dir_;
  Report report_;
  bool indexed_ = false;
  std::map<std::string, std::string, std::less<>> svg_files_;
  std::map<std::string, std::string, std::less<>> png_files_;
  RecipeTable recipes_;
  std::vector<std::string> problems_;
  std::set<std::string, std::less<>> reported_;
};

}  // namespace wq::engine::sdl
