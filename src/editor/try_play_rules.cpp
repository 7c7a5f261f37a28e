/*
 * Plays one finished move on a board, changing its cups and queue places directly. CheckHoleExit
 * pours into the matching front cups, seats the overflow in the queue, then repeats
 * CheckQueuePlaceMove until a pass finds no cup, and only then looks for a win. Both pouring paths
 * take their targets from GetListHoleExitCanGo and go through Pour, which removes a cup once it is
 * full. The targets are pointers into the board's columns, so such a list must not be reused after
 * its cups have been poured into.
 */
#include "editor/try_play_rules.h"

#include <algorithm>

#include "engine/core/log.h"
#include "level/level_json.h"

namespace editor {
namespace {

/// Counts the people into the cup, and takes a full cup out of its column.
void Pour(TryBoard& board, TryCup& cup, int amount) {
  // Callers cap the amount at AmountHumanLeftCanGoHole, so the count stops exactly at the limit.
  cup.humanOnHole += amount;
  if (cup.humanOnHole < level::kHumansPerCup) return;
  cup.isExited = true;
  for (auto& column : board.ListVerticalHoleExit) {
    // Matches by address, since cups with equal contents may stand in one column. The cups behind
    // shift forward, so afterwards `cup` no longer names the one that left; pointers into other
    // columns stay valid.
    std::erase_if(column, [&cup](const TryCup& standing) { return &standing == &cup; });
  }
}

}  // namespace

int TryCup::AmountHumanLeftCanGoHole() const { return level::kHumansPerCup - humanOnHole; }

int TryQueuePlace::NumberSeatLeft() const {
  return level::kHumansPerQueuePlace - NumberSeatOnQueuePlace;
}

bool TryQueuePlace::IsFull() const { return NumberSeatOnQueuePlace >= level::kHumansPerQueuePlace; }

std::vector<TryCup*> GetListHoleExitCanGo(TryBoard& board, int idColor) {
  std::vector<TryCup*> fronts;
  for (auto& column : board.ListVerticalHoleExit) {
    if (!column.empty() && column.front().ColorIdHole == idColor && !column.front().isExited) {
      fronts.push_back(&column.front());
    }
  }
  std::ranges::stable_sort(fronts, std::greater{}, &TryCup::humanOnHole);
  return fronts;
}

TryQueuePlace* GetQueuePlaceSameColor(TryBoard& board, int colorId) {
  TryQueuePlace* best = nullptr;
  TryQueuePlace* empty = nullptr;
  for (TryQueuePlace& place : board.ListQueuePlace) {
    // Skipping full places means that a returned place has at least one free seat, so each turn of
    // the seating loop makes progress.
    if (place.IsFull()) continue;
    if (!place.IsEmpty() && place.CurrentColorIdQueue == colorId) {
      if (!best || place.NumberSeatOnQueuePlace < best->NumberSeatOnQueuePlace) best = &place;
    } else if (place.IsEmpty() && !empty) {
      empty = &place;
    }
  }
  return best ? best : empty;
}

int CheckHumanGoToQueuePlace(TryBoard& board, int amountCheck, int idColor) {
  int seated = 0;
  while (amountCheck > 0) {
    TryQueuePlace* place = GetQueuePlaceSameColor(board, idColor);
    // People seated in earlier turns stay seated when this gives -1.
    if (!place) return -1;
    // With 5 people and 3 seats left, 3 sit here; the place is then full, so the next turn looks
    // for another one for the remaining 2.
    const int taken = std::min(amountCheck, place->NumberSeatLeft());
    place->CurrentColorIdQueue = idColor;
    place->NumberSeatOnQueuePlace += taken;
    seated += taken;
    amountCheck -= taken;
  }
  return seated;
}

bool CheckQueuePlaceMove(TryBoard& board) {
  std::ranges::stable_sort(board.ListQueuePlace, std::less{},
                           &TryQueuePlace::NumberSeatOnQueuePlace);
  bool hasMoved = false;
  for (TryQueuePlace& place : board.ListQueuePlace) {
    if (place.IsEmpty()) continue;
    // Looked up again for each place, because an earlier place may have filled a cup and brought
    // the one behind it to the front.
    const std::vector<TryCup*> fronts = GetListHoleExitCanGo(board, place.CurrentColorIdQueue);
    if (fronts.empty()) continue;
    hasMoved = true;
    for (TryCup* cup : fronts) {
      const int amount = std::min(place.NumberSeatOnQueuePlace, cup->AmountHumanLeftCanGoHole());
      place.NumberSeatOnQueuePlace -= amount;
      Pour(board, *cup, amount);
      if (place.IsEmpty()) break;
    }
    if (place.IsEmpty()) place.CurrentColorIdQueue = -1;
  }
  return hasMoved;
}

bool CheckWin(const TryBoard& board) {
  return std::ranges::all_of(board.ListVerticalHoleExit,
                             [](const auto& column) { return column.empty(); });
}

TryOutcome CheckHoleExit(TryBoard& board, int idColor, int amountHole) {
  if (amountHole <= 0) return TryOutcome::Playing;
  // Taken once, before pouring: a cup uncovered by this move is not in the list, so people reach
  // it only by way of the queue.
  const std::vector<TryCup*> fronts = GetListHoleExitCanGo(board, idColor);
  engine::Log("listHoleExit  so luog :  {}", fronts.size());
  for (TryCup* cup : fronts) {
    if (amountHole <= 0) break;
    const int amount = std::min(amountHole, cup->AmountHumanLeftCanGoHole());
    amountHole -= amount;
    Pour(board, *cup, amount);
  }
  if (amountHole > 0 && CheckHumanGoToQueuePlace(board, amountHole, idColor) < 0) {
    engine::Log("losee");
    return TryOutcome::Lost;
  }
  while (CheckQueuePlaceMove(board)) {
  }
  // Only the columns count here; people still waiting in the queue do not prevent a win.
  if (!CheckWin(board)) return TryOutcome::Playing;
  engine::Log("winnn");
  return TryOutcome::Won;
}

}  // namespace editor
