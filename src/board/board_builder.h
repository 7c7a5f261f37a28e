#pragma once

#include "board/level_data.h"

namespace board {

/// Places a record's objects on an empty level. Each step relies on the cells that the steps before
/// it have taken.
class BoardBuilder {
 public:
  BoardBuilder(LevelData& level, const level::LevelDataJson& record)
      : level_(level), record_(record) {}

  void Build(LevelData::Tunnels tunnels);

 private:
  void PlaceGroups();
  void PlaceHoles();
  void PlaceKeysAndLocks();
  void PlaceObstacles();
  void PlaceColumns();
  void PlaceTunnels(LevelData::Tunnels tunnels);
  void CheckDataHole();
  /// Gives a 2x2 block to a crate or a tunnel, if it is free.
  bool TryClaim(GridPoint anchor, TypeCell type);

  LevelData& level_;
  const level::LevelDataJson& record_;
};

}  // namespace board
