#pragma once

#include "engine/scene/input.h"
#include "engine/widgets/layout.h"

namespace engine {

/// Makes its node a window on longer content, which is dragged, flung or wheeled along one axis.
class ScrollView final : public PointerHandler {
 public:
  ScrollView(Node& node, Axis axis);

  /// As broad as the window, and hung from its top or left edge. Give it a length, or a `Layout`.
  Node& Content() const { return content_; }

  /// Where the content stands when it is scrolled that far.
  Vec2 ContentPositionAt(float offset) const;

  /// How far the content is scrolled from its top or left end.
  float Offset() const { return offset_; }
  float MaxOffset() const;
  /// Within the content's ends; also ends a fling.
  void SetOffset(float offset);
  /// The offset as a share of `MaxOffset`.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float share) { SetOffset(share * MaxOffset()); }
  /// The offset that puts a node of the content as near to the window's middle as it can be.
  float OffsetCentering(const Node& target) const;
  /// The same for its top or left edge and the window's, less `margin`.
  float OffsetLeading(const Node& target, float margin = 0) const;

  void OnPointerDown(Vec2 point) override;
  void OnPointerMove(Vec2 point) override;
  void OnPointerUp(bool isClick) override;
  bool TakesDrag(Vec2 travel) const override;
  bool OnWheel(float notches) override;

  Signal<> dragBegan;
  Signal<> dragEnded;
  bool hasInertia = true;

 private:
  void LateUpdate() override;
  /// The component of a vector in the direction that scrolls further.
  float Along(Vec2 vector) const { return axis_ == Axis::Vertical ? vector.y : -vector.x; }
  void Place(float offset);
  /// A point of a node of the content, in the window's space.
  Vec2 InWindow(const Node& target, Vec2 point) const;

  Axis axis_;
  Node& content_;
  float offset_ = 0;
  float velocity_ = 0;
  /// While dragged: the offset less the pointer's place along the axis.
  std::optional<float> grip_;
  float offsetLastFrame_ = 0;
};

}  // namespace engine
