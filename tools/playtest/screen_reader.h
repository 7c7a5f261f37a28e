#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace board {
class GameController;
}

namespace engine {
class Button;
class Stage;
}  // namespace engine

// What a player could read and press on a stage. What scrolling would bring into view counts too.
namespace playtest {

/// In drawing order. A text that lies under a popup is still among them.
std::vector<std::string> ShownTexts(const engine::Stage& stage);

struct NamedButton {
  std::string name;
  engine::Button* button;
};

/// The buttons that a press would reach and that would react to it, in drawing order. A blank in a
/// name becomes "_"; a name that is empty, or already taken, gets "#" and a number, as in
/// "close#2".
std::vector<NamedButton> ReachableButtons(const engine::Stage& stage);

/// A point of the canvas at which a press reaches the button, after scrolling to it if need be.
std::optional<engine::Vec2> ScrollAndAim(const engine::Button& button);

/// The board that is on screen, or null.
board::GameController* ShownBoard(const engine::Stage& stage);

}  // namespace playtest
