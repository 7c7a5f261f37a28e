/*
 * Darkens the surroundings of a target in two ways. FocusOverlay lays four press-blocking panels
 * around the target's rectangle and places them again in every LateUpdate while it has a target.
 * FocusOverlaySprite paints a ring of quads instead, clear near the target and dark further out.
 * Both bring the target into their own coordinates through RectIn, so it may sit anywhere else in
 * the scene tree.
 */
#include "ui/widgets/focus_overlay.h"

#include <algorithm>
#include <optional>

#include "engine/graphics/painter.h"
#include "engine/scene/stage.h"
#include "ui/theme/motion.h"
#include "ui/theme/theme.h"

namespace ui {
namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;

constexpr engine::Color kShade = kNight.WithAlpha(0.72f);
// Around the target, for a badge that overhangs it.
constexpr float kMargin = 22;

// Goes by way of canvas coordinates. The result is a bounding box, so a target that is turned
// relative to the space gets the upright rectangle around it.
Rect RectIn(const Node& space, const Node& target) {
  return space.ToCanvas().Inverse().Bounds(target.CanvasRect());
}

void Cover(Node& node, const Rect& area) { node.At(area.Center()).Size(area.Size()); }

}  // namespace

FocusOverlay::FocusOverlay(Node& node) : Component(node.Fill()), frame_(node.AddChild()) {
  for (Node*& panel : panels_) {
    panel = &node.Spawn<engine::Backdrop>(kShade).GetNode();
    panel->blocksPresses = true;
  }
  frame_.Add<engine::Image>("theme/focus_corners", kShade);
  frame_.AddChild().Fill(engine::Insets::All(-kMargin / 2)).Add<engine::Image>("theme/focus_frame");
  // The frame was created before the panels, so it has to be lifted above them.
  frame_.BringToFront();
  Node& arrow = AddIcon(frame_, "icon/arrow", {0, 100}, 130).GetNode();
  Bob(arrow.Anchor(engine::anchor::kTop).Rotate(-90), 16, 0.9f);
  node.SetActive(false);
}

void FocusOverlay::Show(Node& targetRect) {
  targetRect_ = targetRect;
  GetNode().BringToFront();
  GetNode().SetActive(true);
  // Places the panels at once, so that they do not appear around the previous target first.
  LateUpdate();
}

void FocusOverlay::Hide() {
  targetRect_ = {};
  GetNode().SetActive(false);
}

void FocusOverlay::LateUpdate() {
  if (!targetRect_) return;
  const Rect all = GetNode().LocalRect();
  const Rect open = RectIn(GetNode(), *targetRect_).Grown(kMargin);
  // The upper and lower panels take the full width, the side ones only the height of the opening.
  // None overlap, as the translucent shade would look darker there. A target from -50 to 50 is
  // opened from -72 to 72.
  Cover(*panels_[0], {{all.min.x, open.max.y}, all.max});
  Cover(*panels_[1], {all.min, {all.max.x, open.min.y}});
  Cover(*panels_[2], {{all.min.x, open.min.y}, {open.min.x, open.max.y}});
  Cover(*panels_[3], {{open.max.x, open.min.y}, {all.max.x, open.max.y}});
  Cover(frame_, open);
}

FocusOverlaySprite::FocusOverlaySprite(Node& node) : Graphic(node) { color = kShade; }

// Nodes without a size are passed over. Null means that no ancestor has an area, and the light is
// then unbounded.
const Node* FocusOverlaySprite::Area() const {
  for (const Node* above = GetNode().Parent(); above; above = above->Parent()) {
    const Vec2 size = above->LocalRect().Size();
    if (size.x > 0 && size.y > 0) return above;
  }
  return nullptr;
}

// The shape comes from the target's rectangle, not from the node's own, so the rectangle passed in
// goes unused.
void FocusOverlaySprite::Draw(engine::Painter& painter, const Rect& /*rect*/) const {
  constexpr int kSegments = 48;
  // In half-sizes of the target: the light reaches its corners, then fades out.
  constexpr float kLit = 1.3f;
  constexpr float kDark = 1.75f;
  if (!targetSprite) return;

  const Rect target = RectIn(GetNode(), *targetSprite);
  const Vec2 center = target.Center();
  const Vec2 half = target.Size() / 2;
  // Twice the root's diagonal, to carry the dark's outer edge past the screen.
  const float beyondScreen = 2 * RectIn(GetNode(), GetStage().Root()).Size().Length();
  const Node* area = Area();
  const std::optional<Rect> bounds =
      area ? std::optional(RectIn(GetNode(), *area)) : std::optional<Rect>();
  // How far, in half-sizes of the target, the light may reach that way before it leaves the area.
  const auto reach = [&](Vec2 heading) {
    float most = kDark;
    if (!bounds) return most;
    const Vec2 step{heading.x * half.x, heading.y * half.y};
    const auto limit = [&](float from, float low, float high, float by) {
      // Counts the steps to the edge in this direction: from 0 with a half-width of 50, an edge at
      // 60 is reached after 1.2, so the light ends there and not at 1.75. A step of 0 never meets
      // an edge.
      if (by > 0) most = std::min(most, (high - from) / by);
      if (by < 0) most = std::min(most, (low - from) / by);
    };
    limit(center.x, bounds->min.x, bounds->max.x, step.x);
    limit(center.y, bounds->min.y, bounds->max.y, step.y);
    // A centre outside the area can give a negative distance; 0 folds the light up to nothing in
    // that direction.
    return std::max(most, 0.0f);
  };

  // Each segment ends on the heading where the next begins, so neighbours share their corners.
  // Nothing is painted inside the inner ring, which leaves the target as it is.
  for (int i = 0; i < kSegments; ++i) {
    const Vec2 from = engine::Heading(360.0f * static_cast<float>(i) / kSegments);
    const Vec2 to = engine::Heading(360.0f * static_cast<float>(i + 1) / kSegments);
    const float fromReach = reach(from);
    const float toReach = reach(to);
    const auto at = [&](Vec2 heading, float halves) {
      return center + Vec2{heading.x * half.x, heading.y * half.y} * halves;
    };
    // Near the area's edge the light goes right up to it, and the dark begins there.
    painter.FillQuad({at(from, std::min(kLit, fromReach)), at(to, std::min(kLit, toReach)),
                      at(to, toReach), at(from, fromReach)},
                     color.WithAlpha(0), color);
    painter.FillQuad({at(from, fromReach), at(to, toReach), center + to * beyondScreen,
                      center + from * beyondScreen},
                     color, color);
  }
}

}  // namespace ui
