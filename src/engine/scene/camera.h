#pragma once

#include <cstdint>

#include "engine/scene/node.h"

namespace engine {

/// Makes its node a world: the children are placed in world units around the middle of the screen,
/// and drawn by their `order`. `Node::FromCanvas` of that node turns a press into a world point.
class Camera final : public Component {
 public:
  /// The screen shows at least `viewSize` world units, and more along one axis where it has room.
  Camera(Node& node, Vec2 viewSize);

  void SetViewSize(Vec2 viewSize);
  /// The world units that the screen shows now.
  Vec2 VisibleSize() const;

 private:
  Vec2 viewSize_;
};

using LayerMask = std::uint32_t;

/// Makes its node's rectangle answer point queries.
class Collider final : public Component {
 public:
  Collider(Node& node, LayerMask colliderLayer) : Component(node), layer(colliderLayer) {}

  LayerMask layer;
};

/// The first live collider at or below `world`, in tree order, that is on one of the layers and
/// under that point of the canvas; or null.
Collider* FindColliderAt(const Node& world, Vec2 canvasPoint, LayerMask layers);

}  // namespace engine
