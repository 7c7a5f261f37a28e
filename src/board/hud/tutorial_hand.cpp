/*
 * Hangs a looping hand and a spreading ring under one new root on the grid. Both loops last
 * kTapSeconds, which keeps them in step, and the returned root holds all of it, darkening
 * included.
 */
#include "board/hud/tutorial_hand.h"

#include "board/pieces/draw_order.h"
#include "engine/flow/ease.h"
#include "engine/scene/animator.h"
#include "ui/theme/theme.h"
#include "ui/widgets/focus_overlay.h"

namespace board {
namespace {

using engine::Node;

constexpr float kTapSeconds = 1.0f;
constexpr engine::Vec2 kFingertip{0.4f, 0.95f};

}  // namespace

Node& AddTutorialHand(Node& grid, engine::Vec2 at, const std::optional<engine::Rect>& light) {
  Node& root = grid.AddChild();
  root.order = draw_order::kFront;
  if (light) {
    root.Add<ui::FocusOverlaySprite>().targetSprite =
        root.AddChild().At(light->Center()).Size(light->Size());
  }

  Node& ripple = ui::AddImage(root, "fx/ring", at, {190, 160}).GetNode();
  // Grows from scale 0.2 to 1.2 while it fades out.
  ripple.Add<engine::Loop>(kTapSeconds, [](Node& ring, float t) {
    ring.Scale(0.2f + engine::Eased(engine::Ease::OutQuad, t)).opacity = 1 - t;
  });
  // With the pivot on the fingertip, it is the fingertip that lies on `at`, and turning or scaling
  // the hand does not move it away.
  Node& hand = ui::AddIcon(root, "icon/hand", at, 150).GetNode().Pivot(kFingertip).Rotate(25);
  hand.Add<engine::Loop>(kTapSeconds, [at](Node& posed, float t) {
    const float lift = engine::Arc(t);
    posed.At(at + engine::Vec2{16, -26} * lift).Scale(0.9f + 0.18f * lift);
  });
  return root;
}

}  // namespace board
