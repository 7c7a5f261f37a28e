#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/flow/scope.h"
#include "services/providers/store.h"
#include "services/store/purchase_host.h"

namespace engine {
class Preferences;
}

namespace player {
class GameResourceData;
}

namespace services {

class AdsController;
class AnalyticsController;
class AttributionTracking;
class Offers;

/// Sells the catalogue. A payment is granted exactly once: the grant and the transaction's id are
/// committed together, and only then is the store told.
class PurchaseController {
 public:
  struct Dependencies {
    Store& store;
    engine::Preferences& preferences;
    player::GameResourceData& wallet;
    Offers& offers;
    AdsController& ads;
    AnalyticsController& analytics;
    AttributionTracking& attribution;
  };

  /// Asks the store for its listings in the next frame.
  PurchaseController(engine::Scheduler& scheduler, const Dependencies& dependencies);

  /// Purchases wait while there is no host: set it once the screens can show them. It must outlive
  /// its use, or be taken back with null.
  void SetHost(PurchaseHost* host);

  /// `positionBuy` tells the backend where the button was. False when the store is not ready or
  /// the product is not for sale; true says only that the store has been asked.
  bool BuyProduct(std::string_view productId, std::string_view positionBuy);
  /// The action runs one frame after the next purchase, whichever product that is.
  bool BuyProductWithAction(std::string_view productName, engine::Action returnAction);
  /// False when the store is not ready or does not restore.
  bool RestorePurchases();

  bool IsInitialized() const { return isInitialized_; }
  /// Empty, or 0, before the store has answered and for a product that it does not list.
  std::string GetPrice(std::string_view product) const;
  double GetRealPrice(std::string_view product) const;
  float GetPriceFloatProduct(std::string_view idProduct) const;
  /// As `GetPrice`, but empty too for a product that cannot be bought.
  std::string GetLocalizePriceString(std::string_view packageId) const;

  /// The store has answered, which it does once a run.
  engine::Signal<> pricesArrived;
  /// The last report of a paid purchase, for the backend: the product's id and where it was bought.
  engine::Signal<const std::string&, const std::string&> purchaseReported;

 private:
  const Listing* FindListing(std::string_view productId) const;
  void OnInitialized(const std::vector<Listing>& listings);
  void ProcessWaiting();
  void ProcessPurchase(const Transaction& transaction);
  void Grant(const Product& product, bool isPaid);
  void Report(const std::string& productId);
  void AnalyticsPurchaseLog(const std::string& packageId);
  engine::Routine ConfirmOnceSaved(Transaction transaction);
  engine::Routine StartCurrentBuyAction();

  Dependencies use_;
  PurchaseHost* host_ = nullptr;
  bool isInitialized_ = false;
  std::vector<Listing> listings_;
  std::deque<Transaction> waiting_;
  std::string lastPositionIAP_;
  engine::Action currentBuyAction_;
  engine::Scope scope_;
};

}  // namespace services
