/*
 * Turns a level record into a hole's running state and keeps the lists of groups it may take. The
 * lists for its own colour and for its layer are filled together, so that when the layer runs out
 * the hole can switch to its own list without a new scan.
 */
#include "board/pieces/hole.h"

#include <algorithm>

#include "board/pieces/hole_view.h"
#include "board/pieces/ice.h"

namespace board {

// Out-of-use values are brought to one form here, so later tests stay simple: a layer colour with
// a count of 0 becomes no layer, a negative closed count becomes 0, and a bomb count of 0 or less
// becomes `kNoBomb`.
Hole::Hole(const level::HoleJson& record, int indexInFile, HoleView& holeView)
    : anchor{record.indexX, record.indexY},
      ColorIdHole(record.ColorIdHole),
      fileIndex(indexInFile),
      IndexInListHole(record.indexInListHole),
      view(holeView),
      KeyHole(record.KeyHole),
      ClosedHole(std::max(0, record.ClosedHole)),
      UpColorId(HasLayer(record) ? record.UpColorId : level::kNoColor),
      CountUpColor(HasLayer(record) ? record.CountUpColor : 0),
      CountdownBomb(record.CountDownBomb > 0 ? record.CountDownBomb : kNoBomb) {}

int Hole::CountIce() const { return view.GetIce() ? view.GetIce()->CountIce() : 0; }

void Hole::CheckGroupManSameColor(const Groups& groups) {
  ListGroupHumanSameColor.clear();
  ListGroupHumanSameColorLayer.clear();
  for (GroupHuman* group : groups) {
    if (!group->isCanMove) Register(*group);
  }
}

// Two separate tests, because a group whose colour is both the hole's and the layer's belongs in
// both lists. It does not look for duplicates, so a group should be registered once per refill.
void Hole::Register(GroupHuman& group) {
  if (group.ColorIdGroup == ColorIdHole) ListGroupHumanSameColor.push_back(&group);
  if (group.ColorIdGroup == UpColorId) ListGroupHumanSameColorLayer.push_back(&group);
}

void Hole::CheckGroupHumanSameColorMoved() {
  const auto isLeaving = [](const GroupHuman* group) { return group->isCanMove; };
  std::erase_if(ListGroupHumanSameColor, isLeaving);
  std::erase_if(ListGroupHumanSameColorLayer, isLeaving);
}

// An excess is dropped, not passed on to the hole beneath: 8 taken from a layer of 6 leaves 0.
// Clearing `UpColorId` switches `SearchColor` and `Candidates` to the hole's own colour at once,
// while the view still plays the layer's exit.
void Hole::ForceMinusCountLayerHole(int amount) {
  if (!IsLayered()) return;
  CountUpColor = std::max(0, CountUpColor - amount);
  if (CountUpColor == 0) UpColorId = level::kNoColor;
  view.UpdateTextLayerHole(CountUpColor);
}

}  // namespace board
