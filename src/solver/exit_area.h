#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "level/level_json.h"

namespace solver {

/// An exit cup.
struct HoleExit {
  int holeColor = 0;
  int count = 0;
  /// The columns whose front cups leave together with this one.
  std::vector<int> linkedHole;

  int Remaining() const { return level::kHumansPerCup - count; }
  bool IsFull() const { return Remaining() <= 0; }

  bool operator==(const HoleExit&) const = default;
};

/// A column of cups. Those that have left stay in `cups`, so that an undo only steps back.
struct ExitColumn {
  std::vector<HoleExit> cups;
  /// The index of the only cup that receives people.
  int front = 0;

  bool IsEmpty() const { return front == std::ssize(cups); }
  HoleExit& Front() { return cups[front]; }
  const HoleExit& Front() const { return cups[front]; }
  /// The cups that have not left, the front one first.
  std::span<const HoleExit> Standing() const { return std::span(cups).subspan(front); }

  bool operator==(const ExitColumn&) const = default;
};

/// A queue place. The colour of an empty one means nothing.
struct Slot {
  int color = 0;
  int count = 0;

  int Remaining() const { return level::kHumansPerQueuePlace - count; }
  /// Refuses, changing nothing, when the slot holds another colour or has too little room.
  bool AddHumans(int humanColor, int humanCount);

  bool operator==(const Slot&) const = default;
};

using Slots = std::array<Slot, level::kQueuePlaceCount>;

/// The number of slots that hold people.
int SlotUsage(const Slots& slots);

/// Where a column stood before a move: the cups behind its front one are always empty.
struct ColumnBackup {
  int front = 0;
  int count = 0;
};

using ColumnBackups = std::array<ColumnBackup, level::kMaxColumns>;

/// The cups and queue slots that receive the people of each move.
struct ExitArea {
  /// At most `level::kMaxColumns`.
  std::vector<ExitColumn> holeExits;
  Slots slots{};

  /// Pours a move into the front cups of its colour and the rest into slots, then drains the slots
  /// into front cups until nothing moves. False when people are left without room; those already
  /// placed stay where they are.
  bool HoleExitSimulate(int humanCount, int color);

  /// The least filled slot that holds `color` and has room, else the first empty one.
  std::optional<int> GetSlotIndex(int color) const;
  /// The columns whose front cup has `color`, the fullest first.
  std::vector<int> GetHoleExitIndex(int color) const;
  /// Whether every cup linked to `cup` is full. A column without cups holds nothing back.
  bool CheckRemove(const HoleExit& cup) const;
  bool AreColumnsEmpty() const;

  ColumnBackups BackUpColumns() const;
  void RestoreColumns(const ColumnBackups& backups);

  bool operator==(const ExitArea&) const = default;
};

}  // namespace solver
