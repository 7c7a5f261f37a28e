#pragma once

#include "level/level_text.h"
#include "support/drawn_level.h"
#include "support/game_fixture.h"

namespace support {

/// Every level is one of three holes, of which the second has a bomb of two moves.
struct ShortLevelFixture : GameFixture {
  ShortLevelFixture() {
    level::LevelDataJson level =
        DrawnLevel({"AABBCC", "AABBCC", "001122", "001122"}, {"0", "1", "2"});
    level.listHoles[1].CountDownBomb = 2;
    levelJson = WriteLevel(level, level::JsonLayout::Compact);
  }

  void Win() { TapHoles({0, 1, 2}); }
  void Lose() { TapHoles({0, 2}); }
  void LoseAndRetry() {
    Lose();
    Tap("LoseClose");
    Tap("LoseRetry");
  }
  bool IsAtHome() { return CanPress("Play") && !Board().HasLevel(); }
};

}  // namespace support
