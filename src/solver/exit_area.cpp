#include "solver/exit_area.h"

#include <algorithm>

#include "solver/ordering.h"

namespace solver {
namespace {

/// Whether a full cup waits until the cups linked to it are full as well.
enum class Links { Wait, Drag };

void RemoveFrontCup(ExitArea& area, ExitColumn& column) {
  for (int linked : column.Front().linkedHole) {
    ExitColumn& partner = area.holeExits[linked];
    if (!partner.IsEmpty()) ++partner.front;
  }
  ++column.front;
}

/// Moves `people` into the front cups of `color`, and into those that come forward meanwhile.
/// Returns whether a cup left.
bool PourIntoCups(ExitArea& area, int& people, int color, Links links) {
  bool anyLeft = false;
  for (bool cupLeft = true; cupLeft && people > 0; anyLeft |= cupLeft) {
    cupLeft = false;
    for (int index : area.GetHoleExitIndex(color)) {
      ExitColumn& column = area.holeExits[index];
      // A link may have taken this column's cup away since the list was made.
      if (column.IsEmpty() || column.Front().holeColor != color) continue;
      HoleExit& cup = column.Front();
      const int poured = std::min(people, cup.Remaining());
      cup.count += poured;
      people -= poured;
      if (cup.IsFull() && (links == Links::Drag || area.CheckRemove(cup))) {
        RemoveFrontCup(area, column);
        cupLeft = true;
      }
      if (people == 0) break;
    }
  }
  return anyLeft;
}

// A cup that a later slot fills may uncover one for an earlier slot, hence the repeated passes: the
// game pours such a slot at once too. Left for the next move, the slot can fill the queue, and the
// solver then calls lost a level that the game wins.
void DrainSlots(ExitArea& area) {
  const auto peopleIn = [&](int index) { return area.slots[index].count; };
  for (bool cupLeft = true; cupLeft && SlotUsage(area.slots) > 0;) {
    cupLeft = false;
    for (int index : IndicesInOrder(level::kQueuePlaceCount, peopleIn)) {
      Slot& slot = area.slots[index];
      cupLeft |= PourIntoCups(area, slot.count, slot.color, Links::Drag);
    }
  }
}

}  // namespace

bool Slot::AddHumans(int humanColor, int humanCount) {
  if ((count > 0 && color != humanColor) || Remaining() < humanCount) return false;
  color = humanColor;
  count += humanCount;
  return true;
}

int SlotUsage(const Slots& slots) {
  return static_cast<int>(
      std::ranges::count_if(slots, [](const Slot& slot) { return slot.count > 0; }));
}

bool ExitArea::HoleExitSimulate(int humanCount, int color) {
  PourIntoCups(*this, humanCount, color, Links::Wait);
  while (humanCount > 0) {
    const std::optional<int> index = GetSlotIndex(color);
    if (!index) return false;
    const int seated = std::min(humanCount, slots[*index].Remaining());
    slots[*index].AddHumans(color, seated);
    humanCount -= seated;
  }
  DrainSlots(*this);
  return true;
}

std::optional<int> ExitArea::GetSlotIndex(int color) const {
  std::optional<int> sameColor;
  std::optional<int> empty;
  for (int index = 0; index < std::ssize(slots); ++index) {
    const Slot& slot = slots[index];
    if (slot.count == 0) {
      if (!empty) empty = index;
    } else if (slot.color == color && slot.Remaining() > 0) {
      if (!sameColor || slot.count < slots[*sameColor].count) sameColor = index;
    }
  }
  return sameColor ? sameColor : empty;
}

std::vector<int> ExitArea::GetHoleExitIndex(int color) const {
  const auto room = [this](int index) { return holeExits[index].Front().Remaining(); };
  std::vector<int> indices;
  for (int index = 0; index < std::ssize(holeExits); ++index) {
    const ExitColumn& column = holeExits[index];
    if (!column.IsEmpty() && column.Front().holeColor == color) InsertInOrder(indices, index, room);
  }
  return indices;
}

bool ExitArea::CheckRemove(const HoleExit& cup) const {
  return std::ranges::all_of(cup.linkedHole, [this](int index) {
    return holeExits[index].IsEmpty() || holeExits[index].Front().IsFull();
  });
}

bool ExitArea::AreColumnsEmpty() const {
  return std::ranges::all_of(holeExits, &ExitColumn::IsEmpty);
}

ColumnBackups ExitArea::BackUpColumns() const {
  ColumnBackups backups{};
  for (std::size_t index = 0; index < holeExits.size(); ++index) {
    const ExitColumn& column = holeExits[index];
    backups[index] = {column.front, column.IsEmpty() ? 0 : column.Front().count};
  }
  return backups;
}

void ExitArea::RestoreColumns(const ColumnBackups& backups) {
  for (std::size_t index = 0; index < holeExits.size(); ++index) {
    ExitColumn& column = holeExits[index];
    for (; column.front > backups[index].front; --column.front) {
      if (!column.IsEmpty()) column.Front().count = 0;
    }
    if (!column.IsEmpty()) column.Front().count = backups[index].count;
  }
}

}  // namespace solver
