/*
 * Keeps the outcome of the level and runs what follows from it. A win or loss sets the outcome at
 * once and leaves its popup to a routine, so calls that come in between find the level over and do
 * nothing. The ways back tidy the spill or the places first and then meet in Resume, which reopens
 * play and drains the queue. That drain can itself win the level.
 */
#include "board/rules/ending.h"

#include <algorithm>

#include <fmt/core.h>

#include "board/exits/cup_vizez.h"
#include "board/exits/queue_place.h"
#include "board/exits/spill.h"
#include "board/host.h"
#include "board/level_data.h"
#include "board/rules/distribution.h"
#include "board/rules/play_counters.h"
#include "engine/core/saturate.h"
#include "engine/scene/stage.h"
#include "player/game_resource_data.h"
#include "player/lives_state.h"

namespace board {
namespace {

// The wins after which the game asks for something in place of showing an ad.
constexpr int kNotificationRequestLevel = 6;
constexpr int kReviewRequestLevel = 7;

constexpr float kWinPollSeconds = 0.1f;
constexpr float kBombLossSeconds = 0.5f;
constexpr float kSpillLingerSeconds = 2;
constexpr int kPlacesOfFailPack = 2;

}  // namespace

Ending::Ending(const Setting& setting, Distribution& distribution)
    : setting_(setting),
      distribution_(distribution),
      winRoutines_(setting.level.GetStage().GetScheduler()) {}

bool Ending::CanContinue() const {
  // A bomb loss can be continued each time, a loss for want of space only while the extra queue
  // place is unused. Playing and Won give false.
  return outcome_ == Outcome::Bomb ||
         (outcome_ == Outcome::NoSpace && !setting_.level.IsUsedBoosterAddQueuePlace());
}

void Ending::CheckWin() {
  if (IsOver() || !distribution_.AreAllExited()) return;
  // Paying sets the outcome, so a second check cannot pay again. The level returned is the one
  // from before the wallet moved on, which is the one to log.
  const int level = PayWin(/*returnsLife=*/true);
  winRoutine_ = winRoutines_.Start(StartActiveWin());
  Host& host = setting_.outside.host;
  host.LogCompleteLevel(level);
  if (level <= kLastReportedLevel) host.ReportEvent(fmt::format("Win_{}", level));
}

void Ending::CheckQueuePlaceCanGoHoleExit() {
  distribution_.DrainQueuePlaces();
  CheckWin();
}

void Ending::CheatWinLevel(bool isStartGame) {
  if (IsOver()) return;
  PayWin(/*returnsLife=*/isStartGame);
  setting_.outside.host.ShowWinPopup();
}

int Ending::PayWin(bool returnsLife) {
  const Dependencies& outside = setting_.outside;
  outcome_ = Outcome::Won;
  // Read before the wallet is raised, since the caller wants the level that was won.
  const int level = outside.wallet.Currentlevel();
  outside.wallet.SetCurrentlevel(engine::SaturatingAdd(level, 1));
  // Before the coins: the point that completes the pass sends them to its bonus case.
  outside.host.AddSeasonPassPoints(setting_.level.Difficult + 1);
  outside.host.AdvanceWinStreak();
  outside.wallet.AddCoins(player::CONSTANT::DefaultCoinWinGame);
  if (returnsLife) outside.lives.AddLife(1);
  CountWin(outside.preferences);
  return level;
}

engine::Routine Ending::StartActiveWin() {
  // Waits at least one poll, even if nothing is left on the board.
  do {
    co_await engine::Seconds(kWinPollSeconds);
  } while (distribution_.AmountHoleExitLeft() > 0 || setting_.level.IsShowingArrivals());

  Host& host = setting_.outside.host;
  const int nextLevel = setting_.outside.wallet.Currentlevel();
  // The wallet already points to the next level, hence the + 1: after a win of level 7 it reads 8.
  if (nextLevel == kReviewRequestLevel + 1) {
    host.ShowWinPopup();
    host.RateAndReview();
  } else if (nextLevel == kNotificationRequestLevel + 1) {
    host.ShowWinPopup();
    host.RequestNotificationPermission();
  } else if (host.CheckInterAdsAvailable()) {
    host.ShowBreakPopup();
  } else {
    host.ShowWinPopup();
  }
}

void Ending::StartActiveLoseNoSpace(int amountLeft, int idColor, float timeStart) {
  if (IsOver()) return;
  outcome_ = Outcome::NoSpace;
  lossRoutine_ = setting_.routines.Start(ShowSpill(amountLeft, idColor, timeStart));
}

engine::Routine Ending::ShowSpill(int amountLeft, int idColor, float timeStart) {
  Spill& spill = setting_.level.GetSpill();
  // The popup follows the whole spill: the pour, the two seconds' linger, then the drop. Until
  // then a revive can still stop it through lossRoutine_.
  co_await spill.Pour(setting_.effects, idColor, amountLeft, timeStart);
  co_await engine::Seconds(kSpillLingerSeconds);
  spill.ActiveObjectDropOut();
  ShowLoss();
}

void Ending::ActiveLoseBombExplode() {
  if (IsOver()) return;
  outcome_ = Outcome::Bomb;
  lossRoutine_ = setting_.routines.Delay(kBombLossSeconds, [this] { ShowLoss(); });
}

void Ending::ShowLoss() {
  Host& host = setting_.outside.host;
  if (host.CheckInterAdsAvailable()) {
    host.ShowBreakPopup();
  } else {
    host.ShowLosePopup();
  }
}

void Ending::ReviveAndAddQueuePlace() {
  // CanContinue must be asked before the extra place is used below, since that use makes it false.
  if (outcome_ != Outcome::NoSpace || !CanContinue()) return;
  Spill::Contents spilled = setting_.level.GetSpill().Take();
  setting_.level.UseBoosterAddQueuePlace();
  // Relies on the new place being the last in the list. It takes over the spilled tokens, so they
  // are moved and not released.
  setting_.level.ListQueuePlace.back()->UpdateHumanInQueue(0, spilled.colorId, spilled.amount,
                                                           std::move(spilled.tokens));
  Resume();
}

void Ending::ReviveAfterBombExplode() {
  // The bomb needs no reset here, since Explode has already set its countdown to kNoBomb.
  if (outcome_ == Outcome::Bomb) Resume();
}

void Ending::UseFailPack() {
  setting_.outside.host.HideLosePopup();
  Clear2QueuePlace();
  setting_.level.UseBoosterAddQueuePlace();
  Resume();
}

void Ending::Clear2QueuePlace() {
  std::vector<QueuePlace*> places = setting_.level.ListQueuePlace;
  // Fullest first: of places with 1, 4, 3 and 4 the two with 4 are cleared. The list must hold at
  // least two, because resize would pad a shorter one with null.
  std::ranges::stable_sort(places, std::greater(), &QueuePlace::NumberSeatOnQueuePlace);
  places.resize(kPlacesOfFailPack);

  std::vector<Delivery> deliveries;
  for (QueuePlace* place : places) {
    // Colour and count are noted before the place is cleared. An entry with an amount of 0 does no
    // harm, as the delivery skips it.
    deliveries.push_back({place->CurrentColorIdQueue, place->NumberSeatOnQueuePlace});
    place->ClearQueuePlace(0);
  }
  const Spill::Contents spilled = setting_.level.GetSpill().Take();
  // The delivery works with counts alone, so the tokens of the spill are given back here.
  for (CupVizez* token : spilled.tokens) token->Release();
  deliveries.push_back({spilled.colorId, spilled.amount});
  distribution_.CheckHoleExitWhenUsingBooster(std::move(deliveries));
}

void Ending::Resume() {
  // Stops a loss popup that is still to come. The outcome has to be Playing before the drain, or
  // the CheckWin after it would return at once. A level already won stays won.
  lossRoutine_.Stop();
  if (outcome_ != Outcome::Won) outcome_ = Outcome::Playing;
  setting_.outside.host.HideCoinDisplay();
  CheckQueuePlaceCanGoHoleExit();
}

}  // namespace board
