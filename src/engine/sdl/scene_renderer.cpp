/*
 * Draws single nodes through SDL: a node's picture goes down first, then its bar, its input and
 * its text on top, with their colours passed through the node's Look. Pictures and texts come from
 * caches that share one texture budget, while boxes are filled and outlined directly. Drawing and
 * text_bounds both place text through place_text, so the reported place follows the same layout as
 * the drawn one. Code that may spill over its box calls clip_to first and unclip afterwards, which
 * returns to base_clip_ when one is set.
 */
#include "engine/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>

namespace wq::engine::sdl {
namespace {

constexpr float kLabelPad = 4;
constexpr float kInputPad = 8;

std::uint8_t scale(std::uint8_t v, float k) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(static_cast<float>(v) * k), 0L, 255L));
}

SDL_FRect to_frect(const ViewRect& box) { return {box.x, box.y, box.w, box.h}; }

// A box too small for the margin ends at zero size, not a negative one: 6 wide with a margin of 4
// becomes 0 wide.
ViewRect inset(const ViewRect& box, float by) {
  return {box.x + by, box.y + by, std::max(0.0F, box.w - 2 * by), std::max(0.0F, box.h - 2 * by)};
}

float opacity(Color c) { return static_cast<float>(c.a) / 255; }

}  // namespace

// Merely touching an edge does not count: a box that starts at the view's width or ends at 0 is
// outside.
bool shows_box(const ViewRect& box) {
  return box.w > 0 && box.h > 0 && box.x < kViewWidth && box.y < kViewHeight && box.x + box.w > 0 &&
         box.y + box.h > 0;
}

Color Look::shade(Color c) const {
  // Dimming and pressing multiply, 0.75 * 0.8 = 0.6, so a channel of 200 under a white tint comes
  // out as 120. Neither touches the alpha, and the tint's own alpha is left out here because
  // look_of has already put it into alpha.
  const float k = (dimmed ? kDimmed : 1) * (pressed ? kPressed : 1);
  return {scale(c.r, static_cast<float>(tint.r) / 255.0F * k),
          scale(c.g, static_cast<float>(tint.g) / 255.0F * k),
          scale(c.b, static_cast<float>(tint.b) / 255.0F * k), scale(c.a, alpha)};
}

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::string assets_dir, std::string font_path)
    : SceneRenderer(renderer, std::make_shared<SpriteBook>(std::move(assets_dir)), std::move(font_path)) {}

// Members are built in the order the class declares them, which puts budget_ and fonts_ ahead of
// the caches that are given them.
SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::shared_ptr<SpriteBook> sprites,
                             std::string font_path)
    : renderer_(renderer),
      fonts_(std::move(font_path)),
      texts_(renderer, fonts_, budget_),
      pictures_(renderer, std::move(sprites), budget_) {}

