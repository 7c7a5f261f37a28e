#pragma once

#include <string>
#include <variant>

#include "engine/core/geometry.h"

// What the platform posts to `Input`. Positions are in pixels of the game's area, y downward.
namespace engine {

/// A finger counts as the primary button.
enum class PointerButton { Primary, Secondary };

struct PointerMoved {
  Vec2 pixel;
};

struct PointerChanged {
  Vec2 pixel;
  bool isDown = true;
  PointerButton button = PointerButton::Primary;
};

struct WheelTurned {
  Vec2 pixel;
  /// Positive away from the user.
  float notches = 0;
};

struct KeyChanged {
  /// As printed on the key: "A", "1", "Space", "Return", "Backspace", "Delete", "Escape", "Left",
  /// "Left Shift" and so on. A held key may repeat its press.
  std::string key;
  bool isDown = true;
};

struct TextTyped {
  std::string text;
};

using InputEvent = std::variant<PointerMoved, PointerChanged, WheelTurned, KeyChanged, TextTyped>;

}  // namespace engine
