#pragma once

#include <string_view>

#include "engine/graphics/graphic.h"

namespace engine {

struct Picture;

/// A picture over its node's rectangle, tinted by `color`: a sprite in a world, an image on the
/// canvas. A picture with borders is nine-sliced.
class Image final : public Graphic {
 public:
  enum class FillFrom { Left, Bottom };

  /// A node without a size or stretching anchors takes the picture's natural size.
  Image(Node& node, std::string_view picture, Color tint = kWhite);

  /// Keeps the node's size. An empty name shows nothing.
  void SetPicture(std::string_view picture);
  std::string_view PictureName() const;
  Vec2 NaturalSize() const;

  void Draw(Painter& painter, const Rect& rect) const override;

  /// The share that is shown, counted from the `fillFrom` side.
  float fillAmount = 1;
  FillFrom fillFrom = FillFrom::Left;
  /// The size of a sliced picture's borders, relative to their natural size.
  float borderScale = 1;
  /// Fits the picture into the rectangle instead of stretching it.
  bool keepsAspect = false;
  /// Adds its light to what lies behind it.
  bool isAdditive = false;
  /// A slanted gleam on the picture's own shape: how wide, as a share of the way across (0 for
  /// none), and how far along that way, from 0 to 1.
  float shineWidth = 0;
  float shineProgress = 0;

 private:
  const Picture* picture_ = nullptr;
};

}  // namespace engine