void SceneRenderer::clear() {
  // SDL_RenderClear ignores the viewport and the clip rectangle, so the bars around the view are
  // covered too.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

Look SceneRenderer::look_of(const Node& node, float fade, bool pressed) {
  const bool dimmed = node.button && !node.button->interactable() && node.button->dims_when_disabled();
  return {node.tint, opacity(node.tint) * fade, dimmed, pressed};
}

void SceneRenderer::draw_node(const Node& node, const ViewRect& box, float fade, bool pressed) {
  const Look look = look_of(node, fade, pressed);
  if (look.alpha <= 0) return;
  // Off the view nothing is drawn, so no picture is made for it.
  const bool has_box = shows_box(box);
  // A picture fits inside its box, so a bar's opaque back over it would leave none of it showing.
  const bool under_bar = node.bar && look.shade(kBarBack).a == 255;
  if (node.picture && has_box && !under_bar) {
    // The caption's colour goes in unshaded, because placeholder_look compares it with an unshaded
    // fill; the same look shades both when they are drawn.
    draw_picture(*node.picture, box, look, node.text ? std::optional(node.text->color) : std::nullopt);
  }
  if (node.bar && has_box) draw_bar(*node.bar, box, look);
  if (node.input && has_box) draw_input(*node.input, box, look);
  // Text does not wait for has_box, since a node whose box has no width or height can still show
  // text.
  if (node.text) draw_node_text(node, look, box);
}

TextKey SceneRenderer::text_key(const Node& node, const Look& look, const ViewRect& box) {
  const TextPart& t = *node.text;
  // Without a width the text keeps to its own lines, placed around the centre; without a height it
  // is never shrunk.
  const int wrap = box.w > 0 ? static_cast<int>(std::lround(box.w)) : 0;
  // The height is rounded down so that the text is not allowed more than the box has: 40.6 gives
  // 40.
  const int height = box.h > 0 ? static_cast<int>(std::floor(box.h)) : 0;
  // Opacity is left to copy_text, so a text that only fades can go on using one texture, while a
  // change of tint or dimming asks for another colour.
  return {t.text, t.font_size, pack_rgb(look.shade(t.color)), t.align, wrap, height};
}

SceneRenderer::Place SceneRenderer::text_place(const Node& node) {
  return node.text->valign == VAlign::top ? Place::top : Place::centred;
}

void SceneRenderer::draw_node_text(const Node& node, const Look& look, const ViewRect& box) {
  const TextKey key = text_key(node, look, box);
  const std::optional<PlacedText> placed = place_text(key, box, text_place(node));
  if (!placed) return;
  // Only a text too large for its box even at its smallest size is cut off at the box.
  if (placed->text->overflows) clip_to(box);
  copy_text(*placed, opacity(look.shade(node.text->color)));
  if (placed->text->overflows) unclip();
}

std::optional<DrawnText> SceneRenderer::text_bounds(const Scene& scene, const Node& node) {
  if (!node.text) return std::nullopt;
  const ViewRect box = view_rect(scene, node);
  // Only the colour in the key depends on the look, so a plain one will do for finding the layout.
  const Look look{node.tint, 1, false};
  const std::optional<PlacedText> placed = place_text(text_key(node, look, box), box, text_place(node));
  if (!placed) return std::nullopt;
  const SDL_FRect& r = placed->dst;
  return DrawnText{{r.x, r.y, r.w, r.h}, placed->text->font_size, placed->text->overflows};
}

void SceneRenderer::draw_picture(const std::string& name, const ViewRect& box, const Look& look,
                                 std::optional<Color> caption) {
  // No sprite at all is a plain panel in the node's colour.
  if (name.empty()) {
    fill(box, look.shade({255, 255, 255, 255}));
    return;
  }
  const Picture* picture = pictures_.get(name, box.w, box.h);
  if (picture == nullptr) {
    draw_placeholder(name, box, look, caption);
    return;
  }
  // Shading white yields the factors themselves: the tint darkened by the look, and its alpha. The
  // texture is kept between draws and SDL remembers its modulation, so both must be set before
  // each copy.
  const Color c = look.shade({255, 255, 255, 255});
  SDL_SetTextureColorMod(picture->texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(picture->texture, c.a);
  // An opaque picture at full alpha is a plain copy; faded, it is blended by its alpha alone.
  if (picture->opaque) {
    SDL_SetTextureBlendMode(picture->texture, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  }
  // Centred in its box, never stretched.
  const SDL_FRect dst = picture->placed(box.x, box.y, box.w, box.h);
  SDL_RenderCopyF(renderer_, picture->texture, nullptr, &dst);
}

void SceneRenderer::draw_placeholder(const std::string& name, const ViewRect& box, const Look& look,
                                     std::optional<Color> caption) {
  const PlaceholderLook colours = placeholder_look(caption);
  fill(box, look.shade(colours.fill));
  outline(box, look.shade(colours.border));
  const ViewRect inner = inset(box, kLabelPad);
  const Color label = look.shade(colours.label);
  const int width = static_cast<int>(inner.w);
  // A name part wider than the inner width keeps its own line, and many lines can run past the
  // bottom of a low box, so the label is cut at the box.
  clip_to(box);
  draw_text({placeholder_label(name, fonts_.at_size(kPlaceholderLabelSize), width), kPlaceholderLabelSize,
             pack_rgb(label), Align::left, width},
            opacity(label), inner, Place::top);
  unclip();
}

void SceneRenderer::draw_bar(const BarPart& bar, const ViewRect& box, const Look& look) {
  fill(box, look.shade(kBarBack));
  // A maximum of zero or less leaves just the back and avoids the division. A value of 30 out of
  // 120 fills 50 units of a bar 200 wide.
  const float share = bar.max() > 0 ? bar.value() / bar.max() : 0;
  if (share > 0) fill({box.x, box.y, box.w * share, box.h}, look.shade(bar.fill));
}

void SceneRenderer::draw_input(const InputPart& input, const ViewRect& box, const Look& look) {
  fill(box, look.shade(kInputFill));
  outline(box, look.shade(kInputBorder));
  const Color c = look.shade(kInputText);
  clip_to(box);
  // The wrap width of 0 keeps typed text from breaking at the box; what runs past the edge is cut
  // by the clip, which is the whole box and not the inset one.
  draw_text({input.text, kInputFontSize, pack_rgb(c), Align::left, 0}, opacity(c), inset(box, kInputPad),
            Place::centred);
  unclip();
}

// The result borrows the cache's texture without owning it, so callers use it at once and do not
// store it.
std::optional<SceneRenderer::PlacedText> SceneRenderer::place_text(const TextKey& key, const ViewRect& box,
                                                                   Place place) {
  const TextTexture* text = texts_.get(key);
  if (text == nullptr) return std::nullopt;
  const auto w = static_cast<float>(text->w);
  const auto h = static_cast<float>(text->h);
  // Centred unless the key says otherwise: text 60 wide in a box at 100 that is 200 wide starts at
  // 170, or at 100 when left and 240 when right.
  float x = box.x + (box.w - w) / 2;
  if (key.align == Align::left) x = box.x;
  if (key.align == Align::right) x = box.x + box.w - w;
  const float y = place == Place::top ? box.y : box.y + (box.h - h) / 2;
  // Whole pixels keep glyphs crisp.
  return PlacedText{text, {std::round(x), std::round(y), w, h}};
}

void SceneRenderer::copy_text(const PlacedText& placed, float alpha) {
  SDL_SetTextureAlphaMod(placed.text->texture.get(), scale(255, alpha));
  SDL_RenderCopyF(renderer_, placed.text->texture.get(), nullptr, &placed.dst);
}

void SceneRenderer::draw_text(const TextKey& key, float alpha, const ViewRect& box, Place place) {
  if (const std::optional<PlacedText> placed = place_text(key, box, place)) copy_text(*placed, alpha);
}

// Blending an opaque colour gives the same pixels at several times the cost.
void SceneRenderer::set_colour(Color colour) {
  SDL_SetRenderDrawBlendMode(renderer_, colour.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
}

void SceneRenderer::fill(const ViewRect& box, Color colour) {
  set_colour(colour);
  const SDL_FRect r = to_frect(box);
  SDL_RenderFillRectF(renderer_, &r);
}

void SceneRenderer::outline(const ViewRect& box, Color colour) {
  set_colour(colour);
  const SDL_FRect r = to_frect(box);
  SDL_RenderDrawRectF(renderer_, &r);
}

// Edges are rounded outwards so that partly covered pixels stay in: from 10.4 to 30.6 becomes 10
// to 31.
void SceneRenderer::clip_to(const ViewRect& box) {
  const int x0 = static_cast<int>(std::floor(box.x));
  const int y0 = static_cast<int>(std::floor(box.y));
  SDL_Rect r{x0, y0, static_cast<int>(std::ceil(box.x + box.w)) - x0,
             static_cast<int>(std::ceil(box.y + box.h)) - y0};
  // A box wholly outside the base clip gets a rectangle of no size; a null one would turn clipping
  // off.
  if (base_clip_ && !SDL_IntersectRect(&r, &*base_clip_, &r)) r = {base_clip_->x, base_clip_->y, 0, 0};
  SDL_RenderSetClipRect(renderer_, &r);
}

// Goes back to the base clip, not to an earlier clip_to, so these pairs must not be nested.
void SceneRenderer::unclip() { SDL_RenderSetClipRect(renderer_, base_clip_ ? &*base_clip_ : nullptr); }

}  // namespace wq::engine::sdl
