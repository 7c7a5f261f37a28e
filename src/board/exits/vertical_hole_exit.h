#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/scene/node.h"
#include "level/level_json.h"

namespace board {

class EffectPools;
class HoleExit;

/// A column of cups, the front one at the foot of its node's rectangle. It shows as many as that
/// holds.
class VerticalHoleExit final : public engine::Component {
 public:
  VerticalHoleExit(engine::Node& node, const level::VerticalHoleExitJson& record);

  /// The first cup that is not counted full, or null.
  HoleExit* Front() const;
  /// Marks the front cup as exited; it leaves the list when its slide begins.
  void RemoveHoleExit0(float timeDelay);
  /// Takes every full cup out of the list at once, and queues the slides that are not yet queued.
  void CheckRemoveHoleExit(float timeDelay);
  /// What is left of the delay of the removal that was queued last.
  std::optional<float> LastRemovalDelay() const;

  /// Starts the next slide once it is due and the one before has ended.
  void Advance(float frameSeconds, EffectPools& effects);
  bool IsSettled() const;

  /// Front first.
  std::vector<HoleExit*> HoleExits;

 private:
  struct ActionRemoveHoleExit {
    HoleExit* holeExit;
    float timeDelay;
  };

  void QueueRemoval(HoleExit& cup, float timeDelay);
  engine::Routine SlideOut(HoleExit& cup);
  void Respace(float seconds);

  /// The cups that have not begun to slide, listed or not.
  std::vector<HoleExit*> standing_;
  std::deque<ActionRemoveHoleExit> queueHoleRemove_;
  std::size_t rowsInView_ = 0;
  engine::Task slide_;
};

}  // namespace board
