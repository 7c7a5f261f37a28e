/*
 * Reads people and hole colours straight from the level data, without building a board.
 */
#include "solver/tally.h"

#include <algorithm>

namespace solver {

ColorCounts CountPeople(const level::LevelDataJson& data) {
  ColorCounts people{};
  const auto addGroup = [&people](int color) {
    // The check keeps the index inside the array.
    if (IsColor(color)) people[color] += level::kHumansPerGroup;
  };
  for (const level::GroupHumanJson& group : data.ListGroupHuman) addGroup(group.ColorIdGroup);
  for (const level::TunnelJson& tunnel : data.listTunnels) {
    std::ranges::for_each(tunnel.listColorIdGroupMan, addGroup);
  }
  return people;
}

std::vector<int> ColorsUsed(const level::LevelDataJson& data) {
  std::vector<int> colors;
  for (const level::HoleJson& hole : data.listHoles) {
    for (int color : {hole.UpColorId, hole.ColorIdHole}) {
      // Negative colours and repeats are dropped, but a colour of `kColorLimit` or more is listed,
      // although `CountPeople` leaves it out.
      if (color >= 0 && std::ranges::count(colors, color) == 0) colors.push_back(color);
    }
  }
  return colors;
}

}  // namespace solver
