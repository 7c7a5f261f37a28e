/*
 * Turns a press into a click: the press counts only if the button was interactable when it began,
 * and a release without such a press emits nothing.
 */
#include "engine/widgets/button.h"

namespace engine {

Button& Button::OnClick(Action action) {
  Listen(clicked, std::move(action));
  return *this;
}

void Button::Click() {
  if (isInteractable) clicked.Emit();
}

void Button::OnPointerDown(Vec2 /*point*/) {
  isHeld_ = isInteractable;
  if (isHeld_) held.Emit(true);
}

void Button::OnPointerUp(bool isClick) {
  if (!std::exchange(isHeld_, false)) return;
  held.Emit(false);
  if (isClick) Click();
}

}  // namespace engine
