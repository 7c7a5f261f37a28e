/*
 * Flattens the node tree into a sorted list of graphics, then lets each one draw itself into a
 * shared batch of vertices. While a graphic draws, current_ holds its placement, clip and opacity,
 * so the drawing methods work only inside PaintTree. The batch goes to the renderer as soon as the
 * texture, the blend or the clip changes, and once more at the end. Atlas pages are loaded when a
 * picture first needs them in a frame and can be freed after one that did not.
 */
#include "engine/graphics/painter.h"

#include <algorithm>

#include "engine/graphics/graphic.h"
#include "engine/graphics/picture_catalog.h"

namespace engine {
namespace {

// A level may be stretched by a tenth before the next finer one, of four times the memory, is used.
constexpr float kLevelTolerance = 0.9f;

// A picture stretched this many times further along one axis than along the other is a strip.
constexpr float kStripRatio = 4;

/// A rectangle, or what two parallel cuts leave of it.
struct Polygon {
  // A cut adds at most one corner to a convex polygon, so two cuts of a rectangle leave six at
  // most.
  std::array<Vec2, 6> corners;
  std::size_t count = 0;
};

// Walks the edges in order, keeping each corner on or above the limit and adding the point where
// an edge crosses it. An edge from height -2 to 6 is cut at -2 / (-2 - 6), a quarter of its way.
Polygon KeepAbove(const Polygon& polygon, Vec2 normal, float limit) {
  Polygon kept;
  const auto keep = [&kept](Vec2 corner) {
    if (kept.count < kept.corners.size()) kept.corners[kept.count++] = corner;
  };
  for (std::size_t i = 0; i < polygon.count; ++i) {
    const Vec2 from = polygon.corners[i];
    const Vec2 to = polygon.corners[(i + 1) % polygon.count];
    const float fromHeight = Dot(from, normal) - limit;
    const float toHeight = Dot(to, normal) - limit;
    if (fromHeight >= 0) keep(from);
    // A corner exactly on the limit makes the product 0, so it is kept once and not added again as
    // a crossing.
    if (fromHeight * toHeight < 0) keep(Lerp(from, to, fromHeight / (fromHeight - toHeight)));
  }
  return kept;
}

// The cast truncates: with a factor of 255 only a full 1 would reach 255. Clamping comes first
// because a float outside the byte's range has no defined conversion.
std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255.9f); }

}  // namespace

Painter::Painter(const PictureCatalog& pictures)
    : pictures_(pictures), isPageHeld_(pictures.PageFiles().size()) {}

void Painter::PaintTree(Renderer& renderer, const Node& root, const Affine& canvasToPixels,
                        Vec2 pixels) {
  renderer_ = &renderer;
  canvasPixelsPerUnit_ = canvasToPixels.xAxis.Length();
  // Forgets last frame's textures; a filled entry therefore means that the page was drawn from in
  // this frame, which the release below relies on.
  pageTextures_.assign(pictures_.PageFiles().size(), std::nullopt);
  items_.clear();
  Collect(root, {.toPixels = canvasToPixels, .clip = {{}, pixels}});

  for (const Item& item : items_) {
    // The waiting vertices belong to the old clip, and Flush reads it from current_, so it has to
    // run before current_ is replaced.
    if (item.context.clip != current_.clip) Flush();
    current_ = item.context;
    item.graphic->Draw(*this, current_.rect);
  }
  Flush();

  // The request counts for one paint only. Pages that were held but not looked up in this frame
  // are released.
  if (!std::exchange(isReleaseDue_, false)) return;
  for (std::size_t page = 0; page < isPageHeld_.size(); ++page) {
    if (!isPageHeld_[page] || pageTextures_[page]) continue;
    renderer.ReleaseTexture(pictures_.PageFiles()[page]);
    isPageHeld_[page] = false;
  }
}

