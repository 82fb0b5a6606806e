/*
 * Turns a sprite name into a PNG path, the text of an SVG file, or an SVG composed from a recipe.
 * Lookups first go through index(), which walks the folder once and fills the file maps, the
 * recipe table and the problem list. For a recipe, make() and part_svg() call each other, one
 * depth step for each nested recipe, and pass failures up in an error string that source()
 * reports. SVG text is not kept: it is read again at each request.
 */
#include "engine/sdl/sprite_book.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace wq::engine::sdl {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

SpriteBook::SpriteBook(std::string assets_dir, Report report)
    : assets_dir_(std::move(assets_dir)), report_(std::move(report)) {
  if (!report_) report_ = [](const std::string& message) { std::cerr << "wq: " << message << "\n"; };
}

void SpriteBook::index() {
  if (indexed_) return;
  // Set before the walk, so a folder that is missing now is not looked for again, and a report
  // callback that queries the book does not start a second walk.
  indexed_ = true;
  std::error_code ec;
  if (assets_dir_.empty() || !fs::is_directory(assets_dir_, ec)) return;
  std::vector<fs::path> tables;
  for (auto it = fs::recursive_directory_iterator(assets_dir_, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const fs::path& path = it->path();
    const std::string ext = path.extension().string();
    const std::string stem = path.stem().string();
    if (ext == ".sprites" || ext == ".colours") {
      tables.push_back(path);
      continue;
    }
    // Each extension has a map of its own, so "a.svg" and "a.png" can both be held. Of two "a.svg"
    // in different subfolders, the one the walk met first stays and the other becomes a problem.
    auto* files = ext == ".svg" ? &svg_files_ : ext == ".png" ? &png_files_ : nullptr;
    if (files == nullptr) continue;
    const auto [at, added] = files->emplace(stem, path.string());
    if (!added)
      problems_.push_back(fmt::format("'{}{}' is both {} and {}", stem, ext, at->second, path.string()));
  }
  // A fixed order, so a name made twice is reported the same way on every machine.
  std::sort(tables.begin(), tables.end());
  for (const fs::path& path : tables) {
    const auto text = read_file(path.string());
    if (!text) {
      problems_.push_back("cannot read " + path.string());
      continue;
    }
    const auto error =
        path.extension() == ".sprites" ? parse_sprites(*text, recipes_) : parse_colours(*text, recipes_);
    if (error) problems_.push_back(path.string() + ": " + *error);
  }
  for (const auto& [name, layers] : recipes_.sprites) {
    // Only a warning: the recipe stays in the table, but source() and part_svg() look for files
    // first.
    if (svg_files_.contains(name) || png_files_.contains(name)) {
      problems_.push_back("'" + name + "' is both a file and a recipe");
    }
  }
  for (const std::string& problem : problems_) report_(problem);
}

std::optional<std::string> SpriteBook::part_svg(const Layer& layer, int depth, std::string* error) {
  std::optional<std::string> text;
  // Parts are looked up among SVG files and recipes only, so a name that exists just as a PNG
  // fails here.
  if (const auto file = svg_files_.find(layer.part); file != svg_files_.end()) {
    text = read_file(file->second);
    if (!text) *error = "cannot read " + file->second;
  } else if (recipes_.sprites.contains(layer.part)) {
    text = make(layer.part, depth + 1, error);
  } else {
    *error = "no part '" + layer.part + "'";
  }
  if (!text) return std::nullopt;
  // Applied after a nested recipe is composed, so the outer scheme recolours only the key colours
  // that the inner schemes left in place.
  return recolour(*text, recipes_, layer.scheme, error);
}

// A recipe's parts may be recipes themselves, a few deep.
std::optional<std::string> SpriteBook::make(std::string_view name, int depth, std::string* error) {
  constexpr int kDeepest = 8;
  // source() starts at depth 0 and depth 8 still passes, so a chain of nine recipes works. A
  // recipe that names itself ends here at depth 9 instead of recursing without end.
  if (depth > kDeepest) {
    *error = "recipes nest deeper than " + std::to_string(kDeepest) + " at '" + std::string(name) + "'";
    return std::nullopt;
  }
  // Both callers have checked that the name is in the table, so the result is used without a test.
  const auto recipe = recipes_.sprites.find(name);
  std::vector<std::pair<std::string, Layer>> parts;
  for (const Layer& layer : recipe->second) {
    auto svg = part_svg(layer, depth, error);
    if (!svg) return std::nullopt;
    parts.emplace_back(std::move(*svg), layer);
  }
  return compose(parts, error);
}

std::optional<SpriteSource> SpriteBook::source(std::string_view name) {
  index();
  if (const auto png = png_files_.find(name); png != png_files_.end()) return SpriteSource{png->second, {}};
  if (const auto svg = svg_files_.find(name); svg != svg_files_.end()) {
    if (auto text = read_file(svg->second)) return SpriteSource{{}, std::move(*text)};
    report_once(std::string(name), "cannot read " + svg->second);
    return std::nullopt;
  }
  if (!recipes_.sprites.contains(name)) {
    report_once(std::string(name), "no picture for sprite '" + std::string(name) + "'");
    return std::nullopt;
  }
  std::string error;
  auto document = make(name, 0, &error);
  if (!document) {
    report_once(std::string(name), "sprite '" + std::string(name) + "' cannot be made: " + error);
    return std::nullopt;
  }
  return SpriteSource{{}, std::move(*document)};
}

bool SpriteBook::has(std::string_view name) {
  index();
  return png_files_.contains(name) || svg_files_.contains(name) || recipes_.sprites.contains(name);
}

std::vector<std::string> SpriteBook::names() {
  index();
  std::set<std::string> all;
  for (const auto& [name, path] : svg_files_) all.insert(name);
  for (const auto& [name, path] : png_files_) all.insert(name);
  for (const auto& [name, layers] : recipes_.sprites) all.insert(name);
  return {all.begin(), all.end()};
}

const std::vector<std::string>& SpriteBook::problems() {
  index();
  return problems_;
}

void SpriteBook::report_once(const std::string& name, const std::string& message) {
  // The name alone is the key: a later message about the same name is dropped even when its words
  // differ.
  if (reported_.insert(name).second) report_(message);
}

}  // namespace wq::engine::sdl
