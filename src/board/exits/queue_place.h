#pragma once

#include <deque>
#include <vector>

#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "level/level_json.h"

namespace board {

class CupVizez;
class EffectPools;
class HoleExit;
class VerticalHoleExit;

/// Seats for 32 characters of one colour that no cup can take yet. The count and the colour change
/// at once; the picture follows through a list of actions, strictly in their order.
class QueuePlace final : public engine::Component {
 public:
  explicit QueuePlace(engine::Node& node);

  int NumberSeatLeft() const { return level::kHumansPerQueuePlace - NumberSeatOnQueuePlace; }
  bool IsEmpty() const { return NumberSeatOnQueuePlace <= 0; }

  /// Takes characters. They appear as `cupFruits`, and as new tokens where those are too few.
  void UpdateHumanInQueue(float timeDelay, int idColor, int amount,
                          std::vector<CupVizez*> cupFruits = {});
  /// Gives the characters of its last seats to a cup of that column. While the board is not seen,
  /// or the column has juice still to show, the pour waits there for its turn (`ShowArrival`), and
  /// the place's later actions wait behind it.
  void MoveQueuePlaceToHoleExit(float timeDelay, int amount, VerticalHoleExit& column,
                                HoleExit& holeExit);
  /// Gives up its colour; the count is left to the caller.
  void SetEmpty(float timeDelay);
  /// Drops all that it holds.
  void ClearQueuePlace(float timeDelay);

  /// Runs the first action, if it is due.
  void Advance(float frameSeconds, EffectPools& effects);
  /// Also while its next pour waits for the board to be seen.
  bool IsSettled() const;

  /// Stays when the last characters are assigned to a cup, until they set off.
  int CurrentColorIdQueue = level::kNoColor;
  int NumberSeatOnQueuePlace = 0;

 private:
  enum class ActionTypeQueuePlace { TakeHuman, MoveToHoleExit, GoToEmpty };

  struct ActionQueuePlace {
    ActionTypeQueuePlace type;
    float timeDelay;
    int amount = 0;
    int colorId = level::kNoColor;
    VerticalHoleExit* column = nullptr;
    HoleExit* holeExit = nullptr;
    std::vector<CupVizez*> cupFruits;
  };

  void RunFront(EffectPools& effects);
  void StartSpawnCupFruits(const ActionQueuePlace& action, EffectPools& effects);
  void MoveToHoleExit(const ActionQueuePlace& action, EffectPools& effects);
  void ShowEmpty();
  void ShowColor(int colorId);
  void ShowTaken(int seats);

  engine::Image& body_;
  engine::Node& seats_;
  engine::Text& numberSeatLeftText_;
  /// In seat order.
  std::vector<CupVizez*> cupFruits_;
  std::deque<ActionQueuePlace> queueActionPlace_;
  /// The first action is a pour that its column plays when the cup can be seen.
  bool isPourWaiting_ = false;
  engine::Task counting_;
  engine::Task punch_;
};

}  // namespace board