// Appends a node's graphics and then its children's, so that without sorting a parent lies behind
// its children. An inactive or fully transparent node drops its whole subtree.
void Painter::Collect(const Node& node, const Context& parent) {
  if (!node.IsActive() || node.opacity <= 0) return;
  Context context{parent.toPixels * node.ToParent(parent.rect), node.RectWithin(parent.rect),
                  parent.clip, parent.opacity * node.opacity, node.order.value_or(parent.order)};
  const int outerOrder = context.order;
  const auto first = static_cast<std::ptrdiff_t>(items_.size());
  // Inside a sorting node its own graphics count as 0: children of order -1 are drawn behind them
  // and those of order 2 in front.
  if (node.sortsByOrder) context.order = 0;

  for (const auto& component : node.Components()) {
    const Graphic* graphic = component->AsGraphic();
    if (graphic && component->IsLive()) items_.push_back({graphic, context});
  }
  // Narrowed only after the node's own graphics were stored, so a clipping node cuts its
  // descendants but not itself.
  if (node.clips) context.clip = Intersection(context.clip, context.toPixels.Bounds(context.rect));
  if (!context.clip.IsEmpty()) {
    for (const auto& child : node.Children()) Collect(*child, context);
  }

  if (!node.sortsByOrder) return;
  // The span is made after the recursion because items_ may have moved while growing; for the same
  // reason the start is kept as an index.
  const std::span<Item> group(items_.begin() + first, items_.end());
  std::ranges::stable_sort(group, {}, [](const Item& item) { return item.context.order; });
  // The sorted group takes on one order, so that an enclosing group moves it as a whole and its
  // stable sort leaves the inner sequence alone.
  for (Item& item : group) item.context.order = outerOrder;
}

float Painter::PixelsPerUnit() const {
  const Affine& toPixels = current_.toPixels;
  return std::sqrt(
      std::max(Dot(toPixels.xAxis, toPixels.xAxis), Dot(toPixels.yAxis, toPixels.yAxis)));
}

bool Painter::FitsClipHeight(const Rect& rect) const {
  const Rect pixels = current_.toPixels.Bounds(rect);
  return pixels.min.y >= current_.clip.min.y && pixels.max.y <= current_.clip.max.y;
}

float Painter::NeededScale(const Picture& picture, const Rect& rect) const {
  const Affine& toPixels = current_.toPixels;
  const float across = toPixels.xAxis.Length() * rect.Size().x / picture.size.x;
  const float down = toPixels.yAxis.Length() * rect.Size().y / picture.size.y;
  const float least = std::min(across, down);
  const float most = std::max(across, down);
  // A strip (a bar, a wall, a gradient) has its detail across the stretch: along the stretch it
  // needs no more than its natural size on screen.
  if (most > kStripRatio * least) return std::max(least, std::min(most, canvasPixelsPerUnit_));
  return most;
}

// Takes the coarsest level that is fine enough, or the finest if none is. With scales 4, 2 and 1,
// a need of 2.2 gives a threshold of 1.98 and picks 2, while 2.3 gives 2.07 and picks 4. The
// picture must have at least one level.
Painter::Source Painter::SourceOf(const Picture& picture, float pixelsPerPictureUnit) {
  const Picture::Level* best = &picture.levels.front();
  for (const Picture::Level& level : picture.levels) {
    if (level.scale >= pixelsPerPictureUnit * kLevelTolerance) best = &level;
  }
  std::optional<TextureId>& texture = pageTextures_[best->page];
  if (!texture) {
    texture = renderer_->LoadTexture(pictures_.PageFiles()[best->page]);
    isPageHeld_[best->page] = true;
  }
  return {*texture, best->uv};
}

void Painter::DrawPicture(const Picture& picture, const Rect& rect, const Brush& brush,
                          float borderScale) {
  // Tested before a level is chosen, so that what is out of sight loads no page.
  const bool isInSight = !Intersection(current_.toPixels.Bounds(rect), current_.clip).IsEmpty();
  if (picture.levels.empty() || rect.IsEmpty() || !isInSight) return;
  if (picture.slice != Insets{}) {
    DrawSliced(picture, rect, brush, borderScale);
    return;
  }
  const Source source = SourceOf(picture, NeededScale(picture, rect));
  DrawTexture(source.texture, source.uv, rect, brush);
}

