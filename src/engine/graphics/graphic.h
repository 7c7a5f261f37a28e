#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"

namespace engine {

class Painter;

/// A component that draws.
class Graphic : public Component {
 public:
  using Component::Component;

  /// Draws in its node's own space; `rect` is the node's rectangle there.
  virtual void Draw(Painter& painter, const Rect& rect) const = 0;

  Color color = kWhite;

 private:
  const Graphic* AsGraphic() const final { return this; }
};

/// Its node's rectangle in plain colour, or shading from `color` at the top to another below.
class Backdrop final : public Graphic {
 public:
  Backdrop(Node& node, Color top, std::optional<Color> bottom = std::nullopt)
      : Graphic(node), bottomColor(bottom) {
    color = top;
  }

  void Draw(Painter& painter, const Rect& rect) const override;

  std::optional<Color> bottomColor;
};

/// A line of even width through points of its node's space.
class Polyline final : public Graphic {
 public:
  using Graphic::Graphic;

  void Draw(Painter& painter, const Rect& rect) const override;

  std::vector<Vec2> points;
  float width = 1;
};

}  // namespace engine
