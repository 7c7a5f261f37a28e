#pragma once

#include "engine/device/input_event.h"

namespace board {
class GameController;
}

// Plays the level that is on screen, in the game or in the level tool's try-play.
namespace playtest {

class Driver;

/// Null outside a level.
board::GameController* BoardOf(Driver& driver);

/// Runs frames until the board's walks, pours, countdowns and result routines have ended. Throws
/// `Error` when they do not, as while an ad holds the game still.
void Settle(Driver& driver);

/// Both throw `Error` when there is no such hole or cell. Holes count in file order, from 0.
void TapHole(Driver& driver, int fileIndex);
/// In the level tool, also on the board being edited.
void TapCell(Driver& driver, int x, int y,
             engine::PointerButton button = engine::PointerButton::Primary);
/// In the level tool: a cup of the board being edited, by its column and its place from the front.
void TapCup(Driver& driver, int column, int depth);

}  // namespace playtest
