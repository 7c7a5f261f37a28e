#pragma once

#include <functional>

#include "level/level_text.h"

namespace engine {
class Preferences;
}

namespace player {
class GameResourceData;
class LivesState;
}  // namespace player

namespace ui {
struct Context;
}

namespace board {

class Host;

/// The record of a level file, by its number from 1. In the game, `level::LevelLibrary::Load`.
using LevelSource = std::function<level::LevelResult(int fileNumber)>;

/// What a board is handed. All of it outlives the board.
struct Dependencies {
  ui::Context& ui;
  engine::Preferences& preferences;
  player::GameResourceData& wallet;
  player::LivesState& lives;
  Host& host;
  LevelSource levels;
  /// Shows the developer panel.
  bool isHack = false;
};

}  // namespace board
