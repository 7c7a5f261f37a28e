/*
 * Sizes a bubble to fit a row of rewards and places it above a tail that marks a given point. The
 * node sits on that point, and the bubble alone slides sideways to stay within the parent.
 */
#include "events/reward_bubble.h"

namespace events {
namespace {

using engine::Vec2;

constexpr float kItemSide = 132;
constexpr float kPadding = 28;
constexpr float kHeight = kItemSide + 2 * kPadding;

}  // namespace

RewardBubble::RewardBubble(engine::Node& node)
    : Component(node),
      bubble_(ui::AddImage(node, "theme/bubble").GetNode()),
      items_(bubble_.Spawn<ui::RewardRow>(Vec2{}, Vec2{0, kItemSide})) {
  ui::AddImage(node, "theme/bubble_tail", {0, -10});
}

void RewardBubble::Show(Vec2 tip, std::span<const ui::RewardItem> items) {
  // Each item gets a tenth more than its side, plus padding at both ends: two items give 2 * 132 *
  // 1.1 + 56 = 346.4.
  const float width = static_cast<float>(items.size()) * kItemSide * 1.1f + 2 * kPadding;
  items_.GetNode().size.x = width;
  items_.Show(items);

  GetNode().At(tip);
  // How far the bubble's centre may lie from the parent's centre. With a parent 1080 wide and a
  // bubble of 346.4 it is 338.8, which leaves a margin of 28 at the edge.
  const float reach = (GetNode().Parent()->LocalRect().Size().x - width) / 2 - kPadding;
  // Subtracting `tip.x` turns the clamped centre into an offset from the tip. For a tip at 450 and
  // a reach of 338.8, the bubble moves 111.2 to the left while the tail stays at the tip.
  bubble_.At(engine::Clamp(tip.x, -reach, reach) - tip.x, kHeight / 2).Size(width, kHeight);
}

}  // namespace events
