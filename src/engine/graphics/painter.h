#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/device/renderer.h"

namespace engine {

class Graphic;
class Node;
class PictureCatalog;
struct Picture;

/// The points whose `Dot` with `normal` lies from `from` to `to`: a strip to cut a picture to.
struct Band {
  Vec2 normal;
  float from = 0;
  float to = 0;
};

struct Brush {
  Color color = kWhite;
  Blend blend = Blend::Alpha;
  std::optional<Band> band;
};

/// Walks the scene tree and turns its graphics into as few draw calls as their order allows.
/// A graphic draws through it in its own space; placement, opacity and clipping are applied here.
class Painter {
 public:
  explicit Painter(const PictureCatalog& pictures);

  void PaintTree(Renderer& renderer, const Node& root, const Affine& canvasToPixels, Vec2 pixels);
  /// After the next `PaintTree`, has its renderer free the pages that it did not draw from.
  void ReleaseUndrawnPagesAfterNextPaint() { isReleaseDue_ = true; }

  /// Stretches the picture over `rect`; the borders of a sliced one are `borderScale` times their
  /// natural size, or smaller where they would not fit.
  void DrawPicture(const Picture& picture, const Rect& rect, const Brush& brush,
                   float borderScale = 1);
  /// The picture on the unit square around the origin, placed by `placement`.
  void DrawSprite(const Picture& picture, const Affine& placement, const Brush& brush);
  void DrawTexture(TextureId texture, const Rect& uv, const Rect& rect, const Brush& brush);
  /// The first two corners take `startColor`, the other two `endColor`.
  void FillQuad(const std::array<Vec2, 4>& corners, Color startColor, Color endColor);

  /// Screen pixels per unit of the graphic that is drawing.
  float PixelsPerUnit() const;
  /// Whether the rectangle, in the drawing graphic's space, lies between the top and bottom edges
  /// of what it may draw on.
  bool FitsClipHeight(const Rect& rect) const;

 private:
  /// What a node inherits from those above it.
  struct Context {
    Affine toPixels;
    Rect rect;
    Rect clip;
    float opacity = 1;
    int order = 0;
  };

  struct Item {
    const Graphic* graphic;
    Context context;
  };

  struct Source {
    TextureId texture = TextureId::None;
    Rect uv;
  };

  void Collect(const Node& node, const Context& parent);
  /// Screen pixels per unit of the picture's natural size that it needs, drawn over `rect`.
  float NeededScale(const Picture& picture, const Rect& rect) const;
  Source SourceOf(const Picture& picture, float pixelsPerPictureUnit);
  void DrawSliced(const Picture& picture, const Rect& rect, const Brush& brush, float borderScale);
  /// Room for the corners of one convex polygon in the batch.
  std::span<Vertex> AddPolygon(TextureId texture, Blend blend, std::size_t corners);
  Vertex Tinted(Color color) const;
  void Flush();

  const PictureCatalog& pictures_;
  Renderer* renderer_ = nullptr;
  float canvasPixelsPerUnit_ = 1;
  std::vector<Item> items_;
  Context current_;
  /// By page, looked up once a frame.
  std::vector<std::optional<TextureId>> pageTextures_;
  /// By page: whether it has been drawn from since it was last released.
  std::vector<bool> isPageHeld_;
  bool isReleaseDue_ = false;

  TextureId batchTexture_ = TextureId::None;
  Blend batchBlend_ = Blend::Alpha;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace engine
