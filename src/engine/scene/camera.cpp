/*
 * Scales a world node to fit the canvas and finds colliders in a tree by carrying the point down
 * into each child's own space.
 */
#include "engine/scene/camera.h"

#include <algorithm>

#include "engine/scene/stage.h"

namespace engine {
namespace {

Collider* Query(const Node& node, const Rect& rect, Vec2 point, LayerMask layers) {
  if (!node.IsShown()) return nullptr;
  // The rectangle gates only this node's own collider; children reaching outside it are still
  // searched.
  if (rect.Contains(point)) {
    auto* collider = node.Find<Collider>();
    if (collider && collider->IsLive() && (collider->layer & layers) != 0) return collider;
  }
  for (const auto& child : node.Children()) {
    const Vec2 pointInChild = child->ToParent(rect).Inverse().Apply(point);
    if (Collider* found = Query(*child, child->RectWithin(rect), pointInChild, layers))
      return found;
  }
  return nullptr;
}

}  // namespace

Camera::Camera(Node& node, Vec2 viewSize) : Component(node) {
  node.sortsByOrder = true;
  SetViewSize(viewSize);
  Listen(GetStage().resized, [this] { SetViewSize(viewSize_); });
}

void Camera::SetViewSize(Vec2 viewSize) {
  viewSize_ = viewSize;
  const Vec2 canvas = GetStage().CanvasSize();
  // The smaller ratio keeps the whole view visible: a 1920 by 1080 canvas and a 10 by 10 view give
  // 108, so about 17.8 by 10 units show.
  GetNode().Scale(std::min(canvas.x / viewSize.x, canvas.y / viewSize.y));
}

Vec2 Camera::VisibleSize() const { return GetStage().CanvasSize() / GetNode().scale.x; }

Collider* FindColliderAt(const Node& world, Vec2 canvasPoint, LayerMask layers) {
  return Query(world, world.LocalRect(), world.FromCanvas(canvasPoint), layers);
}

}  // namespace engine
