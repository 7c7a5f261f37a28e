/*
 * Keeps the treasure chain's progress and its clock. The position of the current chest is read
 * from the preferences on every call, while the start time is held in a field and saved under its
 * own key. TakeReward and BuyTreasure both end in GetTreasure, which moves the position on and
 * tells the listeners. Calendar runs from construction, replaces a chain whose time is up, and
 * sends the tick that the view redraws on.
 */
#include "events/treasure_chain/endless_treasure_controller.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/device/preferences.h"
#include "player/cache_data_utils.h"
#include "player/game_resource_data.h"
#include "player/text_formats.h"

namespace events {
namespace {

constexpr std::string_view kIndexKey = "IndexTreasure";
constexpr std::string_view kStartKey = "TimeStartTreasure";
constexpr std::string_view kCountShowKey = "CountShowEndless";

/// Chains run from here on, unseen until the feature unlocks.
constexpr int kFirstChainLevel = 15;
constexpr std::chrono::days kOfferedFor{5};
constexpr std::chrono::days kPause{3};
constexpr float kCalendarSeconds = 0.5f;

int ChestCount() { return static_cast<int>(TreasureList().size()); }

}  // namespace

EndlessTreasureController::EndlessTreasureController(const RuleContext& context)
    : context_(context), scope_(context.scheduler) {
  const player::CacheDataUtils dates(context_.preferences, context_.clock);
  timeStartTreasure_ = dates.TryGetDate(kStartKey).value_or(
      engine::LocalTime(player::kMinimumDate.time_since_epoch()));
  // Started last, because Calendar measures from the start time. With no stored date that is the
  // minimum date, so a first chain is due at once, given the level.
  scope_.Start(Calendar());
}

bool EndlessTreasureController::IsCanActiveEndlessTreasure() const {
  return context_.wallet.Currentlevel() >= player::CONSTANT::LevelUnlockTreasurePack;
}

bool EndlessTreasureController::IsOffered() const {
  return IsCanActiveEndlessTreasure() && !IsFinished() && Age() < kOfferedFor;
}

int EndlessTreasureController::IndexTreasure() const {
  // The upper bound is the count itself, one past the last chest, because that value means
  // finished. A stored 25 in a list of 20 chests reads as 20, so a list that has become shorter
  // counts as finished.
  return std::clamp(context_.preferences.GetInt(kIndexKey), 0, ChestCount());
}

bool EndlessTreasureController::IsFinished() const { return IndexTreasure() == ChestCount(); }

bool EndlessTreasureController::CheckNotiAttention() const {
  // IsOffered rules out a finished chain, so the position is inside the list here.
  return IsOffered() && !TreasureList()[IndexTreasure()].IsPaid();
}

bool EndlessTreasureController::TakeReward(int index) {
  // The order matters: once the chain is unfinished and the index equals the current position, the
  // lookup is in range. A second press on a chest already taken fails the comparison and pays
  // nothing.
  if (IsFinished() || index != IndexTreasure() || TreasureList()[index].IsPaid()) return false;
  PayClaim(context_, TreasureList()[index].reward);
  GetTreasure();
  return true;
}

void EndlessTreasureController::BuyTreasure(std::string_view id) {
  if (IsFinished()) return;
  const Chest& chest = TreasureList()[IndexTreasure()];
  // IsPaid is asked as well, because a free chest's empty product id would equal an empty id.
  if (chest.IsPaid() && chest.productId == id) GetTreasure();
}

void EndlessTreasureController::GetTreasure() {
  const int taken = IndexTreasure();
  // Stored before chestTaken goes out, so listeners get the old position as the argument and read
  // the new one from IndexTreasure.
  context_.preferences.SetInt(kIndexKey, taken + 1);
  if (IsFinished()) timeStartTreasure_ = context_.clock.LocalNow();
  chestTaken.Emit(taken);
}

void EndlessTreasureController::CreateNewEndlessTreasure() {
  // Nothing is changed on this way out, so Calendar finds the chain still due and asks again at
  // its next look, until the level is reached.
  if (context_.wallet.Currentlevel() < kFirstChainLevel) return;
  timeStartTreasure_ = context_.clock.LocalNow();
  context_.preferences.SetInt(kIndexKey, 0);
  context_.preferences.SetInt(kCountShowKey, 0);
  player::CacheDataUtils(context_.preferences, context_.clock)
      .SaveDate(kStartKey, timeStartTreasure_);
  chainStarted.Emit();
}

engine::Ticks EndlessTreasureController::Age() const {
  return context_.clock.LocalNow() - timeStartTreasure_;
}

std::string EndlessTreasureController::TextTime() const {
  return player::DaysClockText(kOfferedFor - Age());
}

std::string EndlessTreasureController::TextTimeInButton() const {
  const player::DurationParts left = player::SplitDuration(kOfferedFor - Age());
  // After 30 hours of a chain 90 are left, which gives 3d 18h.
  return left.days > 0 ? fmt::format("{}d {:02}h", left.days, left.hours) : TextTime();
}

engine::Routine EndlessTreasureController::Calendar() {
  for (;;) {
    // After a clock set back the chain counts from now, or it would be offered for longer than
    // its days.
    if (const engine::LocalTime now = context_.clock.LocalNow(); timeStartTreasure_ > now) {
      timeStartTreasure_ = now;
      player::CacheDataUtils(context_.preferences, context_.clock).SaveDate(kStartKey, now);
    }
    // An unfinished chain gives way after 5 + 3 = 8 days, the last three of them with nothing on
    // offer. This comes before the tick, so listeners that redraw on it see the new chain.
    if (Age() >= (IsFinished() ? kPause : kOfferedFor + kPause)) CreateNewEndlessTreasure();
    ticked.Emit();
    co_await engine::Seconds(kCalendarSeconds);
  }
}

}  // namespace events
