/*
 * Scrolls a content node by a single number, `offset_`, which grows as the content moves up or to
 * the left and which `Place` turns into the node's position. While a pointer holds the content,
 * its moves set the offset and `LateUpdate` only measures the speed. After the release
 * `LateUpdate` lets that speed run down and pulls an offset beyond either end back.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>

#include "engine/scene/stage.h"

namespace engine {
namespace {

// Rates of exponential decay, per second.
constexpr float kFlingFriction = 3;
constexpr float kSpringBack = 14;

// Beyond an end the content follows the finger by this share.
constexpr float kOverscrollGive = 0.35f;
constexpr float kWheelStep = 140;
constexpr float kRestSpeed = 10;

}  // namespace

ScrollView::ScrollView(Node& node, Axis axis)
    : PointerHandler(node), axis_(axis), content_(node.AddChild()) {
  node.clips = true;
  if (axis == Axis::Vertical) {
    content_.Dock(anchor::kTop, 0);
  } else {
    content_.Pivot(anchor::kLeft).anchorMin = anchor::kBottomLeft;
    content_.anchorMax = anchor::kTopLeft;
  }
}

Vec2 ScrollView::ContentPositionAt(float offset) const {
  return axis_ == Axis::Vertical ? Vec2{0, offset} : Vec2{-offset, 0};
}

float ScrollView::MaxOffset() const {
  const Vec2 excess = content_.LocalRect().Size() - GetNode().LocalRect().Size();
  return std::max(0.0f, axis_ == Axis::Vertical ? excess.y : excess.x);
}

void ScrollView::SetOffset(float offset) {
  // The content may have changed since it was last arranged, and `MaxOffset` needs its present
  // length.
  if (auto* layout = content_.Find<Layout>()) layout->Arrange();
  velocity_ = 0;
  Place(Clamp(offset, 0, MaxOffset()));
}

float ScrollView::NormalizedPosition() const {
  const float maxOffset = MaxOffset();
  // Content that fits in its window cannot scroll and counts as being at its start.
  return maxOffset > 0 ? offset_ / maxOffset : 0;
}

float ScrollView::OffsetCentering(const Node& target) const {
  const Vec2 center = InWindow(target, target.LocalRect().Center());
  return Clamp(offset_ + Along(GetNode().LocalRect().Center() - center), 0, MaxOffset());
}

float ScrollView::OffsetLeading(const Node& target, float margin) const {
  const Rect rect = target.LocalRect();
  const Rect window = GetNode().LocalRect();
  const Vec2 gap = axis_ == Axis::Vertical
                       ? Vec2{0, window.max.y - margin - InWindow(target, {0, rect.max.y}).y}
                       : Vec2{window.min.x + margin - InWindow(target, {rect.min.x, 0}).x, 0};
  return Clamp(offset_ + Along(gap), 0, MaxOffset());
}

Vec2 ScrollView::InWindow(const Node& target, Vec2 point) const {
  // Summed below the window only, since the window itself may be scaled to nothing for now.
  for (const Node* node = &target; node != &GetNode() && node->Parent(); node = node->Parent()) {
    point = node->ToParent(node->Parent()->LocalRect()).Apply(point);
  }
  return point;
}

void ScrollView::OnPointerDown(Vec2 point) {
  // Kept as a difference, so that the content does not jump to the pointer: an offset of 200
  // gripped at 50 gives 150, and a pointer at 80 then wants 230.
  grip_ = offset_ - Along(GetNode().FromCanvas(point));
  offsetLastFrame_ = offset_;
  velocity_ = 0;
  dragBegan.Emit();
}

void ScrollView::OnPointerMove(Vec2 point) {
  if (!grip_) return;
  const float wanted = *grip_ + Along(GetNode().FromCanvas(point));
  // With a maximum of 500, a wanted 600 is placed at 535.
  Place(Lerp(Clamp(wanted, 0, MaxOffset()), wanted, kOverscrollGive));
}

void ScrollView::OnPointerUp(bool /*isClick*/) {
  grip_.reset();
  if (!hasInertia) velocity_ = 0;
  dragEnded.Emit();
}

bool ScrollView::TakesDrag(Vec2 travel) const {
  // A travel as long in x as in y counts as sideways.
  return (std::abs(travel.y) > std::abs(travel.x)) == (axis_ == Axis::Vertical);
}

bool ScrollView::OnWheel(float notches) {
  if (axis_ != Axis::Vertical) return false;
  SetOffset(offset_ - notches * kWheelStep);
  return true;
}

void ScrollView::LateUpdate() {
  const float seconds = GetStage().GetScheduler().FrameSeconds(TimeBase::Real);
  // A frame without time would divide by zero below.
  if (seconds <= 0) return;
  if (grip_) {
    // Averaged with the frames before, since pointer events do not arrive once a frame.
    velocity_ = Lerp(velocity_, (offset_ - offsetLastFrame_) / seconds, 0.4f);
    offsetLastFrame_ = offset_;
    return;
  }

  const float inside = Clamp(offset_, 0, MaxOffset());
  // An exponential of the frame's length makes the decay the same at any frame rate: two frames of
  // half the length multiply to the same factor.
  const float spring = std::exp(-kSpringBack * seconds);
  // Beyond an end the speed fades at a rate of 28 instead of 3, so that the spring soon wins over
  // a fling.
  velocity_ *= inside == offset_ ? std::exp(-kFlingFriction * seconds) : spring * spring;
  if (std::abs(velocity_) < kRestSpeed) velocity_ = 0;
  const float overscroll = (offset_ - inside) * spring;
  Place(inside + (std::abs(overscroll) < 0.5f ? 0 : overscroll) + velocity_ * seconds);
}

void ScrollView::Place(float offset) {
  offset_ = offset;
  content_.position = ContentPositionAt(offset);
}

}  // namespace engine
