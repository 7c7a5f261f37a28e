#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/input_event.h"
#include "engine/scene/node.h"

namespace engine {

/// A component that reacts to the primary pointer on its node's rectangle, and so blocks presses
/// there. Points are on the canvas.
class PointerHandler : public Component {
 public:
  explicit PointerHandler(Node& node) : Component(node) { node.blocksPresses = true; }

  virtual void OnPointerDown(Vec2 /*point*/) {}
  virtual void OnPointerMove(Vec2 /*point*/) {}
  /// Ends each press that it holds. `isClick`: released over it, rather than elsewhere or taken
  /// over by a drag.
  virtual void OnPointerUp(bool /*isClick*/) {}
  /// Whether it takes over a press on a node below it that has begun to move that way.
  virtual bool TakesDrag(Vec2 /*travel*/) const { return false; }
  /// Returns whether it used the turn; if not, the handlers above it are asked.
  virtual bool OnWheel(float /*notches*/) { return false; }

  /// While it has the keyboard (`Input::Focus`).
  virtual void OnKey(std::string_view /*key*/) {}
  virtual void OnText(std::string_view /*text*/) {}
  virtual void OnFocusLost() {}
};

/// Hands the platform's events to the canvas, and keeps what the canvas left for the world.
class Input {
 public:
  explicit Input(Stage& stage) : stage_(stage) {}

  /// The event takes effect at the start of the next frame.
  void Post(InputEvent event) { posted_.push_back(std::move(event)); }

  /// Where on the canvas this frame's first press of that button began, unless a node blocked it.
  std::optional<Vec2> WorldPress(PointerButton button = PointerButton::Primary) const;
  /// Whether a press that no node blocked is still held.
  bool IsHeldOnWorld(PointerButton button = PointerButton::Primary) const;
  /// Where the pointer is on the canvas.
  Vec2 Pointer() const { return pointer_; }

  /// The keys that went down in this frame, in order; none while a handler has the keyboard.
  const std::vector<std::string>& PressedKeys() const { return pressedKeys_; }

  /// Gives the keyboard to a handler, or to nobody. A press elsewhere takes it away.
  void Focus(PointerHandler* handler);
  PointerHandler* Focused() const { return focused_.Get(); }

  /// The frontmost node that blocks presses at that point of the canvas, or null.
  Node* HitTest(Vec2 point) const;
  /// The handler that a press there would reach, or null.
  PointerHandler* HandlerAt(Vec2 point) const;

 private:
  friend class Stage;

  struct WorldButton {
    std::optional<Vec2> press;
    bool isHeld = false;
  };

  void Dispatch();
  void Handle(const PointerMoved& event);
  void Handle(const PointerChanged& event);
  void Handle(const WheelTurned& event);
  void Handle(const KeyChanged& event);
  void Handle(const TextTyped& event);
  void Release(bool mayClick);
  void OfferDrag();
  Vec2 ToCanvas(Vec2 pixel) const;

  Stage& stage_;
  std::vector<InputEvent> posted_;
  Vec2 pointer_;
  WorldButton worldButtons_[2];
  Vec2 pressStart_;
  /// The node under the press, until the press has moved far enough to be a drag.
  Ref<Node> dragSource_;
  Ref<PointerHandler> pressed_;
  Ref<PointerHandler> focused_;
  std::vector<std::string> pressedKeys_;
  /// Down now, so that a key's repeats are not taken for new presses.
  std::vector<std::string> heldKeys_;
};

}  // namespace engine
