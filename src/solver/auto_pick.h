#pragma once

#include <optional>

#include "level/level_json.h"
#include "solver/step_data.h"

// Obstacles that a level's solution survives by construction. Without a solution, or with one that
// plays a hole that the level does not have, each logs an error, changes nothing and returns false.
namespace solver {

/// Freezes the groups taken by the moves from `firstMove` up to, but not including, `endMove`,
/// counted from 0 and clamped to the solution. Each thaws exactly when its move comes.
bool AutoPickHumanIce(level::LevelDataJson& data, const std::optional<Solution>& solution,
                      int firstMove, int endMove);

/// Puts a bomb on the hole that takes each colour's last move, timed to that move. A bomb watches
/// its hole's own colour, so a colour that ends in an upper layer gets none.
bool AutoPickBomb(level::LevelDataJson& data, const std::optional<Solution>& solution);

}  // namespace solver
