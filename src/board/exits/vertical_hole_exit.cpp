#include "board/exits/vertical_hole_exit.h"

#include <algorithm>

#include "board/effects/effect_pools.h"
#include "board/exits/hole_exit.h"
#include "board/layout.h"
#include "board/level_data.h"
#include "engine/flow/tween.h"
#include "player/constants.h"
#include "ui/sound_controller.h"

namespace board {
namespace {

using engine::Node;
using engine::Vec2;

constexpr float kFrontHeight = 80;
constexpr float kRowPitch = 104;
// A cup's height above its middle.
constexpr float kHeadroom = 68;
constexpr float kFrontScale = 1.08f;
constexpr float kBehindScale = 0.92f;
// The smallest that a column draws, to make room for more cups than fit.
constexpr float kLeastCloseUp = 0.45f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kSlideDistance = 1100;
// How long a cup that a delivery reaches stays in view once its count has settled; less while
// another cup waits for its place.
constexpr float kArrivalHoldSeconds = 1.2f;
constexpr float kArrivalHoldSecondsWhileOthersWait = 0.5f;

bool Has(const std::vector<HoleExit*>& cups, const HoleExit* cup) {
  return std::ranges::find(cups, cup) != cups.end();
}

}  // namespace

VerticalHoleExit::VerticalHoleExit(Node& node, const level::VerticalHoleExitJson& record)
    : Component(node) {
  for (const level::HoleExitJson& cup : record.ListHoleExitJson) {
    Node& cupNode = node.AddChild().Anchor(engine::anchor::kBottom);
    cupNode.order = -static_cast<int>(HoleExits.size());
    HoleExits.push_back(&cupNode.Add<HoleExit>(cup.ColorIdHoleExit));
  }
  standing_ = HoleExits;
  node.Add<SizeWatcher>([this](Vec2 size) {
    laneHeight_ = size.y;
    rowsInView_ =
        1 + static_cast<std::size_t>(std::max(0.0f, size.y - kFrontHeight - kHeadroom) / kRowPitch);
    Respace(0);
  });
}

HoleExit* VerticalHoleExit::Front() const {
  const auto front = std::ranges::find(HoleExits, false, &HoleExit::isExited);
  return front == HoleExits.end() ? nullptr : *front;
}

void VerticalHoleExit::RemoveHoleExit0(float timeDelay) {
  if (HoleExit* front = Front()) QueueRemoval(*front, timeDelay);
}

void VerticalHoleExit::CheckRemoveHoleExit(float timeDelay) {
  for (auto cup = HoleExits.rbegin(); cup != HoleExits.rend(); ++cup) {
    if ((*cup)->AmountHumanLeftCanGoHole() == 0) QueueRemoval(**cup, timeDelay);
  }
  std::erase_if(HoleExits, [](const HoleExit* cup) { return cup->isExited; });
}

void VerticalHoleExit::QueueRemoval(HoleExit& cup, float timeDelay) {
  if (!std::exchange(cup.isExited, true)) queueHoleRemove_.push_back({&cup, timeDelay});
}

std::optional<float> VerticalHoleExit::LastRemovalDelay() const {
  if (queueHoleRemove_.empty()) return std::nullopt;
  return queueHoleRemove_.back().timeDelay;
}

void VerticalHoleExit::ShowArrival(HoleExit& cup, std::function<void()> arrive) {
  // A cup that has begun to leave can no longer be brought back; what waits for it goes on.
  if (!Has(standing_, &cup)) return arrive();
  arrivals_.push_back({&cup, std::move(arrive), player::CONSTANT::TimeScrollVertical, true});
  if (IsBoardSeen()) ReleaseArrivals();
}

void VerticalHoleExit::ReleaseArrivals() {
  const std::vector<HoleExit*> before = inView_;
  std::vector<Arrival*> released;
  for (Arrival& arrival : arrivals_) {
    if (std::exchange(arrival.isHeld, false)) released.push_back(&arrival);
  }
  if (released.empty()) return;
  if (CupsInView() != before) Respace(player::CONSTANT::TimeScrollVertical);
  // A cup that stands in view already takes its juice without waiting.
  if (inView_ != before) return;
  for (Arrival* arrival : released) {
    if (Has(before, arrival->cup)) {
      std::exchange(arrival->arrive, nullptr)();
      arrival->seconds = 0;
    }
  }
}

bool VerticalHoleExit::IsBoardSeen() const {
  const auto* level = GetNode().FindAbove<LevelData>();
  return !level || level->IsBoardSeen();
}

bool VerticalHoleExit::IsPourToWait(const HoleExit& cup) const {
  return !IsBoardSeen() || !Has(inView_, &cup) ||
         std::ranges::any_of(arrivals_, [](const Arrival& arrival) { return !!arrival.arrive; });
}

bool VerticalHoleExit::IsHeldFromView(const HoleExit* cup) const {
  return std::ranges::any_of(arrivals_, [cup](const Arrival& arrival) {
    return arrival.isHeld && (!cup || arrival.cup == cup);
  });
}

bool VerticalHoleExit::IsAwaitingArrival(const HoleExit* cup) const {
  return std::ranges::any_of(arrivals_, [cup](const Arrival& arrival) {
    return arrival.cup == cup && (arrival.arrive || cup->IsBusy());
  });
}

void VerticalHoleExit::AdvanceArrivals(float frameSeconds) {
  if (IsBoardSeen()) ReleaseArrivals();
  const bool isAnyWaiting = std::ranges::any_of(arrivals_, [this](const Arrival& arrival) {
    return arrival.arrive && !arrival.isHeld && !Has(inView_, arrival.cup);
  });
  const float hold = isAnyWaiting ? kArrivalHoldSecondsWhileOthersWait : kArrivalHoldSeconds;
  for (Arrival& arrival : arrivals_) {
    if (arrival.isHeld) {
      continue;
    } else if (!arrival.arrive) {
      arrival.seconds = arrival.cup->IsBusy() ? 0 : arrival.seconds + frameSeconds;
    } else if (!Has(inView_, arrival.cup)) {
      arrival.seconds = player::CONSTANT::TimeScrollVertical;
    } else if ((arrival.seconds -= frameSeconds) <= 0) {
      std::exchange(arrival.arrive, nullptr)();
      arrival.seconds = 0;
    }
  }
  std::erase_if(arrivals_, [this, hold](const Arrival& arrival) {
    return (!arrival.arrive && arrival.seconds >= hold) || !Has(standing_, arrival.cup);
  });
  if (CupsInView() != inView_) Respace(player::CONSTANT::TimeScrollVertical);
}

void VerticalHoleExit::Advance(float frameSeconds, EffectPools& effects) {
  AdvanceArrivals(frameSeconds);
  for (ActionRemoveHoleExit& removal : queueHoleRemove_) {
    if (removal.timeDelay > 0) removal.timeDelay -= frameSeconds;
  }
  if (queueHoleRemove_.empty() || queueHoleRemove_.front().timeDelay > 0) return;
  // A cup leaves only once the player has seen its juice arrive and counted.
  if (slide_.IsRunning() || IsAwaitingArrival(queueHoleRemove_.front().holeExit)) return;

  HoleExit* cup = queueHoleRemove_.front().holeExit;
  queueHoleRemove_.pop_front();
  std::erase(HoleExits, cup);
  std::erase(standing_, cup);
  std::erase_if(arrivals_, [cup](const Arrival& arrival) { return arrival.cup == cup; });
  effects.sound.PlaySingle(ui::AudioClipPreset::sfx_CupMove, 0.5f);
  slide_ = Start(SlideOut(*cup));
  Respace(player::CONSTANT::TimeScrollVertical);
}

// Juice held back until the board is seen rests until then, and so does the slide that waits for
// it; once the board is seen, the next frame lets them go on.
bool VerticalHoleExit::IsSettled() const {
  const bool isHidden = !IsBoardSeen();
  const bool areArrivalsResting = std::ranges::all_of(
      arrivals_, [isHidden](const Arrival& arrival) { return isHidden && arrival.isHeld; });
  const bool areRemovalsResting =
      queueHoleRemove_.empty() || (isHidden && IsHeldFromView(queueHoleRemove_.front().holeExit));
  return areArrivalsResting && areRemovalsResting && !IsBusy() &&
         std::ranges::none_of(standing_, &HoleExit::IsBusy);
}

engine::Routine VerticalHoleExit::SlideOut(HoleExit& cup) {
  Node& node = cup.GetNode();
  node.order = 1;
  Start(engine::RotateTo(node, 10, kSlideSeconds));
  co_await engine::MoveTo(node, node.position + Vec2{kSlideDistance, 0}, kSlideSeconds,
                          engine::Ease::InQuad);
  node.SetActive(false);
}

std::vector<HoleExit*> VerticalHoleExit::CupsInView() const {
  // First the cups that moves pour into, then those that a delivery is on its way to, then the
  // rest from the front; at least one delivery is shown, whatever the height.
  std::vector<HoleExit*> chosen;
  const auto choose = [this, &chosen](HoleExit* cup) {
    if (cup && Has(standing_, cup) && !Has(chosen, cup)) {
      chosen.push_back(cup);
    }
  };
  HoleExit* front = Front();
  if (!standing_.empty()) choose(standing_.front());
  choose(front);
  const std::size_t fronts = chosen.size();
  // Juice that has begun to arrive keeps its cup where it is until its count has been read.
  for (const Arrival& arrival : arrivals_) {
    if (!arrival.isHeld && !arrival.arrive) choose(arrival.cup);
  }
  // A move that filled more than the front cup pours into those ahead of the new front too; but a
  // place is kept for juice whose cup is to leave first, since the cups behind it wait for it.
  const bool isAnyBlocking = std::ranges::any_of(arrivals_, [this](const Arrival& arrival) {
    return arrival.arrive &&
           std::ranges::find(queueHoleRemove_, arrival.cup, &ActionRemoveHoleExit::holeExit) !=
               queueHoleRemove_.end();
  });
  const std::size_t room = isAnyBlocking && rowsInView_ > 0 ? rowsInView_ - 1 : rowsInView_;
  for (HoleExit* cup : standing_) {
    if (cup == front) break;
    const bool isDelivered = std::ranges::any_of(
        arrivals_, [cup](const Arrival& arrival) { return arrival.cup == cup && arrival.arrive; });
    if (!isDelivered && chosen.size() < room) choose(cup);
  }
  for (const Arrival& arrival : arrivals_) {
    if (!arrival.isHeld && chosen.size() < std::max(rowsInView_, fronts + 1)) choose(arrival.cup);
  }
  for (HoleExit* cup : standing_) {
    if (chosen.size() < rowsInView_) choose(cup);
  }
  std::ranges::sort(chosen, {}, [this](HoleExit* cup) {
    return std::ranges::find(standing_, cup) - standing_.begin();
  });
  return chosen;
}

void VerticalHoleExit::Respace(float seconds) {
  struct Glide {
    Node* node;
    Vec2 from, to;
    float scaleFrom, scaleTo, opacityFrom, opacityTo;
  };
  inView_ = CupsInView();
  // When more cups must show than there are rows, the whole column draws smaller about its foot
  // until each of them stands inside it.
  float closeUp = 1;
  if (inView_.size() > rowsInView_) {
    const float height =
        kFrontHeight + kRowPitch * static_cast<float>(inView_.size() - 1) + kHeadroom;
    closeUp = std::clamp(laneHeight_ / height, kLeastCloseUp, 1.0f);
  }
  std::vector<Glide> glides;
  for (std::size_t row = 0; row < standing_.size(); ++row) {
    Node& node = standing_[row]->GetNode();
    const auto slot = std::ranges::find(inView_, standing_[row]);
    const bool isInView = slot != inView_.end();
    // A cup out of view waits at its own place in line, above the rectangle or behind another.
    const auto place = isInView ? static_cast<std::size_t>(slot - inView_.begin()) : row;
    const Vec2 at{0, (kFrontHeight + kRowPitch * static_cast<float>(place)) * closeUp};
    const float scale = (place == 0 ? kFrontScale : kBehindScale) * closeUp;
    const float opacity = isInView ? 1 : 0;
    if (seconds > 0 && (isInView || node.opacity > 0)) {
      glides.push_back({&node, node.position, at, node.scale.x, scale, node.opacity, opacity});
    } else {
      node.At(at).Scale(scale).opacity = opacity;
    }
  }
  if (glides.empty()) {
    respacing_.Stop();
    return;
  }
  // One tween for the whole column, so that a second re-spacing takes over from the first.
  Restart(respacing_, engine::Tween(seconds, engine::Ease::Linear, [glides](float t) {
            const float moved = engine::Eased(engine::kDefaultEase, t);
            const float scaled = engine::Eased(engine::Ease::OutBack, t);
            for (const Glide& glide : glides) {
              glide.node->position = engine::Lerp(glide.from, glide.to, moved);
              glide.node->Scale(engine::Lerp(glide.scaleFrom, glide.scaleTo, scaled));
              glide.node->opacity = engine::Lerp(glide.opacityFrom, glide.opacityTo, moved);
            }
          }));
}

}  // namespace board
