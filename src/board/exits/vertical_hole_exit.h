#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/node.h"
#include "level/level_json.h"

namespace board {

class EffectPools;
class HoleExit;

/// A column of cups, the front one at the foot of its node's rectangle. It shows as many as that
/// holds: the front ones, and any cup further back that juice is on its way to; when more must show
/// than fit, it draws smaller until they do.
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

  /// Plays `arrive`, the picture of juice reaching `cup` in any row, with the cup in view: at once
  /// when it stands in view, else once it has come forward in place of a cup nearer the front.
  /// It stays until its count has been readable for a while; its slide out waits for the count.
  /// While the board is not seen (`LevelData::IsBoardSeen`), all of it waits.
  void ShowArrival(HoleExit& cup, std::function<void()> arrive);
  /// Whether a pour into that cup has to go through `ShowArrival` to be seen: while the board is
  /// not seen, while the cup is out of view, and while juice poured before it has yet to play.
  bool IsPourToWait(const HoleExit& cup) const;
  /// Whether juice for that cup, or for any with none given, waits for the board to be seen.
  bool IsHeldFromView(const HoleExit* cup = nullptr) const;
  /// Whether juice poured into a cup has yet to play, or to be read.
  bool IsShowingArrivals() const { return !arrivals_.empty(); }

  /// Starts the next slide once it is due and the one before has ended.
  void Advance(float frameSeconds, EffectPools& effects);
  /// Also while all that is left waits for the board to be seen.
  bool IsSettled() const;

  /// Front first.
  std::vector<HoleExit*> HoleExits;

 private:
  struct ActionRemoveHoleExit {
    HoleExit* holeExit;
    float timeDelay;
  };

  struct Arrival {
    HoleExit* cup;
    /// Empty once it has played.
    std::function<void()> arrive;
    /// Until it plays; once it has, since the count settled.
    float seconds;
    /// Until the board is seen; meanwhile its cup is not brought into view.
    bool isHeld;
  };

  void QueueRemoval(HoleExit& cup, float timeDelay);
  bool IsAwaitingArrival(const HoleExit* cup) const;
  bool IsBoardSeen() const;
  /// Lets the held arrivals go on, once the board is seen.
  void ReleaseArrivals();
  void AdvanceArrivals(float frameSeconds);
  engine::Routine SlideOut(HoleExit& cup);
  /// The standing cups to show, in line order.
  std::vector<HoleExit*> CupsInView() const;
  void Respace(float seconds);

  /// The cups that have not begun to slide, listed or not.
  std::vector<HoleExit*> standing_;
  std::vector<HoleExit*> inView_;
  std::vector<Arrival> arrivals_;
  std::deque<ActionRemoveHoleExit> queueHoleRemove_;
  std::size_t rowsInView_ = 0;
  float laneHeight_ = 0;
  engine::Task slide_;
  engine::Task respacing_;
};

}  // namespace board
