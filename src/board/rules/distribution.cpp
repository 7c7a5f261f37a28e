/*
 * Settles seats first and pictures second: the count of a cup or place changes before its
 * animation is put on the timeline, so later choices in the same call already see the new numbers.
 * A move goes to front cups, then to queue places, and a full fit ends with a drain of those
 * places into whatever cups now stand in front. The booster route shares no step with this: it
 * looks through all rows and removes full cups in one go at its end. Ties follow the order of the
 * level's lists, because the sorts are stable.
 */
#include "board/rules/distribution.h"

#include <algorithm>

#include "board/exits/hole_exit.h"
#include "board/exits/queue_place.h"
#include "board/exits/vertical_hole_exit.h"
#include "board/level_data.h"
#include "board/rules/timeline.h"
#include "player/constants.h"

namespace board {
namespace {

using namespace player::CONSTANT;

// From the moment that a cup's last characters set off: their flight, and the rise of the juice.
constexpr float kRemovalDelay = TimeHumanToHoleExit + 2 * TimeRotNuocHoleExit;
constexpr float kBoosterRemovalDelay =
    2 * TimeRotNuocHoleExit + level::kHumansPerCup * TimePerHumanToQueuePlace;

}  // namespace

int Distribution::CheckHoleExit(float timeStart, int idColor,
                                std::span<const int> listCostPathAllHuman) {
  std::span<const int> rest = listCostPathAllHuman;
  if (rest.empty()) return 0;
  // The delay adds up over calls, so this move starts after what is already booked. The cursor
  // keeps that start for all its cups, even if the delay moves on below.
  timeline_.TimeDelay += timeStart;
  const float cursor = timeline_.TimeDelay;

  std::vector<std::pair<HoleExit*, int>> fills;
  float timePerCup = 0;
  float advance = 0;
  // The columns are asked for again after each pass, since a filled cup gives way to the one
  // behind it, which may have the same colour. A pass either fills every cup it lists or uses up
  // the characters, so the loop ends.
  for (Columns columns = GetListHoleExitCanGo(idColor); !columns.empty() && !rest.empty();
       columns = GetListHoleExitCanGo(idColor)) {
    for (VerticalHoleExit* column : columns) {
      if (rest.empty()) break;
      HoleExit& cup = *column->Front();
      // The path lengths rise, so the last one of the share belongs to its farthest walker. With
      // lengths 3, 4, 5, 6 and room for three, the share is 3, the pace is five cells' time
      // divided by three, and the 6 is left for the next cup.
      const int share = std::min(cup.AmountHumanLeftCanGoHole(), static_cast<int>(rest.size()));
      // The tokens are spread over the time that the farthest of them walks.
      timePerCup = level_.grid.SecondsPerCell() * static_cast<float>(rest[share - 1]) /
                   static_cast<float>(share);
      rest = rest.subspan(share);
      cup.humanOnHole += share;
      fills.emplace_back(&cup, share);

      const bool isFull = cup.AmountHumanLeftCanGoHole() == 0;
      // Only the value of the last cup served is kept, and it is used only if everybody finds
      // room. At 0.2 s a character, a share of three that fills its cup adds 0.4 s; one that
      // leaves it open takes 0.2 s off.
      advance = isFull ? timePerCup * static_cast<float>(share - 1) : -timePerCup;
      if (isFull) column->RemoveHoleExit0(cursor + kRemovalDelay);
    }
  }
  // All cups of a move pour at the pace of the last one.
  for (const auto& fill : fills) {
    // Captured by value, because the action runs after the local list is gone.
    timeline_.AddActionGame(cursor, [this, fill, timePerCup] {
      fill.first->UpdateHumanGoHoleExit(effects_, fill.second, timePerCup);
    });
  }

  // A shortfall returns before the drain and before the delay moves on. Whoever was seated by then
  // stays seated; the caller gets only the number left over and turns it into a loss.
  const int amountLeft = CheckHumanGoToQueuePlace(static_cast<int>(rest.size()), idColor);
  if (amountLeft > 0) return amountLeft;
  timeline_.TimeDelay += advance;
  DrainQueuePlaces();
  return 0;
}

Distribution::Columns Distribution::GetListHoleExitIndex0PerVertical() const {
  Columns columns = level_.ListVerticalHoleExit;
  std::erase_if(columns, [](const VerticalHoleExit* column) { return !column->Front(); });
  // The fullest cup comes first, and equal cups keep the order of their columns. The null fronts
  // must be gone by now, since the projection dereferences them.
  std::ranges::stable_sort(columns, std::greater(), [](const VerticalHoleExit* column) {
    return column->Front()->humanOnHole;
  });
  return columns;
}

Distribution::Columns Distribution::GetListHoleExitCanGo(int idColor) const {
  Columns columns = GetListHoleExitIndex0PerVertical();
  std::erase_if(columns, [idColor](const VerticalHoleExit* column) {
    return column->Front()->ColorIdHole != idColor;
  });
  return columns;
}

std::vector<QueuePlace*> Distribution::PlacesByCount() const {
  std::vector<QueuePlace*> places = level_.ListQueuePlace;
  std::ranges::stable_sort(places, {}, &QueuePlace::NumberSeatOnQueuePlace);
  return places;
}

int Distribution::CheckHumanGoToQueuePlace(int amountCheck, int idColor) {
  while (amountCheck > 0) {
    // Asked anew each round, because a place that has just been filled up no longer qualifies.
    // Seven characters with 3 seats left in the first place put 3 there and look for another for
    // 4.
    QueuePlace* place = GetQueuePlaceSameColor(idColor);
    if (!place) break;
    const int amount = std::min(amountCheck, place->NumberSeatLeft());
    // The gaps between characters are one fewer than the characters: three of them take two steps.
    const float time = TimePerHumanToQueuePlace * static_cast<float>(amount - 1);
    place->UpdateHumanInQueue(timeline_.TimeDelay + time, idColor, amount);
    amountCheck -= amount;
  }
  return amountCheck;
}

QueuePlace* Distribution::GetQueuePlaceSameColor(int colorId) const {
  const std::vector<QueuePlace*> places = PlacesByCount();
  for (QueuePlace* place : places) {
    if (place->CurrentColorIdQueue == colorId && place->NumberSeatLeft() > 0) return place;
  }
  // The places are sorted by count, so if the first is not empty, none is. An empty place is
  // opened only when no place of this colour has a seat, which keeps a colour together. The level
  // must have at least one place.
  return places.front()->IsEmpty() ? places.front() : nullptr;
}

void Distribution::DrainQueuePlaces() {
  // The order is that of the counts before the drain.
  const std::vector<QueuePlace*> places = PlacesByCount();
  while (CheckQueuePlaceMove(places)) {
  }
}

bool Distribution::CheckQueuePlaceMove(std::span<QueuePlace* const> places) {
  for (QueuePlace* place : places) {
    if (place->IsEmpty()) continue;
    const Columns columns = GetListHoleExitCanGo(place->CurrentColorIdQueue);
    for (VerticalHoleExit* column : columns) {
      if (!place->IsEmpty()) PourInto(*column, *place);
    }
    // Starts over from the first place after any pour, since a new front cup may suit a place that
    // was passed over. Each such round moves at least one character, so the drain comes to an end.
    if (!columns.empty()) return true;
  }
  return false;
}

void Distribution::DrainQueuePlacesByCup() {
  while (CheckQueuePlaceMove1()) {
  }
}

bool Distribution::CheckQueuePlaceMove1() {
  for (VerticalHoleExit* column : GetListHoleExitIndex0PerVertical()) {
    for (QueuePlace* place : PlacesByCount()) {
      if (place->IsEmpty() || place->CurrentColorIdQueue != column->Front()->ColorIdHole) continue;
      // One pour and out: it changes both the fullness of the cups and the counts of the places,
      // so both orders have to be built again before the next choice.
      PourInto(*column, *place);
      return true;
    }
  }
  return false;
}

void Distribution::PourInto(VerticalHoleExit& column, QueuePlace& place) {
  HoleExit& cup = *column.Front();
  // A place with 5 and a cup with room for 3 move 3, which fills the cup and leaves 2 in the place
  // for the next front cup of that colour.
  const int amount = std::min(place.NumberSeatOnQueuePlace, cup.AmountHumanLeftCanGoHole());
  cup.humanOnHole += amount;
  const bool isFull = cup.AmountHumanLeftCanGoHole() == 0;

  // A pour that fills the cup waits until the column has scrolled it to the front.
  const std::optional<float> pending = column.LastRemovalDelay();
  const float start = isFull && pending ? *pending + TimeScrollVertical : timeline_.TimeDelay;
  place.MoveQueuePlaceToHoleExit(start, amount, column, cup);
  // Comes after the move has been scheduled, which still needs the cup at the front of its column.
  if (isFull) column.RemoveHoleExit0(start + kRemovalDelay);
}

void Distribution::CheckHoleExitWhenUsingBooster(std::vector<Delivery> listDataGroups) {
  // By index, since what a cup cannot take goes to the back of the list.
  for (std::size_t i = 0; i < listDataGroups.size(); ++i) {
    // A copy, because the push_back below may move the list's storage. Each round seats at least
    // one character: 7 with room for 3 become an entry of 4 at the back, and an entry of 0 is
    // skipped in the end.
    const Delivery entry = listDataGroups[i];
    const auto [column, cup] = entry.amount > 0 ? FindOpenCup(entry.colorId) : OpenCup{};
    if (!cup) continue;
    const int amount = std::min(entry.amount, cup->AmountHumanLeftCanGoHole());
    cup->humanOnHole += amount;
    column->ShowArrival(*cup,
                        [this, cup, amount] { cup->UpdateHumanGoHoleExit(effects_, amount); });
    listDataGroups.push_back({entry.colorId, entry.amount - amount});
  }
  for (VerticalHoleExit* column : level_.ListVerticalHoleExit) {
    // Full cups stay in their columns until all deliveries are placed, so the rows that
    // FindOpenCup compares do not shift in between.
    column->CheckRemoveHoleExit(kBoosterRemovalDelay);
  }
  level_.CheckGroupSameColorForHole();
}

// Row by row across the columns.
Distribution::OpenCup Distribution::FindOpenCup(int colorId) const {
  const auto isOpen = [colorId](const HoleExit* cup) {
    return cup->ColorIdHole == colorId && cup->AmountHumanLeftCanGoHole() > 0;
  };
  OpenCup best;
  std::ptrdiff_t bestRow = 0;
  for (VerticalHoleExit* column : level_.ListVerticalHoleExit) {
    const auto found = std::ranges::find_if(column->HoleExits, isOpen);
    const std::ptrdiff_t row = found - column->HoleExits.begin();
    // On equal rows the earlier column stays. With open cups at row 2 of the first column and row
    // 1 of the next two, the second column wins.
    if (found == column->HoleExits.end() || (best.cup && row >= bestRow)) continue;
    best = {column, *found};
    bestRow = row;
  }
  return best;
}

int Distribution::AmountHoleExitLeft() const {
  std::size_t count = 0;
  for (const VerticalHoleExit* column : level_.ListVerticalHoleExit) {
    count += column->HoleExits.size();
  }
  return static_cast<int>(count);
}

bool Distribution::AreAllExited() const {
  // The front pointer itself is the test: a column counts as emptied when it is null.
  return std::ranges::none_of(level_.ListVerticalHoleExit, &VerticalHoleExit::Front);
}

}  // namespace board
