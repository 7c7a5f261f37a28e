/*
 * Copies the decided state of a live level into plain numbers that compare with ==. Groups are
 * sorted and holes are placed by their index in the file, so neither depends on the order of the
 * live lists, while tunnels, columns and queue places keep theirs.
 */
#include "board/snapshot.h"

#include <algorithm>

#include "board/exits/hole_exit.h"
#include "board/exits/queue_place.h"
#include "board/exits/vertical_hole_exit.h"
#include "board/level_data.h"
#include "board/pieces/tunnel.h"

namespace board {

Snapshot SnapshotOf(const LevelData& level, Outcome outcome) {
  Snapshot snapshot{.outcome = outcome};
  for (const GroupHuman* group : level.ListGroupHuman) {
    if (group->isCanMove) continue;
    snapshot.groups.push_back({group->anchor.x, group->anchor.y, group->ColorIdGroup,
                               group->CountIce(), group->IsHidden()});
  }
  std::ranges::stable_sort(snapshot.groups);

  // One slot per hole of the file: a hole that is absent from ListHoles leaves its slot empty
  // instead of shifting the others.
  snapshot.holes.resize(level.HoleCountOfFile());
  for (const Hole* hole : level.ListHoles) {
    snapshot.holes[hole->fileIndex] = {hole->ClosedHole, hole->CountIce(), hole->CountdownBomb,
                                       hole->CountUpColor, hole->LockHole};
  }
  for (const Tunnel* tunnel : level.ListTunnels) snapshot.tunnels.push_back(tunnel->Count());
  for (const VerticalHoleExit* column : level.ListVerticalHoleExit) {
    // Added before its cups are looked at, so a column whose cups have all left still keeps its
    // position.
    std::vector<Snapshot::Fill>& cups = snapshot.columns.emplace_back();
    for (const HoleExit* cup : column->HoleExits) {
      if (!cup->isExited) cups.push_back({cup->ColorIdHole, cup->humanOnHole});
    }
  }
  for (const QueuePlace* place : level.ListQueuePlace) {
    snapshot.places.push_back({place->IsEmpty() ? level::kNoColor : place->CurrentColorIdQueue,
                               place->NumberSeatOnQueuePlace});
  }
  return snapshot;
}

}  // namespace board
