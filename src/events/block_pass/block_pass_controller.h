#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/wall_clock.h"
#include "engine/flow/scope.h"
#include "events/block_pass/reward_track.h"
#include "events/rule_context.h"
#include "player/game_resource_data.h"

namespace events {

/// Where one reward of the season stands.
enum class ClaimState {
  /// Its tier is still ahead.
  CantClaim,
  CanClaim,
  Claimed,
  /// Reached, but golden, and there is no ticket.
  Locked,
};

/// What the player has yet to be told of a season that is over.
struct SeasonEnd {
  /// The ended season's tier count.
  int oldStateBlockPass = 0;
  /// What its bonus case and bonus points paid; they are in the wallet already.
  int coins = 0;
  /// A full bonus case won the new season's ticket.
  bool keepsTicket = false;
};

/// The season pass: a track of rewards, one calendar month of local time long, along which won
/// levels move the player. Seasons roll over at any level. A row is a tier less one.
class BlockPassController final : private player::BonusCase {
 public:
  /// The scale of the tiers' targets.
  static constexpr int HeSo = 1;
  static constexpr int kFullBonusCase = 5000;
  static constexpr int kCoinsPerBonusPoint = 10;

  /// Ends a season that is over, and from then on watches the clock each second.
  explicit BlockPassController(const RuleContext& context);
  ~BlockPassController() override;

  bool IsActiveBlockPass() const;
  /// Tiers reached this season.
  int CurrentStateBlockPass() const;
  bool IsPassComplete() const override { return CurrentStateBlockPass() == kPassTiers; }
  /// Points towards the next tier, and how many that takes.
  int CurrentPointBlockPass() const;
  int CurrentPointTarget() const { return HeSo * (CurrentStateBlockPass() + 1); }
  /// Points that a ticket holder has won since the pass was complete.
  int CurrentPointBonusCase() const;
  /// Coins gained since the pass was complete.
  int CurrentCoinCollectBonusCase() const;

  /// For a won level, once the current level has been raised. Gains one tier at most.
  void AddPoint(int point);
  void CheatState29();

  bool IsBuyGoldenTicket() const;
  /// The ticket was bought. Its lives are the purchase's to grant.
  void ActiveBuyGoldenTicket();

  ClaimState StateOf(PassTrack track, int row) const;
  /// Pays the reward; false, with nothing paid, unless it can be claimed.
  bool Claim(PassTrack track, int row);
  bool CheckHaveItemCanClaim() const;

  /// True only the first time that the player ever opens the pass.
  bool TakeFirstOpening();

  engine::LocalTime GetNextResetTime() const;
  /// Until the next season starts.
  engine::Ticks RemainingTime() const;
  /// Whether `now` lies in another month than the season's start, which it records if there is
  /// none.
  bool CheckCanResetBlockPass(engine::LocalTime now);
  /// Ends the season: pays its bonus, notes its unclaimed rewards as owed, and starts the next.
  void ResetBlockPass();

  /// Present from a season's end, and in each later run while rewards are owed, until it is taken.
  std::optional<SeasonEnd> TakeSeasonEnd() { return std::exchange(seasonEnd_, std::nullopt); }
  /// Pays a reward that an ended season left unclaimed; false when that one is not owed.
  bool ClaimOwed(PassTrack track, int row);

  /// 02d 03:04:05, and below a day 03:04:05.
  static std::string FormatCountdown(engine::Ticks remaining);
  /// 02d 03h, and below a day 03:04:05.
  static std::string FormatCountdownShort(engine::Ticks remaining);

  /// Anything but the time left.
  engine::Signal<> changed;
  engine::Signal<> ticketBought;
  /// Each second.
  engine::Signal<> ticked;

 private:
  void AddToBonusCase(int coins) override;
  void ResetAllDataBlockPass();
  void OweUnclaimedRewards();
  /// One past the last row that has a reward owed.
  int OwedRows() const;
  void Grant(PassTrack track, int row);
  engine::Routine Ticker();
  int Count(std::string_view key) const;
  std::vector<int> Rows(std::string_view key) const;

  RuleContext context_;
  std::optional<SeasonEnd> seasonEnd_;
  engine::Scope scope_;
};

}  // namespace events
