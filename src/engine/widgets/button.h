#pragma once

#include "engine/scene/input.h"

namespace engine {

/// Makes its node's rectangle pressable. Play-tests press it by its node's name, which has no
/// blanks and is unique among the buttons within reach at one time.
class Button : public PointerHandler {
 public:
  using PointerHandler::PointerHandler;

  /// A listener that ends with the button. For one that may end first, `Listen` to `clicked`.
  Button& OnClick(Action action);

  /// What a click does; nothing while it is not interactable.
  virtual void Click();

  void OnPointerDown(Vec2 point) override;
  void OnPointerUp(bool isClick) override;

  Signal<> clicked;
  /// The pointer went down on it (true), or that press ended in whatever way (false).
  Signal<bool> held;
  /// While false it still blocks presses, but does nothing.
  bool isInteractable = true;

 private:
  bool isHeld_ = false;
};

}  // namespace engine
