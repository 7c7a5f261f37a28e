#pragma once

#include <optional>
#include <vector>

namespace board {

class LevelData;

enum class Outcome { Playing, Won, NoSpace, Bomb };

/// The state of a level in plain numbers: what has been decided, whether or not it is shown yet.
struct Snapshot {
  struct Group {
    int x = 0;
    int y = 0;
    int color = 0;
    int ice = 0;
    bool isHidden = false;

    auto operator<=>(const Group&) const = default;
  };

  struct Hole {
    int closed = 0;
    int ice = 0;
    /// -1 without a bomb.
    int bomb = -1;
    /// What its upper layer still takes.
    int layer = 0;
    bool isLocked = false;

    bool operator==(const Hole&) const = default;
  };

  /// A cup or a queue place; an empty place has the colour -1.
  struct Fill {
    int color = 0;
    int count = 0;

    bool operator==(const Fill&) const = default;
  };

  Outcome outcome = Outcome::Playing;
  /// Those on the grid, sorted.
  std::vector<Group> groups;
  /// In file order; nothing for one that has vanished or never fitted.
  std::vector<std::optional<Hole>> holes;
  /// The count that each shows.
  std::vector<int> tunnels;
  /// The cups that are not yet full, front first.
  std::vector<std::vector<Fill>> columns;
  std::vector<Fill> places;

  bool operator==(const Snapshot&) const = default;
};

Snapshot SnapshotOf(const LevelData& level, Outcome outcome);

}  // namespace board
