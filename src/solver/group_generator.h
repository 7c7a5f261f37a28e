#pragma once

#include <span>
#include <vector>

#include "level/level_json.h"
#include "solver/map_data.h"
#include "solver/tally.h"

namespace engine {
class Random;
}

namespace solver {

/// Grows clusters of groups on its own copy of a board, and can take them back. It never touches
/// the groups that the board came with.
///
/// `avaSize` asks for shapes of that many blocks or one fewer, and five at most. `split` holds, for
/// each entry of `colorsUsed`, the people that the finished level has of that colour.
class GroupGenerator {
 public:
  static constexpr int kTriesPerColor = 300;

  /// `people` is what the level holds already. Every entry of `colorsUsed` must be a valid colour.
  GroupGenerator(MapData map, std::vector<int> colorsUsed, const ColorCounts& people,
                 engine::Random& random);

  /// Tries to place one random shape of each colour; true when it placed any.
  bool AutoCreateGroupHuman(int avaSize, const std::vector<int>& split, int tries = kTriesPerColor);
  /// Tries to place one shape of a random colour at `anchor`. A size of 0 succeeds at once.
  bool TryFillHuman(GridPoint anchor, int avaSize, const std::vector<int>& split);
  /// Whether the footprint is free at `anchor`, an even number of cells from the far edges.
  bool TryPlaceObjectToCell(GridPoint anchor, std::span<const GridPoint> boxObject) const;

  /// Makes the groups placed so far safe from `BackToBackUpAuto`.
  void ClearBackUpAuto() { committed_ = groups_.size(); }
  /// Removes the groups placed since the last `ClearBackUpAuto`.
  void BackToBackUpAuto();
  /// Removes every generated group.
  void RemoveCells();

  const MapData& Map() const { return map_; }
  /// The generated groups, in the order placed and not yet numbered.
  const std::vector<level::GroupHumanJson>& Groups() const { return groups_; }
  const ColorCounts& People() const { return people_; }

 private:
  int DrawSize(int avaSize);
  bool TryPlaceShape(GridPoint anchor, int blocks, int color, int quota);

  MapData map_;
  std::vector<int> colorsUsed_;
  ColorCounts people_;
  engine::Random& random_;
  std::vector<level::GroupHumanJson> groups_;
  std::size_t committed_ = 0;
};

}  // namespace solver
