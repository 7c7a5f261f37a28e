#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "services/store/products.h"

namespace services {

/// A product as the store lists it.
struct Listing {
  std::string id;
  bool availableToPurchase = true;
  std::string localizedPriceString;
  double localizedPrice = 0;
  std::string isoCurrencyCode;
};

/// A purchase that the store wants processed.
struct Transaction {
  /// Unique to the payment, and the same each time it is delivered. One line of text.
  std::string id;
  std::string productId;
  /// Owned from before: nothing was paid now.
  bool isRestored = false;
};

/// The platform's in-app purchase service. It answers through its signals, on the main thread.
class Store {
 public:
  virtual ~Store() = default;

  virtual void Initialize(std::span<const Product> catalogue) = 0;
  virtual void InitiatePurchase(std::string_view productId) = 0;
  /// Until it is told this, the store delivers the transaction again at every start.
  virtual void ConfirmPurchase(const Transaction& transaction) = 0;

  virtual std::string PlatformName() const = 0;
  virtual bool CanRestore() const = 0;
  /// What the player owns arrives through `purchased`.
  virtual void RestoreTransactions() = 0;

  engine::Signal<const std::vector<Listing>&> initialized;
  /// The reason, and a message that may be empty.
  engine::Signal<std::string_view, std::string_view> initializeFailed;
  engine::Signal<const Transaction&> purchased;
  /// The product's id and the reason, which may be that the player cancelled.
  engine::Signal<std::string_view, std::string_view> purchaseFailed;
  /// Whether the restore succeeded.
  engine::Signal<bool> restoreFinished;
};

}  // namespace services
