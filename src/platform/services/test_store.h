#pragma once

#include <string>
#include <vector>

#include "engine/core/wall_clock.h"
#include "engine/flow/scope.h"
#include "services/providers/store.h"

namespace platform {

class SystemLayer;

/// A store that charges nothing. Like a real one it keeps its own ledger, apart from the save: what
/// is owned for good, and the payments that the game has yet to confirm.
class TestStore final : public services::Store {
 public:
  TestStore(engine::Scheduler& scheduler, SystemLayer& layer, const engine::WallClock& clock,
            std::string ledgerPath);

  void Initialize(std::span<const services::Product> catalogue) override;
  void InitiatePurchase(std::string_view productId) override;
  void ConfirmPurchase(const services::Transaction& transaction) override;
  std::string PlatformName() const override { return "Desktop"; }
  bool CanRestore() const override { return true; }
  void RestoreTransactions() override;

  // Switches for tests.
  /// It does not start.
  bool isUnreachable = false;
  /// The payment fails after the player has accepted it.
  bool declinesPayments = false;
  /// As if the game ended between the payment and its delivery.
  bool dropsDeliveries = false;
  /// As if the game ended between the grant and its confirmation.
  bool dropsConfirmations = false;

 private:
  void Pay(const services::Product& product);
  void ReadLedger();
  bool WriteLedger() const;

  SystemLayer& layer_;
  const engine::WallClock& clock_;
  std::string ledgerPath_;
  int payments_ = 0;
  bool ownsNoAds_ = false;
  std::vector<services::Transaction> unconfirmed_;
  engine::Scope scope_;
};

}  // namespace platform
