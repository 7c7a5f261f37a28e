#pragma once

#include <array>

#include "engine/core/signal.h"
#include "events/rule_context.h"

namespace events {

/// Collects coins for each won level, up to its tier's target. Buying a full bank pays them out and
/// moves on to the next tier; the last one repeats.
class PiggyBankController {
 public:
  /// By tier.
  static constexpr std::array kTargets{1500, 6000, 12000};
  static constexpr int kCoinsPerWin = 300;

  explicit PiggyBankController(const RuleContext& context);

  bool IsActivePiggyBank() const;
  /// The tier, from 0.
  int CurrentStatePiggyBank() const;
  int CurrentCoinPiggyBank() const;
  int CurrentTargetCoin() const { return kTargets[CurrentStatePiggyBank()]; }
  /// It is full.
  bool IsCanBuyPiggyBank() const { return CurrentCoinPiggyBank() >= CurrentTargetCoin(); }

  /// One win's coins.
  void AddCurrentCoinPiggyBank();
  /// Pays the current target, whichever tier's product was bought.
  void OnBuySuccessPiggyBank();

  engine::Signal<> changed;
  /// With the coins that were paid.
  engine::Signal<int> bought;

 private:
  RuleContext context_;
};

}  // namespace events
