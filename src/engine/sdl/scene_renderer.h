#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/scene.h"
#include "engine/sdl/damage.h"
#include "engine/sdl/font_set.h"
#include "engine/sdl/picture_cache.h"
#include "engine/sdl/placeholder.h"
#include "engine/sdl/text_cache.h"
#include "engine/sdl/texture_budget.h"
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
// An enabled button held down, and what is on it, keeps this share: the press shows before it acts.
inline constexpr float kPressed = 0.8F;

// How a node's own colours come out: multiplied by its tint, faded by its
// alpha, darkened when it is a disabled button or on an enabled one held down.
struct Look {
  Color tint;
  float alpha = 1;
  bool dimmed = false;
  bool pressed = false;
  Color shade(Color c) const;
};

// Where a node's text is drawn, in view coordinates, and at what size.
struct DrawnText {
  ViewRect bounds;
  int font_size = 0;
  bool clipped = false;  // too large for its box even shrunk, so cut off at it
};

// Whether a node's box has an area and some of it in the view: its picture, bar or input are drawn.
bool shows_box(const ViewRect& box);

// What a node drew at a renderer's last draw, and where.
struct DrawnNode {
  const Node* node = nullptr;
  const Node* root = nullptr;
  std::uint64_t serial = 0;
  std::uint64_t revision = 0;
  Vec2 world;
  ViewRect box;
  float fade = 1;   // of the panels it is on, and its own
  PixelBox bounds;  // empty: it draws nothing
  // Drawn resampled to another size, so a part of it drawn again would not match the rest.
  bool scaled = false;
  // Where the nodes below it end in the list.
  std::size_t branch_end = 0;
  bool pressed = false;  // it, or a panel it is on, is an enabled button held down
  std::uint64_t words_revision = 0;
  PixelBox text_bounds;  // the part of bounds its text covers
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
  // How draw_changes draws a change: only the parts of the view that changed, into a target that
  // still holds this renderer's last draw, or the whole view into one that does not.
  enum class Repaint { changed_parts, whole };
  // Draws the view when it changed since the last draw; all of it when the scene, its camera or the
  // output's scale moved. False when nothing in view changed, so nothing was drawn.
  bool draw_changes(const Scene& scene, Repaint repaint = Repaint::changed_parts);
  // The target no longer holds the last draw: the next draw_changes draws all of it.
  void forget();
  // A renderer on a surface of its own cannot tell the surface's pixel format, which a fade's lower
  // layer takes so that copying it is a plain copy; ARGB8888 unless said.
  void set_surface_format(Uint32 format) { surface_format_ = format; }
  // What its pictures, texts and fade layers keep between frames, in bytes.
  std::size_t kept_bytes() const { return budget_.bytes(); }
  // Where drawing lays out the node's text; none for a node without text or with nothing to draw.
  std::optional<DrawnText> text_bounds(const Scene& scene, const Node& node);

 private:
  enum class Place { centred, top };
  struct PlacedText {
    const TextTexture* text;
    SDL_FRect dst;
  };

  using Drawn = DrawnNode;
  struct Up {
    const Node* node;
    Vec2 world;
    float fade;
    std::size_t at;      // in the list
    bool moved = false;  // its place, fade or pressed look differs from the last list's
    bool pressed = false;
  };
  // The counters the last list was made at.
  struct Revisions {
    std::uint64_t canvas_tree = 0;
    std::uint64_t overlay_tree = 0;
    std::uint64_t canvas = 0;
    std::uint64_t overlay = 0;
    bool fading = false;
  };

  // Lists what each node of the view draws, and with `damage`, adds where that differs from the last list.
  void record(const Scene& scene, Damage* damage);
  // The same, when no node was made, shown, hidden, reordered or destroyed and no fade runs: the
  // list is the last one, and only branches whose counters moved are looked at.
  void update(const Scene& scene, Damage& damage);
  Revisions revisions(const Scene& scene) const;
  Drawn place(const Scene& scene, const Node& node, const Up& above, std::size_t at) const;
  void changed(Drawn& drawn, const Drawn* was, Damage* damage);
  const Drawn* match(const Drawn& now, std::size_t at, std::ptrdiff_t& last);
  void measure(Drawn& drawn);
  // Grows the damage over every resampled node it cuts into.
  void take_in_scaled();
  void paint_whole();
  void paint(const PixelBox& box);
  // How the fades of the view are drawn as one layer.
  enum class Layer { under, over };
  // While panels fade, all at one alpha: the view without them and the view with them unfaded,
  // each drawn once into a texture, the second blended over the first. False, having drawn
  // nothing, for fades it cannot draw so (several at different alphas, one within another).
  bool draw_fade(const Scene& scene);
  bool end_fade(const Scene& scene);
  bool layers_hold(const Scene& scene) const;
  void remember(const Scene& scene);
  std::optional<float> single_fade(const Scene& scene);
  bool make_layers(const Scene& scene);
  void paint_layer(Layer layer);
  static Look look_of(const Node& node, float fade, bool pressed = false);

  void draw_node(const Node& node, const ViewRect& box, float fade, bool pressed = false);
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
  // Pictures, texts and fade layers, under one budget: declared first, so it goes last.
  TextureBudget budget_;
  // Drawing is kept inside it while parts of the view are drawn again.
  std::optional<SDL_Rect> base_clip_;
  std::vector<Drawn> drawn_;
  bool recorded_ = false;
  const Scene* recorded_scene_ = nullptr;
  int recorded_index_ = -1;
  Vec2 recorded_camera_;
  float recorded_scale_ = 0;
  Revisions recorded_revisions_;
  // Scratch kept between draws so that drawing allocates nothing once warm.
  std::vector<Drawn> now_;
  std::vector<Up> up_;
  std::vector<char> matched_;
  std::vector<std::pair<const Node*, std::size_t>> by_node_;
  Damage damage_;
  // The two layers of a fade and what they were drawn from, kept under the budget.
  struct FadeLayers : TextureBudget::Keeper {
    explicit FadeLayers(TextureBudget& shared) : budget(shared) { budget.join(*this); }
    FadeLayers(const FadeLayers&) = delete;
    FadeLayers& operator=(const FadeLayers&) = delete;
    ~FadeLayers() override {
      drop_oldest();
      budget.leave(*this);
    }
    std::optional<std::uint64_t> oldest_use() const override {
      return under ? std::optional(used) : std::nullopt;
    }
    void drop_oldest() override {
      budget.let_go(bytes);
      bytes = 0;
      under.reset();
      over.reset();
      valid = false;
    }

    TextureBudget& budget;
    std::uint64_t used = 0;
    std::size_t bytes = 0;
    TextureHandle under;
    TextureHandle over;
    int w = 0;
    int h = 0;
    Uint32 format = 0;
    float scale = 0;
    Revisions drawn_at;
    const Scene* scene = nullptr;
    Vec2 camera;
    std::vector<std::pair<const Node*, std::uint64_t>> fading;
    bool valid = false;
    bool composited = false;  // the last frame was drawn from them
  };
  std::vector<std::pair<const Node*, std::uint64_t>> fading_;
  Uint32 surface_format_ = SDL_PIXELFORMAT_ARGB8888;
  FontSet fonts_;
  TextCache texts_;
  PictureCache pictures_;
  FadeLayers layers_{budget_};
};

}  // namespace wq::engine::sdl
