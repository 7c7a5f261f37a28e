/*
 * Turns queued platform events into calls on handlers in the node tree, and records as world input
 * the presses that hit no node. Once a frame the queue is drained in order, after the previous
 * frame's presses and keys are cleared. A primary press is held by one handler until it is
 * released, or until a drag passes it to a handler further up. Keys and text go to the focused
 * handler, if there is one.
 */
#include "engine/scene/input.h"

#include "engine/scene/stage.h"

namespace engine {
namespace {

// In canvas units: about the wobble of a finger that means to tap.
constexpr float kDragThreshold = 24;

Node* Hit(Node& node, const Rect& parentRect, Vec2 pointInParent) {
  if (!node.IsActive()) return nullptr;
  const Rect rect = node.RectWithin(parentRect);
  const Vec2 point = node.ToParent(parentRect).Inverse().Apply(pointInParent);
  const bool isInside = rect.Contains(point);
  if (node.clips && !isInside) return nullptr;

  const auto& children = node.Children();
  // Backwards, because later siblings draw over earlier ones and so must be hit first.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (Node* hit = Hit(**child, rect, point)) return hit;
  }
  return node.blocksPresses && isInside ? &node : nullptr;
}

bool IsInteractive(const Node* node) {
  for (; node; node = node->Parent()) {
    if (!node->isInteractive) return false;
  }
  return true;
}

PointerHandler* HandlerOf(const Node* node) {
  PointerHandler* handler = node ? node->Find<PointerHandler>() : nullptr;
  return handler && handler->IsLive() && IsInteractive(node) ? handler : nullptr;
}

}  // namespace

std::optional<Vec2> Input::WorldPress(PointerButton button) const {
  return worldButtons_[static_cast<int>(button)].press;
}

bool Input::IsHeldOnWorld(PointerButton button) const {
  return worldButtons_[static_cast<int>(button)].isHeld;
}

void Input::Focus(PointerHandler* handler) {
  PointerHandler* previous = focused_.Get();
  if (previous == handler) return;
  // Changed before the old handler is told, so a `Focus` call from its hook acts on the new state.
  focused_ = handler;
  if (previous) previous->OnFocusLost();
}

Node* Input::HitTest(Vec2 point) const { return Hit(stage_.Root(), {}, point); }

PointerHandler* Input::HandlerAt(Vec2 point) const { return HandlerOf(HitTest(point)); }

void Input::Dispatch() {
  for (WorldButton& button : worldButtons_) button.press.reset();
  pressedKeys_.clear();
  if (focused_ && !focused_->IsLive()) Focus(nullptr);
  // Taking the queue first means that an event posted by a handler waits for the next dispatch and
  // cannot disturb this loop.
  for (const InputEvent& posted : std::exchange(posted_, {})) {
    std::visit([this](const auto& event) { Handle(event); }, posted);
  }
}

void Input::Handle(const PointerMoved& event) {
  pointer_ = ToCanvas(event.pixel);
  // Offered before the move is delivered, so a handler that takes the drag over gets this move
  // too.
  if (dragSource_ && Distance(pointer_, pressStart_) > kDragThreshold) OfferDrag();
  if (pressed_) pressed_->OnPointerMove(pointer_);
}

void Input::Handle(const PointerChanged& event) {
  pointer_ = ToCanvas(event.pixel);
  const bool isPrimary = event.button == PointerButton::Primary;
  WorldButton& world = worldButtons_[static_cast<int>(event.button)];
  // A new press while one is still held ends the old one without a click.
  if (isPrimary) Release(/*mayClick=*/!event.isDown);
  world.isHeld = false;
  if (!event.isDown) return;

  Node* hit = HitTest(pointer_);
  PointerHandler* handler = HandlerOf(hit);
  if (handler != focused_.Get()) Focus(nullptr);
  if (!hit) {
    // Keeps the frame's first press. If the release comes in the same frame, `press` stays set
    // while `isHeld` is already false.
    world = {world.press.value_or(pointer_), true};
  } else if (isPrimary) {
    pressStart_ = pointer_;
    dragSource_ = hit;
    pressed_ = handler;
    if (pressed_) pressed_->OnPointerDown(pointer_);
  }
}

void Input::Handle(const WheelTurned& event) {
  for (const Node* node = HitTest(ToCanvas(event.pixel)); node; node = node->Parent()) {
    if (PointerHandler* handler = HandlerOf(node); handler && handler->OnWheel(event.notches))
      break;
  }
}

void Input::Handle(const KeyChanged& event) {
  // An erased entry means that the key was already down, so this is a repeat: a focused handler
  // still receives it, but `pressedKeys_` does not.
  const bool wasHeld = std::erase(heldKeys_, event.key) > 0;
  if (!event.isDown) return;
  heldKeys_.push_back(event.key);
  if (focused_) {
    focused_->OnKey(event.key);
  } else if (!wasHeld) {
    pressedKeys_.push_back(event.key);
  }
}

void Input::Handle(const TextTyped& event) {
  if (focused_) focused_->OnText(event.text);
}

void Input::Release(bool mayClick) {
  dragSource_ = {};
  // Emptied before the call, so the press cannot be ended twice.
  if (PointerHandler* handler = std::exchange(pressed_, {}).Get()) {
    handler->OnPointerUp(mayClick && HandlerAt(pointer_) == handler);
  }
}

void Input::OfferDrag() {
  // Taking the source out makes this a single offer per press, whether or not a handler accepts.
  for (const Node* node = std::exchange(dragSource_, {}).Get(); node; node = node->Parent()) {
    PointerHandler* handler = HandlerOf(node);
    if (!handler || !handler->TakesDrag(pointer_ - pressStart_)) continue;
    if (handler == pressed_.Get()) return;
    Release(/*mayClick=*/false);
    pressed_ = handler;
    // Begins at the original point, so no travel is lost: a press at x = 0 now at x = 30 gives a
    // down at 0, then a move to 30.
    handler->OnPointerDown(pressStart_);
    return;
  }
}

Vec2 Input::ToCanvas(Vec2 pixel) const { return stage_.CanvasToPixels().Inverse().Apply(pixel); }

}  // namespace engine
