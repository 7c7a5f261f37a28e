#pragma once

#include "services/store/products.h"

namespace services {

/// The game as the purchase service sees it. For each purchase come `Grant`, the commit of the
/// save, and `Show`.
class PurchaseHost {
 public:
  virtual ~PurchaseHost() = default;

  /// Stores all that the product gives: its `grant`, and its share in the season pass, the treasure
  /// chain, the piggy bank or the sale. Must not commit. The service has already stored the
  /// lifetime purchase value, the no-ads flag and that a starter or supply pack is bought. What it
  /// throws is logged, and what it had stored by then is committed with the transaction.
  virtual void Grant(const Product& product) = 0;

  /// Everything on screen: the reward popup, offers put away, buttons redrawn, a lost level
  /// revived. What it throws is logged, and costs the player nothing.
  virtual void Show(const Product& product) = 0;
};

}  // namespace services
