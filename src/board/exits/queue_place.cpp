/*
 * Keeps a place's logical state apart from its picture. Planning calls change the count and colour
 * and append an action; `Advance` counts the delays down and hands the first due action to
 * `RunFront`, which removes it and redraws. A pour that its column must show first stays at the
 * head of the list until the column calls back. Tokens join `cupFruits_` at its end and leave from
 * its end, so an index there is also a seat number.
 */
#include "board/exits/queue_place.h"

#include "board/effects/effect_pools.h"
#include "board/exits/cup_vizez.h"
#include "board/exits/hole_exit.h"
#include "board/exits/vertical_hole_exit.h"
#include "engine/flow/tween.h"
#include "player/constants.h"
#include "ui/sound_controller.h"
#include "ui/theme/theme.h"

namespace board {
namespace {

using engine::Vec2;
using player::CONSTANT::TimePerHumanToQueuePlace;

constexpr int kSeatsPerRow = 4;
constexpr Vec2 kFirstSeat{-48, 84};
constexpr Vec2 kSeatPitch{32, -20};
constexpr Vec2 kSeatApproach{-64, 64};
constexpr float kSeatingSeconds = 0.3f;

// Seats fill row by row: seat 5 is column 1 of row 1, at (-48 + 32, 84 - 20) = (-16, 64).
Vec2 SeatPosition(int seat) {
  const int row = seat / kSeatsPerRow;
  return kFirstSeat +
         kSeatPitch * Vec2{static_cast<float>(seat % kSeatsPerRow), static_cast<float>(row)};
}

}  // namespace

QueuePlace::QueuePlace(engine::Node& node)
    : Component(node),
      body_(node.Add<engine::Image>("board/place_paper")),
      seats_(node.AddChild()),
      numberSeatLeftText_(ui::AddText(node, "", ui::LabelStyle(36), {0, -88})) {
  ShowEmpty();
}

// The amount is not checked against the room left, so the caller has to keep it within
// `NumberSeatLeft`.
void QueuePlace::UpdateHumanInQueue(float timeDelay, int idColor, int amount,
                                    std::vector<CupVizez*> cupFruits) {
  CurrentColorIdQueue = idColor;
  NumberSeatOnQueuePlace += amount;
  queueActionPlace_.push_back({.type = ActionTypeQueuePlace::TakeHuman,
                               .timeDelay = timeDelay,
                               .amount = amount,
                               .colorId = idColor,
                               .cupFruits = std::move(cupFruits)});
}

void QueuePlace::MoveQueuePlaceToHoleExit(float timeDelay, int amount, VerticalHoleExit& column,
                                          HoleExit& holeExit) {
  // The colour is kept here; `MoveToHoleExit` gives it up once the tokens set off and the count is
  // still zero. The action stores bare pointers to the column and the cup, so both must outlive
  // it.
  NumberSeatOnQueuePlace -= amount;
  queueActionPlace_.push_back({.type = ActionTypeQueuePlace::MoveToHoleExit,
                               .timeDelay = timeDelay,
                               .amount = amount,
                               .column = &column,
                               .holeExit = &holeExit});
}

void QueuePlace::SetEmpty(float timeDelay) {
  CurrentColorIdQueue = level::kNoColor;
  queueActionPlace_.push_back({.type = ActionTypeQueuePlace::GoToEmpty, .timeDelay = timeDelay});
}

void QueuePlace::ClearQueuePlace(float timeDelay) {
  SetEmpty(timeDelay);
  NumberSeatOnQueuePlace = 0;
}

void QueuePlace::Advance(float frameSeconds, EffectPools& effects) {
  // Every delay runs down at once, also behind a waiting pour, so each is measured from the moment
  // of queuing. With delays of 0.5 and 0.2, the second action is overdue when the first one runs,
  // and follows on the next call.
  for (ActionQueuePlace& action : queueActionPlace_) {
    if (action.timeDelay > 0) action.timeDelay -= frameSeconds;
  }
  if (queueActionPlace_.empty() || queueActionPlace_.front().timeDelay > 0 || isPourWaiting_) {
    return;
  }
  const ActionQueuePlace& front = queueActionPlace_.front();
  if (front.type == ActionTypeQueuePlace::MoveToHoleExit &&
      front.column->IsPourToWait(*front.holeExit)) {
    // Set before `ShowArrival`, since a callback that runs inside that call clears it; set
    // afterwards, it would stay true and block the list for good.
    isPourWaiting_ = true;
    // It may play at once.
    return front.column->ShowArrival(*front.holeExit, [this, &effects] {
      isPourWaiting_ = false;
      RunFront(effects);
    });
  }
  RunFront(effects);
}

bool QueuePlace::IsSettled() const {
  // A waiting pour has not been popped yet, so `front()` is read only while the list has an entry.
  const bool isResting = queueActionPlace_.empty() ||
                         (isPourWaiting_ && queueActionPlace_.front().column->IsHeldFromView(
                                                queueActionPlace_.front().holeExit));
  return isResting && !IsBusy();
}

void QueuePlace::RunFront(EffectPools& effects) {
  // Taken out before it is dispatched, because `MoveToHoleExit` may append a new action to this
  // same list.
  const ActionQueuePlace action = std::move(queueActionPlace_.front());
  queueActionPlace_.pop_front();
  switch (action.type) {
    case ActionTypeQueuePlace::TakeHuman:
      return StartSpawnCupFruits(action, effects);
    case ActionTypeQueuePlace::MoveToHoleExit:
      return MoveToHoleExit(action, effects);
    case ActionTypeQueuePlace::GoToEmpty:
      return ShowEmpty();
  }
}

void QueuePlace::StartSpawnCupFruits(const ActionQueuePlace& action, EffectPools& effects) {
  ShowColor(action.colorId);
  // Counted from the tokens seated so far; `NumberSeatOnQueuePlace` already includes this action
  // and those queued after it.
  const int firstSeat = static_cast<int>(cupFruits_.size());
  for (int i = 0; i < action.amount; ++i) {
    const Vec2 seat = SeatPosition(firstSeat + i);
    CupVizez* cup = nullptr;
    // With an amount of 6 and 4 tokens handed over, the last 2 come from the pool, and only those
    // are given a starting point.
    if (i < std::ssize(action.cupFruits)) {
      cup = action.cupFruits[i];
      cup->GetNode().SetParentInPlace(seats_);
    } else {
      cup = &effects.GetCupVizezFromPool(seats_, action.colorId);
      cup->GetNode().At(seat + kSeatApproach);
    }
    cup->FlyTo(seat, 1, kSeatingSeconds, static_cast<float>(i) * TimePerHumanToQueuePlace);
    cupFruits_.push_back(cup);
  }

  const float seconds = static_cast<float>(action.amount) * TimePerHumanToQueuePlace;
  Restart(counting_,
          engine::CountTo(firstSeat, firstSeat + action.amount, seconds, engine::Ease::Linear,
                          [this](int seats) { ShowTaken(seats); }));
  Restart(punch_, engine::Punch(GetNode(), 0.06f, 0.35f));
}

void QueuePlace::MoveToHoleExit(const ActionQueuePlace& action, EffectPools& effects) {
  // Needs at least `amount` tokens seated. Running the actions in order provides them, as long as
  // no move was planned for more than the count.
  const int firstSeat = static_cast<int>(cupFruits_.size()) - action.amount;
  const std::vector<CupVizez*> leaving(cupFruits_.begin() + firstSeat, cupFruits_.end());
  // Dropped from the list here, so that a later `ShowEmpty` does not release tokens that now
  // belong to the cup.
  cupFruits_.resize(firstSeat);
  // A sound for each token that stands first in its row of four.
  for (int seat = firstSeat; seat < firstSeat + action.amount; ++seat) {
    if (seat % kSeatsPerRow == 0)
      effects.sound.PlaySingle(ui::AudioClipPreset::sfx_PutCupDown, 0.3f);
  }
  // A count still running from the last arrival would overwrite the number set next.
  counting_.Stop();
  // What the place holds now, characters assigned since this move was planned included.
  ShowTaken(NumberSeatOnQueuePlace);
  // Characters assigned since this move was planned keep the place, and its colour.
  if (IsEmpty()) SetEmpty(0);
  action.holeExit->UpdateHumanGoHoleExitFromQueue(effects, leaving);
}

void QueuePlace::ShowEmpty() {
  for (CupVizez* cup : std::exchange(cupFruits_, {})) cup->Release();
  counting_.Stop();
  ShowColor(level::kNoColor);
  ShowTaken(0);
}

void QueuePlace::ShowColor(int colorId) {
  const bool isEmpty = colorId == level::kNoColor;
  body_.SetPicture(isEmpty ? "board/place_paper" : ui::Fruited("board/place", colorId));
  numberSeatLeftText_.color = isEmpty ? ui::kCocoa : ui::kFruits.at(colorId).dark;
}

void QueuePlace::ShowTaken(int seats) {
  // The label shows free seats: with 6 of 32 taken it reads 26.
  numberSeatLeftText_.SetNumber(level::kHumansPerQueuePlace - seats);
}

}  // namespace board
