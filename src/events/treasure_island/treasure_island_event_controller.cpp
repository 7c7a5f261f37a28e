#include "events/treasure_island/treasure_island_event_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/device/preferences.h"
#include "player/game_resource_data.h"
#include "player/stored_values.h"
#include "player/text_formats.h"

namespace events {
namespace {

using player::DateForm;

constexpr std::string_view IsJoiningEventKey = "TreasureIsland_IsJoiningEvent";
constexpr std::string_view ResultLastEventKey = "ResultLastEvent";
constexpr std::string_view LastLoseTimeKey = "TreasureIsland_LastLoseTime";
constexpr std::string_view LastResetKey = "EventLastReset";
constexpr std::string_view kEndTimeKey = "TreasureIsland_EventEndTime";
constexpr std::string_view kStepKey = "CurrentStepTreasureIsland";
constexpr std::string_view kPlayersLeftKey = "AmountPlayerLeftTreasureIsland";

struct Survivors {
  int fewest;
  int most;
};

/// How many are left after each won step, from the first.
constexpr std::array<Survivors, TreasureIslandEventController::kSteps> kSurvivors{
    {{80, 89}, {70, 79}, {50, 59}, {40, 49}, {15, 29}, {20, 29}, {8, 14}}};

}  // namespace

TreasureIslandEventController::TreasureIslandEventController(const RuleContext& context,
                                                             EventConfig config)
    : context_(context),
      config_(config),
      dates_(context.preferences, context.clock),
      cacheDataUtils_(context.preferences, context.clock),
      scope_(context.scheduler) {
  // The game was closed on the panel that tells how a run ended: that closed the run, as its
  // continue button would have, so its step and counters are gone before anyone reads them.
  if (IsRunAwaitingClose()) SetEndEvent(IsWinLastEvent());
  CheckAndResetDailyEventData();
  CheckUIButtonTreasureIsland();
  CheckEnableButtonTIEvents();
  scope_.Start(Ticker());
}

bool TreasureIslandEventController::IsJoiningEvent() const {
  return player::GetBool(context_.preferences, IsJoiningEventKey);
}

void TreasureIslandEventController::SetIsJoiningEvent(bool isJoining) {
  player::SetBool(context_.preferences, IsJoiningEventKey, isJoining);
}

int TreasureIslandEventController::CurrentStep() const {
  return std::clamp(context_.preferences.GetInt(kStepKey), 0, kSteps);
}

int TreasureIslandEventController::AmountPlayerLeft() const {
  // No run ends with fewer, so a damaged count cannot swell the player's share.
  return std::clamp(context_.preferences.GetInt(kPlayersLeftKey, kPlayers),
                    kSurvivors.back().fewest, kPlayers);
}

void TreasureIslandEventController::Join() {
  ClearCounters();
  SetIsJoiningEvent(true);
  changed.Emit();
}

void TreasureIslandEventController::NextStep(bool isFail) {
  if (!IsJoiningEvent()) return;

  IslandStep outcome;
  outcome.step = AddStep();
  outcome.isFail = isFail;
  if (!isFail) CheckAmount();
  outcome.amountPlayerLeft = AmountPlayerLeft();

  // The result is stored at once, so that closing the game before the run's end has been shown
  // neither saves a lost run nor loses a won one. The cooldown waits for the close.
  if (isFail || outcome.step == kSteps) {
    SetIsJoiningEvent(false);
    player::SetBool(context_.preferences, ResultLastEventKey, !isFail);
    context_.preferences.DeleteKey(LastLoseTimeKey);
  }
  if (!isFail && outcome.step == kSteps) {
    outcome.rewardCoin = kPot / outcome.amountPlayerLeft;
    context_.wallet.AddCoins(*outcome.rewardCoin);
    engine::Log("rewardCoin  :  {}", *outcome.rewardCoin);
  }
  stepTaken.Emit(outcome);
}

int TreasureIslandEventController::AddStep() {
  const int step = std::min(CurrentStep() + 1, kSteps);
  if (step == kSteps) context_.preferences.SetInt(player::CONSTANT::FirstWinTreasureIsland, 1);
  context_.preferences.SetInt(kStepKey, step);
  engine::Log("da add");
  return step;
}

void TreasureIslandEventController::CheckAmount() {
  const Survivors range = kSurvivors[CurrentStep() - 1];
  // Each step draws afresh: the ranges of the fifth and sixth steps overlap, so the field can grow
  // from one to the other.
  context_.preferences.SetInt(kPlayersLeftKey, context_.random.Range(range.fewest, range.most + 1));
}

void TreasureIslandEventController::SetEndEvent(bool isWin) {
  ClearCounters();
  SetIsJoiningEvent(false);
  player::SetBool(context_.preferences, ResultLastEventKey, isWin);
  if (isWin) {
    context_.preferences.DeleteKey(LastLoseTimeKey);
  } else {
    cacheDataUtils_.SaveDate(LastLoseTimeKey, context_.clock.LocalNow());
  }
  changed.Emit();
}

void TreasureIslandEventController::ClearCounters() {
  context_.preferences.SetInt(kStepKey, 0);
  context_.preferences.SetInt(kPlayersLeftKey, kPlayers);
}

void TreasureIslandEventController::CheckAndResetDailyEventData() {
  const engine::LocalTime open = TodaysOpening();
  if (context_.clock.LocalNow() < open) return;
  const auto lastReset = dates_.GetLocal(LastResetKey, DateForm::RoundTrip);
  if (lastReset && *lastReset >= open) return;
  dates_.Set(LastResetKey, DateForm::RoundTrip, open);
  ResetEventData();
}

void TreasureIslandEventController::ResetEventData() {
  ClearCounters();
  context_.preferences.DeleteKey(ResultLastEventKey);
  SetIsJoiningEvent(false);
  changed.Emit();
}

bool TreasureIslandEventController::IsUnlocked() const {
  return context_.wallet.Currentlevel() >= config_.unlockLevel;
}

bool TreasureIslandEventController::CheckEnableButtonTIEvents() {
  if (!IsUnlocked() && IsJoiningEvent()) SetIsJoiningEvent(false);
  return IsUnlocked();
}

IslandState TreasureIslandEventController::CheckUIButtonTreasureIsland() {
  // Until the player has closed a lost run its result counts as not yet there: the run is over,
  // and its cooldown has not begun, so the button is open.
  if (IsLossAwaitingClose()) {
    IsEventAvailableForOpen();
    return IslandState::Open;
  }
  if (IsEventAvailableForOpen() && IsJoiningEvent()) return IslandState::Joined;
  ForgetExpiredLoss();
  if (!HasResult()) return IslandState::Open;
  return IsWinLastEvent() ? IslandState::Won : IslandState::CoolingDown;
}

void TreasureIslandEventController::ForgetExpiredLoss() {
  // After a clock set back, the cooldown counts from now, as if the loss had just happened.
  const auto lost = cacheDataUtils_.TryGetDate(LastLoseTimeKey);
  const engine::LocalTime now = context_.clock.LocalNow();
  if (lost && *lost > now) cacheDataUtils_.SaveDate(LastLoseTimeKey, now);
  if (!IsWinLastEvent() && !IsLossAwaitingClose() && !IsInLoseCooldown()) ResetEventData();
}

bool TreasureIslandEventController::IsRunAwaitingClose() const {
  // Closing a won run clears its counters, and joining again needs no result.
  return IsLossAwaitingClose() || (HasResult() && IsWinLastEvent() && CurrentStep() == kSteps);
}

bool TreasureIslandEventController::IsLossAwaitingClose() const {
  return HasResult() && !IsWinLastEvent() && !context_.preferences.HasKey(LastLoseTimeKey);
}

bool TreasureIslandEventController::HasResult() const {
  return context_.preferences.HasKey(ResultLastEventKey);
}

bool TreasureIslandEventController::IsWinLastEvent() const {
  return player::GetBool(context_.preferences, ResultLastEventKey, true);
}

bool TreasureIslandEventController::IsInLoseCooldown() const {
  return !IsWinLastEvent() && GetRemainingCooldown() > engine::Ticks::zero();
}

engine::Ticks TreasureIslandEventController::GetRemainingCooldown() const {
  const auto lost = cacheDataUtils_.TryGetDate(LastLoseTimeKey);
  if (!lost) return {};
  // Until the next check, a clock set back shows no more than the whole cooldown.
  return std::clamp<engine::Ticks>(*lost + LoseCooldownMinutes - context_.clock.LocalNow(),
                                   engine::Ticks::zero(), LoseCooldownMinutes);
}

engine::LocalTime TreasureIslandEventController::TodaysOpening() const {
  return std::chrono::floor<std::chrono::days>(context_.clock.LocalNow()) + config_.openHour;
}

std::optional<engine::LocalTime> TreasureIslandEventController::IsEventNowAvailable() const {
  const engine::LocalTime now = context_.clock.LocalNow();
  const std::chrono::weekday today(std::chrono::floor<std::chrono::days>(now));
  const engine::LocalTime open = TodaysOpening();
  const engine::LocalTime end = open + config_.duration;
  if (!config_.openOn[today.iso_encoding() - 1] || now < open || now > end) return std::nullopt;
  return end;
}

bool TreasureIslandEventController::IsEventAvailableForOpen() {
  if (!IsUnlocked()) return false;
  const auto end = IsEventNowAvailable();
  if (!end) {
    engine::Log("Event is not available: not in valid time window");
    return false;
  }
  dates_.Set(kEndTimeKey, DateForm::RoundTrip, *end);
  engine::Log("Event is now available to open. New end time: {}",
              dates_.Format(DateForm::Culture, *end));
  return true;
}

std::optional<engine::LocalTime> TreasureIslandEventController::EventEndTime() const {
  return dates_.GetLocal(kEndTimeKey, DateForm::RoundTrip);
}

bool TreasureIslandEventController::IsEventActive() const {
  const auto end = EventEndTime();
  return end && context_.clock.LocalNow() < *end;
}

std::string TreasureIslandEventController::CountdownText() const {
  if (!IsEventActive()) return "24:00:00";
  const engine::Ticks left = (*EventEndTime() - context_.clock.LocalNow()) % std::chrono::days(1);
  return player::StringFormatUtils::TimeFormatHMS(
      std::chrono::floor<std::chrono::seconds>(left).count());
}

std::string TreasureIslandEventController::LoseCooldownText() const {
  if (!IsInLoseCooldown()) return "Ready!";
  return player::StringFormatUtils::TimeFormatMS(
      std::chrono::floor<std::chrono::seconds>(GetRemainingCooldown()).count());
}

engine::Routine TreasureIslandEventController::Ticker() {
  for (;;) {
    const bool wasActive = IsEventActive();
    co_await engine::Seconds(1);
    ForgetExpiredLoss();
    if (wasActive && !IsEventActive()) {
      CheckAndResetDailyEventData();
      CheckUIButtonTreasureIsland();
      changed.Emit();
    }
    ticked.Emit();
  }
}

}  // namespace events
