/*
 * Fills a level's grid and lists from its record, in a fixed order: groups, holes, keys,
 * obstacles, columns, tunnels, then a final check. A piece that takes cells must first pass the
 * grid's test, and a record that fails it is skipped without stopping the build. The order
 * matters, since keys look up holes that are already placed, and the final check goes over the
 * groups that the earlier steps have listed.
 */
#include "board/board_builder.h"

#include <algorithm>

#include "board/exits/vertical_hole_exit.h"
#include "board/pieces/draw_order.h"
#include "board/pieces/hole_view.h"
#include "board/pieces/tunnel.h"
#include "ui/theme/theme.h"

namespace board {
namespace {

using engine::Node;

constexpr float kColumnPitch = 222;
constexpr float kLaneWidth = 196;
constexpr int kLaneOrder = -100000;

template <class Record>
GridPoint AnchorOf(const Record& record) {
  return {record.indexX, record.indexY};
}

}  // namespace

void BoardBuilder::Build(LevelData::Tunnels tunnels) {
  PlaceGroups();
  PlaceHoles();
  PlaceKeysAndLocks();
  PlaceObstacles();
  PlaceColumns();
  PlaceTunnels(tunnels);
  CheckDataHole();
}

void BoardBuilder::PlaceGroups() {
  for (const level::GroupHumanJson& record : record_.ListGroupHuman) {
    if (!level_.grid.TryPlaceObjectToCell(AnchorOf(record), level::boxObject2x2)) continue;
    GroupHuman& group = level_.GridNode().Spawn<GroupHuman>(level_.grid, record);
    group.Occupy(level_.grid);
    level_.AddGroup(group);
  }
}

void BoardBuilder::PlaceHoles() {
  for (int index = 0; index < std::ssize(record_.listHoles); ++index) {
    // The index counts skipped records too: if record 1 finds no room, record 2 still becomes hole
    // 2, so keys that name holes by index stay right.
    const level::HoleJson& record = record_.listHoles[index];
    const GridPoint anchor = AnchorOf(record);
    if (!level_.grid.TryPlaceObjectToCell(anchor, level::boxObject4x4)) continue;

    Node& node = level_.GridNode().AddChild().At(level_.grid.CenterOf(anchor, 4));
    Hole& hole = level_.holes_.emplace_back(record, index, node.Add<HoleView>(record));
    // The cells and ListHoles keep this hole's address, so holes_ must not move its elements as it
    // grows.
    for (const GridPoint offset : level::boxObject4x4) {
      Cell& cell = *level_.grid.At(anchor + offset);
      cell.typeCell = TypeCell::CellHole;
      cell.holeOnCell = &hole;
    }
    level_.ListHoles.push_back(&hole);
  }
}

void BoardBuilder::PlaceKeysAndLocks() {
  for (const Hole* keyed : level_.ListHoles) {
    if (keyed->KeyHole == level::kNoKey) continue;
    const auto found = std::ranges::find(level_.ListHoles, keyed->KeyHole, &Hole::IndexInListHole);
    Hole* locked = found == level_.ListHoles.end() ? nullptr : *found;
    // The key shows the colour of the hole that it opens. When that hole was not placed, the key
    // takes its own hole's colour and nothing is locked.
    keyed->view.ActiveHoleHaveKey((locked ? locked : keyed)->ColorIdHole);
    if (!locked) continue;
    locked->LockHole = true;
    locked->view.ActiveLock();
  }
}

void BoardBuilder::PlaceObstacles() {
  for (const level::ObstacleJson& record : record_.listObstacles) {
    const GridPoint anchor = AnchorOf(record);
    if (!TryClaim(anchor, TypeCell::CellObstacle)) continue;
    const engine::Vec2 at = level_.grid.CenterOf(anchor, 2) + engine::Vec2{0, 3};
    ui::AddImage(level_.GridNode(), "board/crate", at).GetNode().order =
        draw_order::OfRow(anchor.y);
  }
}

void BoardBuilder::PlaceColumns() {
  const auto& columns = record_.ListVerticalHoleExitJsons;
  const int count = std::min(level::kMaxColumns, static_cast<int>(columns.size()));
  for (int index = 0; index < count; ++index) {
    // Centres the columns on x = 0, by the count after the limit: three stand at -222, 0 and 222,
    // two at -111 and 111.
    const float x = kColumnPitch * (static_cast<float>(index) - static_cast<float>(count - 1) / 2);
    Node& lane = level_.cupsNode_->AddChild().At(x, 0).Size(kLaneWidth, 0);
    lane.anchorMin = engine::anchor::kBottom;
    lane.anchorMax = engine::anchor::kTop;
    lane.order = kLaneOrder;
    lane.Add<engine::Image>("theme/round", ui::kNight.WithAlpha(0.14f));
    level_.ListVerticalHoleExit.push_back(&lane.Add<VerticalHoleExit>(columns[index]));
  }
}

void BoardBuilder::PlaceTunnels(LevelData::Tunnels tunnels) {
  for (const level::TunnelJson& record : record_.listTunnels) {
    if (!TryClaim(AnchorOf(record), TypeCell::CellTunnel)) continue;
    Tunnel& tunnel = level_.GridNode().Spawn<Tunnel>(level_.grid, record);
    level_.ListTunnels.push_back(&tunnel);
    if (tunnels == LevelData::Tunnels::Open) {
      level_.CheckMoveGroupHumanTunnel(tunnel);
    } else {
      tunnel.GenerateGroupManForTunnel(level_.grid);
    }
  }
}

void BoardBuilder::CheckDataHole() {
  for (GroupHuman* group : level_.ListGroupHuman) {
    group->CheckGroupHumanNeighborsSecret(level_.grid);
  }
  level_.CheckGroupSameColorForHole();
}

// The grid tests the whole 2x2 block before the first cell is marked, so a refusal leaves the cell
// types as they were. The test must also come first because At gives a pointer that is used
// unchecked.
bool BoardBuilder::TryClaim(GridPoint anchor, TypeCell type) {
  if (!level_.grid.TryPlaceObstacle(anchor, level::boxObject2x2)) return false;
  for (const GridPoint offset : level::boxObject2x2) {
    level_.grid.At(anchor + offset)->typeCell = type;
  }
  return true;
}

}  // namespace board
