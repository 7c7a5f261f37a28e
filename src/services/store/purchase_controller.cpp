/*
 * Takes purchases from the store, grants them through the host and confirms them. Delivered
 * transactions are queued, and the queue moves only while there is a host and the listings are in.
 * `ProcessPurchase` then keeps a fixed order: grant, record the id, commit, show, report, and
 * confirm once a commit has succeeded. The recorded ids tell a payment that is delivered again
 * from a new one. Listeners and routines belong to `scope_`, the last member, which is therefore
 * destroyed before the state that they use.
 */
#include "services/store/purchase_controller.h"

#include <algorithm>

#include "engine/device/preferences.h"
#include "player/game_resource_data.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/attribution_tracking.h"
#include "services/guarded.h"
#include "services/store/offers.h"

namespace services {
namespace {

namespace CONSTANT = player::CONSTANT;

/// The ids of the latest transactions granted, newest first, each ended by a line break.
constexpr std::string_view kGrantedKey = "GrantedTransactions";
/// Far more than a store ever holds unconfirmed.
constexpr int kGrantedKept = 64;
constexpr float kCommitRetrySeconds = 1;

// Line breaks on both sides make the id match whole: "12" is not found in a list that holds "312".
// The break put before the list lets the newest entry match too. An empty id does not count as
// granted, since one could not be told from another.
bool WasGranted(const engine::Preferences& preferences, const Transaction& transaction) {
  const std::string granted = '\n' + preferences.GetString(kGrantedKey);
  return !transaction.id.empty() && granted.find('\n' + transaction.id + '\n') != std::string::npos;
}

void RecordGranted(engine::Preferences& preferences, const Transaction& transaction) {
  std::string granted = transaction.id + '\n' + preferences.GetString(kGrantedKey);
  if (std::count(granted.begin(), granted.end(), '\n') > kGrantedKept) {
    // The search starts before the final break, and so finds the end of the last entry but one. If
    // only two were kept, the lines "C", "B", "A" would become "C", "B", with the break after "B"
    // still there.
    granted.resize(granted.rfind('\n', granted.size() - 2) + 1);
  }
  preferences.SetString(kGrantedKey, granted);
}

void LogInitializeFailed(std::string_view reason, std::string_view message) {
  if (message.empty()) {
    engine::Log("OnInitializeFailed InitializationFailureReason:{}", reason);
  } else {
    engine::Log("Init Purchase Failed:{}-{}", reason, message);
  }
}

void LogPurchaseFailed(std::string_view productId, std::string_view reason) {
  engine::Log("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", productId,
              reason);
}

void LogRestoreFinished(bool isSuccess) {
  engine::Log(
      "RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
      isSuccess);
  engine::Log("################ {} restoreTransactions((result) = {}",
              isSuccess ? "SUCCESS" : "FAILURE", isSuccess);
}

}  // namespace

PurchaseController::PurchaseController(engine::Scheduler& scheduler,
                                       const Dependencies& dependencies)
    : use_(dependencies), scope_(scheduler, engine::TimeBase::Real) {
  Store& store = use_.store;
  scope_.Listen(store.initialized, [this](const auto& listings) { OnInitialized(listings); });
  scope_.Listen(store.initializeFailed, LogInitializeFailed);
  scope_.Listen(store.purchased, [this](const Transaction& transaction) {
    waiting_.push_back(transaction);
    ProcessWaiting();
  });
  scope_.Listen(store.purchaseFailed, LogPurchaseFailed);
  scope_.Listen(store.restoreFinished, LogRestoreFinished);
  // The listeners above are in place before the store is asked. `store` refers to the object
  // behind `use_.store`, so the capture stays good after the constructor returns.
  scope_.Delay(0, [&store] { store.Initialize(Catalogue()); });
}

void PurchaseController::SetHost(PurchaseHost* host) {
  host_ = host;
  ProcessWaiting();
}

bool PurchaseController::BuyProduct(std::string_view productId, std::string_view positionBuy) {
  lastPositionIAP_ = positionBuy;
  if (!isInitialized_) {
    engine::Log("BuyProductID FAIL. Not initialized.");
    return false;
  }
  const Product* product = FindProduct(productId);
  const Listing* listing = FindListing(productId);
  if (!product || !product->IsSold() || !listing || !listing->availableToPurchase) {
    engine::Log(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
        "purchase");
    return false;
  }
  engine::Log("Purchasing product asychronously: '{}'", productId);
  use_.store.InitiatePurchase(productId);
  return true;
}

bool PurchaseController::BuyProductWithAction(std::string_view productName,
                                              engine::Action returnAction) {
  // Stored before the store is asked, so that a purchase delivered during the call already finds
  // it. A new action replaces one that is still waiting.
  currentBuyAction_ = std::move(returnAction);
  return BuyProduct(productName, "");
}

bool PurchaseController::RestorePurchases() {
  if (!isInitialized_) {
    engine::Log("RestorePurchases FAIL. Not initialized.");
    return false;
  }
  if (!use_.store.CanRestore()) {
    engine::Log("RestorePurchases FAIL. Not supported on this platform. Current = {}",
                use_.store.PlatformName());
    return false;
  }
  engine::Log("RestorePurchases started ...");
  use_.store.RestoreTransactions();
  return true;
}

std::string PurchaseController::GetPrice(std::string_view product) const {
  const Listing* listing = FindListing(product);
  return listing ? listing->localizedPriceString : "";
}

double PurchaseController::GetRealPrice(std::string_view product) const {
  const Listing* listing = FindListing(product);
  return listing ? listing->localizedPrice : 0;
}

float PurchaseController::GetPriceFloatProduct(std::string_view idProduct) const {
  return static_cast<float>(GetRealPrice(idProduct));
}

std::string PurchaseController::GetLocalizePriceString(std::string_view packageId) const {
  const Listing* listing = FindListing(packageId);
  return listing && listing->availableToPurchase ? listing->localizedPriceString : "";
}

const Listing* PurchaseController::FindListing(std::string_view productId) const {
  const auto found = std::find_if(listings_.begin(), listings_.end(),
                                  [=](const Listing& listing) { return listing.id == productId; });
  return found == listings_.end() ? nullptr : &*found;
}

void PurchaseController::OnInitialized(const std::vector<Listing>& listings) {
  engine::Log("OnInitialized: PASS");
  listings_ = listings;
  isInitialized_ = true;
  engine::Log("OnInitialized");
  // The listings and the flag are set first, so a listener can already read prices and buy. The
  // waiting purchases follow, now that their prices are known.
  pricesArrived.Emit();
  ProcessWaiting();
}

void PurchaseController::ProcessWaiting() {
  // The listings too must be in, or the purchase would be counted at no price.
  while (host_ && isInitialized_ && !waiting_.empty()) {
    // Taken out of the queue before it is processed, so that a nested call, as from `SetHost`,
    // goes on with the next one instead of repeating this.
    const Transaction transaction = std::move(waiting_.front());
    waiting_.pop_front();
    ProcessPurchase(transaction);
  }
}

void PurchaseController::ProcessPurchase(const Transaction& transaction) {
  const bool isPaid = !transaction.isRestored;
  // A payment can be delivered again when a run ended between the commit and the confirmation. It
  // then needs only the confirmation: grant, popup, report and buy action are all skipped.
  // Restored transactions are not recorded, so they are not looked up either.
  if (isPaid && WasGranted(use_.preferences, transaction)) {
    scope_.Start(ConfirmOnceSaved(transaction));
    return;
  }
  scope_.Start(StartCurrentBuyAction());

  const Product* product = FindProduct(transaction.productId);
  // A consumable that came back with a restore would be granted anew at every press.
  const bool isGranted =
      product && product->IsSold() && (isPaid || product->Kind() == ProductKind::NonConsumable);
  // Whatever part of the grant took place is kept and recorded: a screen that throws while the
  // features hand out their share must not have the payment granted again at the next start.
  if (isGranted) Guarded([&] { Grant(*product, isPaid); });
  // A payment is recorded even if its product is unknown or unsold and nothing was granted.
  if (isPaid) {
    use_.preferences.SetInt(CONSTANT::CalculateSessionForSupplyPack, 0);
    use_.preferences.SetInt(kCountSessionPlayKey, 0);
    RecordGranted(use_.preferences, transaction);
  }
  // Saves the grant and the id together, before anything is shown. The result can be ignored here,
  // since `ConfirmOnceSaved` commits again until it succeeds.
  use_.preferences.Commit();

  if (isGranted) Guarded([&] { host_->Show(*product); });
  if (isPaid) Report(transaction.productId);
  scope_.Start(ConfirmOnceSaved(transaction));
}

void PurchaseController::Grant(const Product& product, bool isPaid) {
  // With 5 spent so far, a price of 4.99 makes 9.99. Restored products and treasures add nothing.
  if (isPaid && product.family != ProductFamily::Treasure) {
    use_.wallet.SetUserValuePurchase(use_.wallet.UserValuePurchase() +
                                     GetPriceFloatProduct(product.id));
  }
  if (product.RemovesAds()) use_.ads.BuyNoAdsSuccess();
  use_.offers.RecordBought(product);
  // Comes last because the host may throw: the service's own records are then already made, and
  // are committed with the transaction.
  host_->Grant(product);
}

void PurchaseController::Report(const std::string& productId) {
  AnalyticsPurchaseLog(SuffixOf(productId));
  if (const Listing* listing = FindListing(productId)) {
    use_.attribution.LogIAPEvent(listing->localizedPrice, listing->isoCurrencyCode);
  }
  Guarded([&] { purchaseReported.Emit(productId, lastPositionIAP_); });
}

void PurchaseController::AnalyticsPurchaseLog(const std::string& packageId) {
  use_.analytics.OnEvent("purchase_" + packageId);
}

// While the save cannot be written the store keeps the payment, and delivers it at the next start.
engine::Routine PurchaseController::ConfirmOnceSaved(Transaction transaction) {
  while (!use_.preferences.Commit()) co_await engine::Seconds(kCommitRetrySeconds);
  // `transaction` is the routine's own copy, taken by value because the one in `ProcessWaiting` is
  // gone by the time a retry runs.
  use_.store.ConfirmPurchase(transaction);
}

engine::Routine PurchaseController::StartCurrentBuyAction() {
  co_await engine::NextFrame();
  // The member is emptied before the call, so the action runs once and may itself set another
  // through `BuyProductWithAction`.
  if (const engine::Action action = std::exchange(currentBuyAction_, {})) action();
}

}  // namespace services
