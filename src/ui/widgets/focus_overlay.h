#pragma once

#include <array>

#include "engine/graphics/graphic.h"

namespace ui {

/// Darkens its parent's area and blocks presses there, but for one rectangle, which it follows.
class FocusOverlay final : public engine::Component {
 public:
  /// Starts hidden.
  explicit FocusOverlay(engine::Node& node);

  /// Comes up in front of its siblings, open around the target.
  void Show(engine::Node& targetRect);
  void Hide();
  bool IsActiveFocusOverlay() const { return GetNode().IsActive(); }

 private:
  void LateUpdate() override;

  engine::Ref<engine::Node> targetRect_;
  std::array<engine::Node*, 4> panels_{};
  engine::Node& frame_;
};

/// A spotlight: darkens everything around a sprite of the world, with a soft round edge. The light
/// stays inside the nearest node above it that has an area (the board's frame), and the dark covers
/// all beyond. It blocks no presses, and draws nothing without a target.
class FocusOverlaySprite final : public engine::Graphic {
 public:
  explicit FocusOverlaySprite(engine::Node& node);

  void Draw(engine::Painter& painter, const engine::Rect& rect) const override;

  /// The light falls on this node's rectangle.
  engine::Ref<engine::Node> targetSprite;

 private:
  const engine::Node* Area() const;
};

}  // namespace ui
