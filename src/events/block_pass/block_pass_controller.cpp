/*
 * Runs a monthly season in which points raise a tier, each tier reached opens a row on a free and
 * a golden track, and a claim pays that row's reward. Progress is read from the preferences at
 * each question, so the stored values are the only truth about it. A routine started by the
 * constructor compares months once a second; when the month has changed it turns unclaimed rewards
 * into owed counts, pays the bonus coins and clears the season's counters. Owed rewards outlive
 * the season and are paid through `ClaimOwed`.
 */
#include "events/block_pass/block_pass_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "engine/device/preferences.h"
#include "player/lives_state.h"
#include "player/stored_dates.h"
#include "player/stored_values.h"
#include "player/text_formats.h"

namespace events {
namespace {

namespace CONSTANT = player::CONSTANT;

// Progress is stored under these exact names, spelling included; a changed name would make the
// saved value unreachable.
constexpr std::string_view kStateKey = "CurrentStateBlockPass";
constexpr std::string_view kPointKey = "CurrentPointBlockPass";
constexpr std::string_view kLatestTargetKey = "LastestTargetPointBlockPass";
constexpr std::string_view kBonusPointKey = "CurrentPointBonusCase";
constexpr std::string_view kBonusCoinKey = "CurrentCoinCollectBonusCase";
constexpr std::string_view kLastResetKey = "BlockPassLastReset";
constexpr std::string_view kRetiredClaimKey = "BlockPassClaimed";
constexpr player::DateForm kLastResetForm = player::DateForm::DateTimeText;

/// By row: 1 once the reward is claimed.
std::string_view ClaimedKey(PassTrack track) {
  return track == PassTrack::Free ? "StringDataClaimItemFree" : "StringDataClaimItemBuyBlockPass";
}

/// By row: how many ended seasons left the reward unclaimed.
std::string_view OwedKey(PassTrack track) {
  // `ResetAllDataBlockPass` leaves these two alone, so the counts carry over from season to
  // season.
  return track == PassTrack::Free ? "BlockPassOwedFree" : "BlockPassOwedGolden";
}

/// A damaged count must not pay without end.
constexpr int kMostSeasonsOwed = 12;

// The year belongs to it, so that the same month a year later counts as another season.
std::chrono::year_month MonthOf(engine::LocalTime time) {
  const std::chrono::year_month_day day(std::chrono::floor<std::chrono::days>(time));
  return day.year() / day.month();
}

std::string TimeOfDay(const player::DurationParts& parts) {
  return fmt::format("{:02}:{:02}:{:02}", parts.hours, parts.minutes, parts.seconds);
}

}  // namespace

BlockPassController::BlockPassController(const RuleContext& context)
    : context_(context), scope_(context.scheduler) {
  context_.wallet.SetBonusCase(this);
  // Rewards still owed from an earlier run bring the season's end up again, without coins, since
  // those were paid at the reset. This precedes the ticker, whose own reset sets a newer
  // `seasonEnd_`.
  if (const int rows = OwedRows(); rows > 0) seasonEnd_ = SeasonEnd{.oldStateBlockPass = rows};
  scope_.Start(Ticker());
}

// The wallet holds a pointer to this object, which must not outlast it.
BlockPassController::~BlockPassController() { context_.wallet.SetBonusCase(nullptr); }

bool BlockPassController::IsActiveBlockPass() const {
  return context_.wallet.Currentlevel() >= CONSTANT::LevelUnlockBlockPass;
}

int BlockPassController::CurrentStateBlockPass() const {
  return std::min(Count(kStateKey), kPassTiers);
}

int BlockPassController::CurrentPointBlockPass() const { return Count(kPointKey); }
int BlockPassController::CurrentPointBonusCase() const { return Count(kBonusPointKey); }
int BlockPassController::CurrentCoinCollectBonusCase() const { return Count(kBonusCoinKey); }

// One call climbs at most one tier and keeps the remainder: with 8 points and a target of 10,
// adding 5 makes 13, which raises the tier and leaves 3. Once the pass is complete, points go to
// the bonus case, but only with the golden ticket; without it they are dropped.
void BlockPassController::AddPoint(int point) {
  if (!IsActiveBlockPass()) return;
  engine::Preferences& preferences = context_.preferences;
  if (!IsPassComplete()) {
    int points = engine::SaturatingAdd(CurrentPointBlockPass(), point);
    if (const int target = CurrentPointTarget(); points >= target) {
      points -= target;
      preferences.SetInt(kLatestTargetKey, target);
      preferences.SetInt(kStateKey, CurrentStateBlockPass() + 1);
    }
    preferences.SetInt(kPointKey, points);
  } else if (IsBuyGoldenTicket()) {
    preferences.SetInt(kBonusPointKey, engine::SaturatingAdd(CurrentPointBonusCase(), point));
  }
  changed.Emit();
}

void BlockPassController::CheatState29() {
  context_.preferences.SetInt(kStateKey, kPassTiers);
  changed.Emit();
}

void BlockPassController::AddToBonusCase(int coins) {
  context_.preferences.SetInt(kBonusCoinKey,
                              engine::SaturatingAdd(CurrentCoinCollectBonusCase(), coins));
  changed.Emit();
}

bool BlockPassController::IsBuyGoldenTicket() const {
  return context_.preferences.GetInt(CONSTANT::IsBuyGoldenTicket) != 0;
}

void BlockPassController::ActiveBuyGoldenTicket() {
  player::SetBool(context_.preferences, CONSTANT::IsBuyGoldenTicket, true);
  changed.Emit();
  ticketBought.Emit();
}

// The tier is a count of open rows, so a tier of 3 opens rows 0 to 2. The order of the tests
// matters: a golden row not yet reached is `CantClaim` even without the ticket, and `Locked` means
// that only the ticket is wanting.
ClaimState BlockPassController::StateOf(PassTrack track, int row) const {
  if (row < 0 || row >= CurrentStateBlockPass()) return ClaimState::CantClaim;
  if (track == PassTrack::Golden && !IsBuyGoldenTicket()) return ClaimState::Locked;
  return Rows(ClaimedKey(track))[row] != 0 ? ClaimState::Claimed : ClaimState::CanClaim;
}

bool BlockPassController::Claim(PassTrack track, int row) {
  if (StateOf(track, row) != ClaimState::CanClaim) return false;
  std::vector<int> claimed = Rows(ClaimedKey(track));
  claimed[row] = 1;
  // Stored before the reward is paid, so that a second claim made during the payment finds the row
  // already claimed.
  player::SetIntArray(context_.preferences, ClaimedKey(track), claimed);
  Grant(track, row);
  changed.Emit();
  return true;
}

bool BlockPassController::CheckHaveItemCanClaim() const {
  for (int row = 0; row < CurrentStateBlockPass(); ++row) {
    for (const PassTrack track : kPassTracks) {
      if (StateOf(track, row) == ClaimState::CanClaim) return true;
    }
  }
  return false;
}

bool BlockPassController::TakeFirstOpening() {
  if (context_.preferences.GetInt(CONSTANT::FirstOpenBlockPass) != 0) return false;
  // Stored at once, so that later calls answer false, also after a restart once the preferences
  // are saved.
  context_.preferences.SetInt(CONSTANT::FirstOpenBlockPass, 1);
  return true;
}

void BlockPassController::Grant(PassTrack track, int row) {
  PayClaim(context_, PassReward(track, row).reward);
}

engine::LocalTime BlockPassController::GetNextResetTime() const {
  // Midnight, local time, on the first day of the next month; adding a month to December gives
  // January of the next year.
  return std::chrono::local_days((MonthOf(context_.clock.LocalNow()) + std::chrono::months(1)) / 1);
}

engine::Ticks BlockPassController::RemainingTime() const {
  // In universal time, so that the countdown does not jump when daylight saving begins or ends.
  return context_.clock.ToUtc(GetNextResetTime()) - context_.clock.UtcNow();
}

bool BlockPassController::CheckCanResetBlockPass(engine::LocalTime now) {
  player::StoredDates dates(context_.preferences, context_.clock);
  if (const auto start = dates.GetLocal(kLastResetKey, kLastResetForm)) {
    // Any difference counts, so an absence of several months ends one season, not several.
    return MonthOf(*start) != MonthOf(now);
  }
  // A new installation, or a damaged stamp: neither should cost the player a season.
  dates.Set(kLastResetKey, kLastResetForm, now);
  return false;
}

// Ends the season in an order that matters: what the player is due is worked out from the old
// tier, ticket and counters before any of them is overwritten.
void BlockPassController::ResetBlockPass() {
  // Comes first, because `StateOf` needs the old ticket, tier and claims to tell which rewards
  // were left.
  OweUnclaimedRewards();
  const bool isCaseFull = CurrentCoinCollectBonusCase() >= kFullBonusCase;
  // Multiplied in 64 bits, so that a huge point count is cut to the range of `int` rather than
  // overflowing.
  const int coins = engine::Saturate(std::int64_t{CurrentPointBonusCase()} * kCoinsPerBonusPoint +
                                     (isCaseFull ? kFullBonusCase : 0));
  // The larger count, since an earlier season may still owe rows above the tier reached in this
  // one.
  seasonEnd_ = SeasonEnd{std::max(CurrentStateBlockPass(), OwedRows()), coins, isCaseFull};
  // A full bonus case gives the ticket for the new season; otherwise the old ticket ends here.
  player::SetBool(context_.preferences, CONSTANT::IsBuyGoldenTicket, isCaseFull);
  // Paid before the counters are cleared, so that nothing this adds to the bonus case can carry
  // over into the new season.
  if (coins > 0) context_.wallet.AddCoins(coins);
  ResetAllDataBlockPass();
  // The ticket sets the most lives.
  context_.lives.CheckMaxLifeAndStartTimeLife();
}

void BlockPassController::OweUnclaimedRewards() {
  for (const PassTrack track : kPassTracks) {
    std::vector<int> owed = Rows(OwedKey(track));
    for (int row = 0; row < kPassTiers; ++row) {
      // A negative count is raised to 0 first, or it would swallow the reward added below.
      owed[row] = std::clamp(owed[row], 0, kMostSeasonsOwed);
      if (StateOf(track, row) == ClaimState::CanClaim) ++owed[row];
    }
    player::SetIntArray(context_.preferences, OwedKey(track), owed);
  }
}

void BlockPassController::ResetAllDataBlockPass() {
  engine::Log("Reset All Block Pass");
  engine::Preferences& preferences = context_.preferences;
  for (const auto key : {kStateKey, kPointKey, kBonusPointKey, kBonusCoinKey, kLatestTargetKey}) {
    preferences.SetInt(key, 0);
  }
  for (const PassTrack track : kPassTracks) {
    player::SetIntArray(preferences, ClaimedKey(track), std::array<int, kPassTiers>{});
  }
  // Starts the new season: with this stamp `CheckCanResetBlockPass` answers false until the month
  // changes again.
  player::StoredDates(preferences, context_.clock)
      .Set(kLastResetKey, kLastResetForm, context_.clock.LocalNow());
  preferences.DeleteKey(kRetiredClaimKey);
  preferences.Commit();
  changed.Emit();
  engine::Log("Reset All Block Pass Done");
}

// Asks neither the current tier nor the ticket, since `OweUnclaimedRewards` counted only rewards
// that could be claimed when their season ended.
bool BlockPassController::ClaimOwed(PassTrack track, int row) {
  std::vector<int> owed = Rows(OwedKey(track));
  if (row < 0 || row >= kPassTiers || owed[row] <= 0) return false;
  // A stored 500 is cut to 12 and becomes 11, so a row pays at most 12 times however large its
  // count. As in `Claim`, the count is stored before the payment.
  owed[row] = std::min(owed[row], kMostSeasonsOwed) - 1;
  player::SetIntArray(context_.preferences, OwedKey(track), owed);
  Grant(track, row);
  return true;
}

// One more than the last row that owes anything on either track: if only row 4 does, the answer is
// 5, and the rows before it may owe nothing.
int BlockPassController::OwedRows() const {
  const std::vector<int> free = Rows(OwedKey(PassTrack::Free));
  const std::vector<int> golden = Rows(OwedKey(PassTrack::Golden));
  int rows = kPassTiers;
  while (rows > 0 && free[rows - 1] <= 0 && golden[rows - 1] <= 0) --rows;
  return rows;
}

engine::Routine BlockPassController::Ticker() {
  for (;;) {
    // Checked before `ticked`, so that its listeners already see the new season, and before the
    // first wait, so that a month that changed while the game was closed is noticed without that
    // delay.
    if (CheckCanResetBlockPass(context_.clock.LocalNow())) ResetBlockPass();
    ticked.Emit();
    co_await engine::Seconds(1);
  }
}

std::string BlockPassController::FormatCountdown(engine::Ticks remaining) {
  const player::DurationParts parts = player::SplitDuration(remaining);
  // Two days, 3 hours, 4 minutes and 5 seconds give `02d 03:04:05`; without whole days only the
  // time remains.
  return parts.days > 0 ? fmt::format("{:02}d {}", parts.days, TimeOfDay(parts)) : TimeOfDay(parts);
}

std::string BlockPassController::FormatCountdownShort(engine::Ticks remaining) {
  const player::DurationParts parts = player::SplitDuration(remaining);
  // The same span gives `02d 03h` here; below one day both forms are alike.
  return parts.days > 0 ? fmt::format("{:02}d {:02}h", parts.days, parts.hours) : TimeOfDay(parts);
}

int BlockPassController::Count(std::string_view key) const {
  // A missing or negative value counts as 0, so callers need not check the sign.
  return std::max(context_.preferences.GetInt(key), 0);
}

std::vector<int> BlockPassController::Rows(std::string_view key) const {
  std::vector<int> rows = player::GetIntArray(context_.preferences, key, 0, kPassTiers);
  // A damaged array reads as empty, and an old one may be of another length.
  rows.resize(kPassTiers, 0);
  return rows;
}

}  // namespace events
