#pragma once

#include <span>
#include <vector>

namespace board {

class EffectPools;
class HoleExit;
class LevelData;
class QueuePlace;
class Timeline;
class VerticalHoleExit;

/// Characters of one colour on their way to the cups.
struct Delivery {
  int colorId;
  int amount;
};

/// Decides where blended characters go. Every count is settled within the call; the pictures are
/// only scheduled.
class Distribution {
 public:
  Distribution(LevelData& level, Timeline& timeline, EffectPools& effects)
      : level_(level), timeline_(timeline), effects_(effects) {}

  /// Sends a move's characters, given by their path lengths in rising order, to the front cups of
  /// their colour and the rest to queue places. Returns how many found no room; if all did, the
  /// queue places then drain.
  [[nodiscard]] int CheckHoleExit(float timeStart, int idColor,
                                  std::span<const int> listCostPathAllHuman);

  /// Moves queued characters into front cups until none can move.
  void DrainQueuePlaces();
  /// The same, cup by cup rather than place by place: the fullest front cup is served first.
  void DrainQueuePlacesByCup();

  /// Straight into cups of any row, past the queue places; a cup out of view comes into view for
  /// it. What no cup can take is dropped.
  void CheckHoleExitWhenUsingBooster(std::vector<Delivery> listDataGroups);

  /// The cups that have not begun to leave.
  int AmountHoleExitLeft() const;
  bool AreAllExited() const;

 private:
  using Columns = std::vector<VerticalHoleExit*>;

  /// The columns whose front cup has that colour, the fullest cup first.
  Columns GetListHoleExitCanGo(int idColor) const;
  Columns GetListHoleExitIndex0PerVertical() const;
  std::vector<QueuePlace*> PlacesByCount() const;
  int CheckHumanGoToQueuePlace(int amountCheck, int idColor);
  QueuePlace* GetQueuePlaceSameColor(int colorId) const;
  bool CheckQueuePlaceMove(std::span<QueuePlace* const> places);
  bool CheckQueuePlaceMove1();
  void PourInto(VerticalHoleExit& column, QueuePlace& place);
  struct OpenCup {
    VerticalHoleExit* column = nullptr;
    HoleExit* cup = nullptr;
  };
  OpenCup FindOpenCup(int colorId) const;

  LevelData& level_;
  Timeline& timeline_;
  EffectPools& effects_;
};

}  // namespace board
