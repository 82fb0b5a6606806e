#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/geometry.h"
#include "engine/scene.h"
#include "engine/sdl/font_set.h"
#include "engine/sdl/picture_cache.h"
#include "engine/sdl/placeholder.h"
#include "engine/sdl/text_cache.h"
#include "engine/view.h"

namespace wq::engine::sdl {

// What the view shows where the scene draws nothing.
inline constexpr Color kBackground{24, 26, 32, 255};
// A sprite the assets folder lacks: a muted box with its name inside (placeholder.h).
inline constexpr Color kPlaceholderFill = kDarkPlaceholder.fill;
inline constexpr Color kPlaceholderBorder = kDarkPlaceholder.border;
inline constexpr int kPlaceholderLabelSize = 12;
inline constexpr Color kBarBack{44, 44, 52, 255};
// What BarPart::fill starts as.
inline constexpr Color kBarFill{196, 58, 58, 255};
inline constexpr Color kInputFill{236, 236, 240, 255};
inline constexpr Color kInputBorder{120, 120, 132, 255};
inline constexpr Color kInputText{30, 30, 36, 255};
inline constexpr int kInputFontSize = 24;
// A disabled button keeps this share of its brightness: enough that a dark caption on a light button
// still reads at 4.5 to 1 (a selected tab is a disabled button).
inline constexpr float kDimmed = 0.75F;

// How a node's own colours come out: multiplied by its tint, faded by its
// alpha, darkened when it is a disabled button.
struct Look {
  Color tint;
  float alpha = 1;
  bool dimmed = false;
  Color shade(Color c) const;
};

// Where a node's text is drawn, in view coordinates, and at what size.
struct DrawnText {
  ViewRect bounds;
  int font_size = 0;
  bool clipped = false;  // too large for its box even shrunk, so cut off at it
};

// Draws a scene's view at the 1280 x 720 logical size into a renderer, the
// window's and the offscreen one's alike.
class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* renderer, std::string assets_dir, std::string font_path = default_font_path());
  // Sharing one book across renderers reports a missing picture once for all of them.
  SceneRenderer(SDL_Renderer* renderer, std::shared_ptr<SpriteBook> sprites,
                std::string font_path = default_font_path());
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Empty unless the font could not be opened.
  const std::string& error() const { return fonts_.error(); }

  // Black where the window shows beyond the view (the letterbox bars).
  void clear();
  // The whole target: cleared, then the view.
  void draw(const Scene& scene);
  // Where drawing lays out the node's text; none for a node without text or with nothing to draw.
  std::optional<DrawnText> text_bounds(const Scene& scene, const Node& node);

 private:
  enum class Place { centred, top };
  struct PlacedText {
    const TextTexture* text;
    SDL_FRect dst;
  };

  void draw_node(const Node& node, const ViewRect& box);
  // The caption is the node's own text colour, if it has a text.
  void draw_picture(const std::string& name, const ViewRect& box, const Look& look,
                    std::optional<Color> caption);
  void draw_placeholder(const std::string& name, const ViewRect& box, const Look& look,
                        std::optional<Color> caption);
  void draw_bar(const BarPart& bar, const ViewRect& box, const Look& look);
  void draw_input(const InputPart& input, const ViewRect& box, const Look& look);
  static TextKey text_key(const Node& node, const Look& look, const ViewRect& box);
  static Place text_place(const Node& node);
  void draw_node_text(const Node& node, const Look& look, const ViewRect& box);
  std::optional<PlacedText> place_text(const TextKey& key, const ViewRect& box, Place place);
  void copy_text(const PlacedText& placed, float alpha);
  void draw_text(const TextKey& key, float alpha, const ViewRect& box, Place place);
  void set_colour(Color colour);
  void fill(const ViewRect& box, Color colour);
  void outline(const ViewRect& box, Color colour);
  void clip_to(const ViewRect& box);
  void unclip();

  SDL_Renderer* renderer_;
  FontSet fonts_;
  TextCache texts_;
  PictureCache pictures_;
};

}  // namespace wq::engine::sdl
