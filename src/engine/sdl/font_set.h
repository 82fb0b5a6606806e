#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>

#include "engine/sdl/handles.h"

namespace wq::engine::sdl {

// One typeface opened at each size asked for.
class FontSet {
 public:
  explicit FontSet(std::string path);

  // Empty when the font file cannot be opened.
  const std::string& error() const { return error_; }
  // Null when the font cannot be opened at that size.
  TTF_Font* at_size(int size);

 private:
  std::string path_;
  std::map<int, FontHandle> fonts_;
  std::string error_;
};

// The game's one typeface: it covers Latin with accents and Cyrillic.
std::string default_font_path();

}  // namespace wq::engine::sdl