void Painter::DrawSliced(const Picture& picture, const Rect& rect, const Brush& brush,
                         float borderScale) {
  const Insets& slice = picture.slice;
  const Vec2 borders{slice.left + slice.right, slice.top + slice.bottom};
  // One scale serves all borders so that the corners keep their shape. Borders of 40 in total
  // across a width of 20 force it down to 0.5; the middle column is then empty and DrawTexture
  // skips it.
  float scale = borderScale;
  if (borders.x > 0) scale = std::min(scale, rect.Size().x / borders.x);
  if (borders.y > 0) scale = std::min(scale, rect.Size().y / borders.y);

  // The level follows the size of the borders, however far the middle is stretched.
  const Source source = SourceOf(picture, scale * PixelsPerUnit());
  const Rect& uv = source.uv;
  const Vec2 texel{uv.Size().x / picture.size.x, uv.Size().y / picture.size.y};
  // The grid's lines, from the left and from the top.
  const std::array xs{rect.min.x, rect.min.x + slice.left * scale, rect.max.x - slice.right * scale,
                      rect.max.x};
  // These run from the top down, as the texture's v does, so a row's lower edge is the entry after
  // its upper one.
  const std::array ys{rect.max.y, rect.max.y - slice.top * scale, rect.min.y + slice.bottom * scale,
                      rect.min.y};
  const std::array us{uv.min.x, uv.min.x + slice.left * texel.x, uv.max.x - slice.right * texel.x,
                      uv.max.x};
  const std::array vs{uv.min.y, uv.min.y + slice.top * texel.y, uv.max.y - slice.bottom * texel.y,
                      uv.max.y};
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      DrawTexture(source.texture, {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}},
                  {{xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}}, brush);
    }
  }
}

void Painter::DrawSprite(const Picture& picture, const Affine& placement, const Brush& brush) {
  // Vertices are transformed as they are added, so the placement can change without a flush. It
  // must be put back, as the same graphic may draw more.
  const Affine outer = std::exchange(current_.toPixels, current_.toPixels * placement);
  DrawPicture(picture, Rect::Around({}, {1, 1}), brush);
  current_.toPixels = outer;
}

void Painter::DrawTexture(TextureId texture, const Rect& uv, const Rect& rect, const Brush& brush) {
  // FillQuad uses None for untextured quads, so it cannot stand for a picture here; an empty
  // rectangle would divide by zero below.
  if (texture == TextureId::None || rect.IsEmpty()) return;
  Polygon polygon{{rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}}, 4};
  if (const auto& band = brush.band) {
    // The upper limit is the same cut with both signs turned: Dot at most `to` equals negated Dot
    // at least -`to`.
    polygon = KeepAbove(KeepAbove(polygon, band->normal, band->from), -band->normal, -band->to);
    if (polygon.count < 3) return;
  }

  // The texture's y runs downward, the rectangle's upward.
  const Vec2 uvPerUnit{uv.Size().x / rect.Size().x, -uv.Size().y / rect.Size().y};
  const Vec2 topLeft{rect.min.x, rect.max.y};
  const Vertex tinted = Tinted(brush.color);
  const Vec2* corner = polygon.corners.data();
  for (Vertex& vertex : AddPolygon(texture, brush.blend, polygon.count)) {
    vertex = tinted;
    vertex.position = current_.toPixels.Apply(*corner);
    // Taken from the corner's place in the whole rectangle, so a corner made by a cut shows the
    // same texel as it would uncut.
    vertex.uv = uv.min + (*corner++ - topLeft) * uvPerUnit;
  }
}

void Painter::FillQuad(const std::array<Vec2, 4>& corners, Color startColor, Color endColor) {
  if (startColor.a <= 0 && endColor.a <= 0) return;
  const std::span<Vertex> vertices = AddPolygon(TextureId::None, Blend::Alpha, corners.size());
  for (std::size_t i = 0; i < corners.size(); ++i) {
    vertices[i] = Tinted(i < 2 ? startColor : endColor);
    vertices[i].position = current_.toPixels.Apply(corners[i]);
  }
}

// Needs the corners in order around a convex shape. The returned span is good only until the next
// call, which may move the vertices.
std::span<Vertex> Painter::AddPolygon(TextureId texture, Blend blend, std::size_t corners) {
  // Flush sends the batch under its old texture and blend, so it comes before the new ones are
  // stored.
  if (texture != batchTexture_ || blend != batchBlend_) Flush();
  batchTexture_ = texture;
  batchBlend_ = blend;

  const auto first = static_cast<int>(vertices_.size());
  vertices_.resize(vertices_.size() + corners);
  // A fan around the first corner: four corners from index 10 give 10, 11, 12 and 10, 12, 13.
  for (int next = first + 2; next < static_cast<int>(vertices_.size()); ++next) {
    indices_.push_back(first);
    indices_.push_back(next - 1);
    indices_.push_back(next);
  }
  return std::span(vertices_).last(corners);
}

// Opacity scales alpha alone. Position and uv stay zero for the caller to fill in.
Vertex Painter::Tinted(Color color) const {
  return {{}, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * current_.opacity),
          {}};
}

void Painter::Flush() {
  if (vertices_.empty()) return;
  renderer_->Draw(batchTexture_, batchBlend_, current_.clip, vertices_, indices_);
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
