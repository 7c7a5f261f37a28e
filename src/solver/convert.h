#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "level/level_json.h"
#include "solver/map_data.h"

namespace solver {

/// What a group can be to the solver beyond what a level file says.
struct GroupTraits {
  /// Makes it a VIP, to be taken within this many moves.
  int CountdownBomb = kNone;
  /// Makes it a colour-flip block, which first holds a group of this colour.
  int ColorFlipFirst = kNone;
  /// Makes it a box, which leaves an obstacle behind.
  bool BoxOut = false;
};

/// The kinds that the solver can play but that the game and its files do not have.
struct LevelExtras {
  /// By position in the level's list of groups.
  std::map<int, GroupTraits> groups;
  /// The columns linked to a cup, by the cup's column and depth.
  std::map<std::pair<int, int>, std::vector<int>> ConnectedHole;
};

/// The solver's board for a level; no tunnel has released anything yet. Logs an error and gives
/// nothing for an absurd size, a block that leaves the grid, or a colour outside 0 to 7.
std::optional<MapData> ConvertData(const level::LevelDataJson& data,
                                   const LevelExtras& extras = {});

/// The columns that the game uses, with every cup empty.
std::vector<ExitColumn> ConvertHoleExit(const std::vector<level::VerticalHoleExitJson>& columns);

}  // namespace solver
