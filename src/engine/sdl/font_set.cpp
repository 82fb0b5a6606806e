#include "engine/sdl/font_set.h"

#include <algorithm>

namespace wq::engine::sdl {
namespace {

constexpr int kMinSize = 4;
constexpr int kMaxSize = 256;
constexpr int kProbeSize = 24;

}  // namespace

std::string default_font_path() { return std::string(WQ_FONT_DIR) + "/DejaVuSans.ttf"; }

FontSet::FontSet(std::string path) : path_(std::move(path)) {
  if (at_size(kProbeSize) == nullptr) error_ = "cannot open font " + path_ + ": " + TTF_GetError();
}

TTF_Font* FontSet::at_size(int size) {
  size = std::clamp(size, kMinSize, kMaxSize);
  auto it = fonts_.find(size);
  if (it != fonts_.end()) return it->second.get();
  FontHandle font(TTF_OpenFont(path_.c_str(), size));
  TTF_Font* raw = font.get();
  // A failed size is remembered too, so a bad file is not reopened every frame.
  fonts_.emplace(size, std::move(font));
  return raw;
}

}  // namespace wq::engine::sdl
