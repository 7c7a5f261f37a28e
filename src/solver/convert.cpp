/*
 * Builds the solver's board from a level, or gives nothing as soon as one check fails. ConvertData
 * checks the size, then hands one MapData through five steps, each of which tests a block or a
 * colour before storing it. Every refusal goes through Refuse, whose false runs back up the chain.
 * The order of the steps matters: cells are overwritten as later blocks are placed, and the
 * tunnels come after the groups because locking an exit depends on what already stands there.
 */
#include "solver/convert.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "level/validation.h"

namespace solver {
namespace {

using level::LevelDataJson;

// Sides in cells. Obstacles, groups, tunnels and tunnel exits share the smaller one.
constexpr int kBlockSide = 2;
constexpr int kHoleSide = 4;

template <class Object>
GridPoint PivotOf(const Object& object) {
  return {object.indexX, object.indexY};
}

/// A tunnel without a valid direction has its exit on itself, and so never releases anything.
GridPoint ExitPivotOf(const level::TunnelJson& tunnel) {
  const int direction = tunnel.DirectTunnel;
  if (direction < 0 || direction >= std::ssize(level::direction2spaces)) return PivotOf(tunnel);
  return PivotOf(tunnel) + level::direction2spaces[direction];
}

// The result is always false, so a check can read `condition || Refuse(...)`: the message is
// logged only when the condition fails, and the caller passes the false on.
bool Refuse(const std::string& reason) {
  engine::LogError("The solver cannot take this level: {}.", reason);
  return false;
}

bool CheckColor(std::string_view what, int color) {
  return IsColor(color) ||
         Refuse(fmt::format("{} has the colour {}, outside 0 to {}", what, color, kColorLimit - 1));
}

// The pivot is the block's corner with the lowest x and y. On a grid 10 wide, a hole of side 4 may
// start at x = 6 at most and then covers 6 to 9. A grid narrower than the block gives a negative
// bound, so no pivot passes.
bool CheckBlock(const LevelDataJson& data, std::string_view what, GridPoint pivot, int side) {
  const bool fits =
      pivot.x >= 0 && pivot.y >= 0 && pivot.x <= data.SizeX - side && pivot.y <= data.SizeY - side;
  return fits || Refuse(fmt::format("{} at ({}, {}) leaves the grid", what, pivot.x, pivot.y));
}

// A size of 0 passes; such a grid simply has no room for any block. The upper limit is tested
// before ConvertData creates the map.
bool CheckSize(const LevelDataJson& data) {
  const auto [shorter, longer] = std::minmax(data.SizeX, data.SizeY);
  return (shorter >= 0 && longer <= level::kMaxGridSize) ||
         Refuse(fmt::format("the grid is {} x {}", data.SizeX, data.SizeY));
}

// Does no bounds check of its own, so callers run CheckBlock on the pivot first.
void MarkBlock(MapData& map, GridPoint pivot, TypeCell type, int value) {
  for (GridPoint pos : BlockAt(pivot)) map.At(pos).Set(type, SpecialType::None, value);
}

bool AddObstacles(MapData& map, const LevelDataJson& data) {
  for (const level::ObstacleJson& obstacle : data.listObstacles) {
    if (!CheckBlock(data, "an obstacle", PivotOf(obstacle), kBlockSide)) return false;
    MarkBlock(map, PivotOf(obstacle), TypeCell::CellObstacle, 0);
  }
  return true;
}

Hole ConvertHole(const level::HoleJson& source) {
  Hole hole{.pivot = PivotOf(source), .color = source.ColorIdHole};
  if (source.ClosedHole > 0) {
    engine::Log("LiMIT HOLE");
    hole.limit = source.ClosedHole;
  }
  if (source.CountDownBomb > 0) hole.bombCount = source.CountDownBomb;
  // A layered hole plays its upper colour first. With ColorIdHole 2, UpColorId 5 and CountUpColor
  // 3 it gets colour 5, limit 3 and bottom colour 2. This comes after ClosedHole, so the layer's
  // limit replaces that one. Unlike the other counts, a CountUpColor of 0 still counts as set.
  if (source.UpColorId >= 0 && source.CountUpColor >= 0) {
    engine::LogWarning("LAYER HOLE INIT");
    hole.color = source.UpColorId;
    hole.limit = source.CountUpColor;
    hole.bottomLayerColor = source.ColorIdHole;
  }
  if (source.CountIce > 0) {
    engine::Log("Hole ice");
    hole.frozenCount = source.CountIce;
  }
  return hole;
}

// A key names a hole by its identity, which need not be its position in the list.
void LinkKeys(MapData& map, const std::vector<level::HoleJson>& holes) {
  for (std::size_t index = 0; index < holes.size(); ++index) {
    const int key = holes[index].KeyHole;
    const auto locked = std::ranges::find(holes, key, &level::HoleJson::indexInListHole);
    // A key that matches no hole is ignored without an error. The test for kNoKey keeps a keyless
    // hole from being linked to one whose identity happens to have that value.
    if (key == level::kNoKey || locked == holes.end()) continue;
    // From here on the link is a position. If the identities are 7 and 3 and the first hole has
    // key 3, holeList[0].holeKey becomes 1 and holeList[1] is marked as locking. This needs
    // holeList to be in the same order as the level's list.
    const auto lockedIndex = static_cast<int>(locked - holes.begin());
    map.holeList[index].holeKey = lockedIndex;
    map.holeList[lockedIndex].isLocking = true;
  }
}

bool AddHoles(MapData& map, const LevelDataJson& data) {
  for (const level::HoleJson& source : data.listHoles) {
    const Hole hole = ConvertHole(source);
    // Both colours are tested because a layered hole has two: ColorIdHole is then the bottom one,
    // and `hole.color` the upper one.
    if (!CheckBlock(data, "a hole", hole.pivot, kHoleSide) ||
        !CheckColor("a hole", source.ColorIdHole) || !CheckColor("a hole's layer", hole.color)) {
      return false;
    }
    for (GridPoint pos : hole.HoleCells()) {
      map.At(pos).Set(TypeCell::CellHole, SpecialType::None, map.HoleCount());
    }
    map.holeList.push_back(hole);
  }
  // Linked only after the loop, since a key may name a hole that comes later in the list.
  LinkKeys(map, data.listHoles);
  return true;
}

// A group of several kinds gets a record of each, and its cells show the last.
void AddGroup(MapData& map, const level::GroupHumanJson& group, const GroupTraits& traits) {
  const GridPoint pivot = PivotOf(group);
  const int color = group.ColorIdGroup;
  // The plain group is placed first, and each kind below places it again with its own value: a
  // list index for hidden and frozen groups, a colour for the others.
  map.PlaceGroup(pivot, SpecialType::None, color);
  if (group.typeGroupHuman == level::TypeGroupHuman::HumanSecret) {
    // The size is read before the push, so it is the index that the new record gets. The frozen
    // group below relies on the same order.
    map.PlaceGroup(pivot, SpecialType::HiddenHuman, static_cast<int>(map.hiddenHumanList.size()));
    map.hiddenHumanList.push_back({pivot, color});
  }
  if (group.CountIce > 0) {
    map.PlaceGroup(pivot, SpecialType::FrozenHuman, static_cast<int>(map.frozenHumanList.size()));
    map.frozenHumanList.push_back({pivot, color, group.CountIce});
  }
  // A countdown of 0 still makes a VIP, whereas an ice count of 0 means no ice.
  if (traits.CountdownBomb >= 0) {
    map.PlaceGroup(pivot, SpecialType::VIPHuman, color);
    map.vipHumanList.push_back({pivot, color, traits.CountdownBomb});
  }
  if (traits.ColorFlipFirst >= 0) {
    // The cells show the colour that comes first, while the record keeps the group's own colour
    // for later.
    map.PlaceGroup(pivot, SpecialType::GridHuman, traits.ColorFlipFirst);
    map.gridHumans.push_back({pivot, color});
  }
  if (traits.BoxOut) map.PlaceGroup(pivot, SpecialType::BoxHuman, color);
}

bool AddGroups(MapData& map, const LevelDataJson& data, const LevelExtras& extras) {
  for (int index = 0; index < std::ssize(data.ListGroupHuman); ++index) {
    const level::GroupHumanJson& group = data.ListGroupHuman[index];
    if (!CheckBlock(data, "a group", PivotOf(group), kBlockSide) ||
        !CheckColor("a group", group.ColorIdGroup)) {
      return false;
    }
    // Traits are looked up by position in the level's list. A group without an entry gets the
    // defaults, and so is only what the level file makes it.
    const auto traits = extras.groups.find(index);
    AddGroup(map, group, traits == extras.groups.end() ? GroupTraits{} : traits->second);
  }
  return true;
}

// The tool locks a tunnel's exit whatever the tunnel holds, so that nothing is put where its
// groups come out; an empty tunnel's exit stays locked, as nothing ever releases it.
void LockExitBlock(MapData& map, const Tunnel& tunnel) {
  for (GridPoint pos : BlockAt(tunnel.spacePivot)) {
    Cell& cell = map.At(pos);
    // A group of a special kind keeps its type, as a cell has room for just one. Only `spType`
    // changes, so a locked plain group keeps its colour.
    const bool isPlainGroup = cell.IsHuman() && cell.spType == SpecialType::None;
    if (cell.IsEmpty() || isPlainGroup) cell.spType = SpecialType::TunnelLock;
  }
}

bool AddTunnels(MapData& map, const LevelDataJson& data) {
  const auto checkColor = [](int color) { return CheckColor("a group in a tunnel", color); };
  for (const level::TunnelJson& source : data.listTunnels) {
    // The exit is checked as well as the tunnel, because LockExitBlock writes to its cells.
    if (!CheckBlock(data, "a tunnel", PivotOf(source), kBlockSide) ||
        !CheckBlock(data, "a tunnel's exit", ExitPivotOf(source), kBlockSide) ||
        !std::ranges::all_of(source.listColorIdGroupMan, checkColor)) {
      return false;
    }
    // The index is taken before the tunnel is pushed, so the cells point at the record added next.
    MarkBlock(map, PivotOf(source), TypeCell::CellTunnel, static_cast<int>(map.tunnelList.size()));
    map.tunnelList.push_back({PivotOf(source), ExitPivotOf(source), source.listColorIdGroupMan});
    LockExitBlock(map, map.tunnelList.back());
  }
  return true;
}

bool AddCups(MapData& map, const LevelDataJson& data, const LevelExtras& extras) {
  std::vector<ExitColumn>& columns = map.exits.holeExits;
  columns = ConvertHoleExit(data.ListVerticalHoleExitJsons);
  for (int index = 0; index < std::ssize(columns); ++index) {
    // Links are used unchecked as indices when a cup leaves, so each must name an existing column.
    // A link to the cup's own column would step that column forward twice.
    const auto isOtherColumn = [&](int linked) {
      return linked >= 0 && linked < std::ssize(columns) && linked != index;
    };
    for (int depth = 0; depth < std::ssize(columns[index].cups); ++depth) {
      HoleExit& cup = columns[index].cups[depth];
      if (!CheckColor("a cup", cup.holeColor)) return false;
      // Keyed by column and depth, with depth 0 at the front: an entry {1, 0} holding 2 ties the
      // first cup of column 1 to column 2. Entries for cups that do not exist are never looked up.
      const auto links = extras.ConnectedHole.find({index, depth});
      if (links != extras.ConnectedHole.end()) cup.linkedHole = links->second;
      if (!std::ranges::all_of(cup.linkedHole, isOtherColumn)) {
        return Refuse("a cup is linked to its own column or to none");
      }
    }
  }
  return true;
}

}  // namespace

std::optional<MapData> ConvertData(const LevelDataJson& data, const LevelExtras& extras) {
  if (!CheckSize(data)) return std::nullopt;
  MapData map(data.SizeX, data.SizeY);
  // The first step that refuses ends the chain, and the half-filled map is dropped with it.
  if (AddObstacles(map, data) && AddHoles(map, data) && AddGroups(map, data, extras) &&
      AddTunnels(map, data) && AddCups(map, data, extras)) {
    return map;
  }
  return std::nullopt;
}

std::vector<ExitColumn> ConvertHoleExit(const std::vector<level::VerticalHoleExitJson>& columns) {
  // Columns beyond kMaxColumns are left out. Colours are copied unchecked; AddCups tests them
  // afterwards.
  std::vector<ExitColumn> converted(std::min<std::size_t>(columns.size(), level::kMaxColumns));
  for (std::size_t index = 0; index < converted.size(); ++index) {
    for (const level::HoleExitJson& cup : columns[index].ListHoleExitJson) {
      converted[index].cups.push_back({.holeColor = cup.ColorIdHoleExit});
    }
  }
  return converted;
}

}  // namespace solver
