#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "level/validation.h"
#include "support/board_rig.h"
#include "support/drawn_level.h"

namespace board {

using Fills = std::vector<Snapshot::Fill>;
using level::LevelDataJson;
using player::Booster;
using testing::ElementsAre;
using testing::IsEmpty;

inline constexpr Snapshot::Fill kEmptyPlace{level::kNoColor, 0};

inline void PrintTo(const Snapshot::Fill& fill, std::ostream* out) {
  *out << fill.count << " of colour " << fill.color;
}

/// A drawn level (see `DrawnLevel`) of any number of groups: `Load` makes up the count.
using support::DrawnLevel;

struct BoardTest : testing::Test, support::BoardRig {
  /// A level must have a multiple of four groups, so the missing ones are added off the lattice,
  /// where they count but are never placed.
  void Start(LevelDataJson drawn, int levelNumber = 100) {
    while (level::CountGroups(drawn) % 4 != 0) drawn.ListGroupHuman.push_back({.indexX = 1});
    Load(std::move(drawn), levelNumber);
    ASSERT_TRUE(game.HasLevel());
  }

  int GroupsLeft() const { return static_cast<int>(State().groups.size()); }
  bool HasGroupAt(int x, int y) const {
    return std::ranges::any_of(State().groups,
                               [x, y](const auto& group) { return group.x == x && group.y == y; });
  }
  Snapshot::Hole HoleState(int index) const { return State().holes.at(index).value(); }
};

/// Five colours with one group each, and no front cup for any: the fifth tap finds no space.
inline LevelDataJson FiveColors(const std::vector<std::string>& columns = {"601234"}) {
  return DrawnLevel({"AABBCCDDEEGG",  //
                     "AABBCCDDEEGG",  //
                     "0#1#2#3#4#66",  //
                     "##########66"},
                    columns);
}

}  // namespace board
