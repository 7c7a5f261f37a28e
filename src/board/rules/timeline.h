#pragma once

#include <vector>

#include "engine/core/signal.h"

namespace board {

/// The board's timed actions, and the cursor behind which each move's pours are scheduled.
class Timeline {
 public:
  /// With room for the departures and pours of a large move, which a tap then need not allocate.
  Timeline() { listActions_.reserve(kRoomForActions); }

  /// The action runs in the next step at the earliest.
  void AddActionGame(float timeDelay, engine::Action action);
  /// Actions that come due together run from the newest to the oldest.
  void Advance(float frameSeconds);
  bool IsIdle() const { return listActions_.empty() && TimeDelay <= 0; }

  /// Seconds until the characters already sent to cups and queue places have arrived. It may end a
  /// little below 0.
  float TimeDelay = 0;

 private:
  // The 32 characters of a move, and the pours of its cups.
  static constexpr std::size_t kRoomForActions = 48;

  struct QueueAction {
    float timeDelay;
    engine::Action action;
  };

  std::vector<QueueAction> listActions_;
};

}  // namespace board
