#pragma once

#include <optional>
#include <string>

#include "engine/flow/scope.h"
#include "events/rule_context.h"
#include "player/stored_dates.h"

namespace events {

/// Short sales for players who have bought the starter pack and are stuck on a level. A sale offers
/// one of three packages: a bigger one after a purchase, a smaller one after a sale that ran out.
/// Its clock is UTC.
class PackagesSaleController {
 public:
  /// 0 the flash sale, 1 the exclusive deal, 2 the power surge.
  static constexpr int kPackages = 3;
  static constexpr std::chrono::days kDuration{2};
  static constexpr std::chrono::days kCooldown{5};
  /// Level starts without a win that unlock a sale.
  static constexpr int kFailsForSale = 5;

  /// Loads the state, starts a sale that is due, and from then on ends one that runs out.
  explicit PackagesSaleController(const RuleContext& context);

  bool IsCanActivePackagesSale() const;
  /// A sale runs.
  bool IsEventActive() const { return endTime_.has_value(); }
  /// The package of the running sale, else of the next.
  int CurrentPackageSale() const;
  /// 1d 05:07, below a day 05:07:09, "Ended" when the time is up; empty when no sale runs.
  std::string GetCountdownTime() const;

  /// Whether it is too soon after the last sale for another.
  bool CheckCooldownTime() const;
  bool IsEndCooldownTime() const;

  /// Brings the state up to date from the store and the clock.
  void LoadStatePackageSale();
  /// Starts a sale if one is due, as the home tab and the lose popup ask, and tells whether one
  /// runs.
  bool CheckActiveButtonPackagesSale();
  void StartEvent();
  void EndEvent();

  /// The popup shows the current package, which the next sale may step down from.
  void MarkShown();
  /// Ends the sale. The package is the purchase's to grant.
  void OnEventBuyPackagesSale(int idPack);

  /// A sale began or ended.
  engine::Signal<> changed;
  engine::Signal<> bought;

 private:
  std::optional<engine::UtcTime> LastEndTime() const;
  void EndAt(engine::UtcTime time);
  void EndUnboughtAt(engine::UtcTime time);
  void ChooseNextPackage();

  RuleContext context_;
  player::StoredDates dates_;
  /// Of the running sale.
  std::optional<engine::UtcTime> endTime_;
  engine::Scope scope_;
};

}  // namespace events
