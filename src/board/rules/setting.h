#pragma once

#include "board/dependencies.h"
#include "engine/flow/scope.h"

namespace board {

class EffectPools;
class LevelData;

/// What all the rules of one level work with.
struct Setting {
  const Dependencies& outside;
  LevelData& level;
  EffectPools& effects;
  /// Ends with the level, and is busy for as long as a move or a result is under way.
  engine::Scope& routines;
};

}  // namespace board
