#pragma once

#include "engine/core/signal.h"
#include "services/store/purchase_host.h"
#include "ui/shop/shop_events.h"

namespace engine {
class Node;
}

namespace screens {
struct Context;
class HomeController;
class SceneGameplayController;
}  // namespace screens

namespace ui {
class PopupNoAdsController;
class PopupRewardControl;
class PopupStarterPackController;
class PopupSupplyPackController;
class TabShopController;
}  // namespace ui

namespace app {

/// What each product gives, and how the screens show it. It builds the shops, the offer popups and
/// the reward popup on the screens, and takes the purchases from then until it ends.
class PurchaseGrants final : public services::PurchaseHost, public ui::ShopEvents {
 public:
  /// `gameplay` may be null. The popups open in `popups`, in front of both screens. All outlive
  /// this.
  PurchaseGrants(screens::Context& context, screens::HomeController& home,
                 screens::SceneGameplayController* gameplay, engine::Node& popups);
  ~PurchaseGrants() override;
  PurchaseGrants(const PurchaseGrants&) = delete;
  PurchaseGrants& operator=(const PurchaseGrants&) = delete;

  void Grant(const services::Product& product) override;
  void Show(const services::Product& product) override;

  ui::TabShopController& Shop() const { return shop_; }
  ui::PopupRewardControl& RewardPopup() const { return popupReward_; }

  bool IsActiveBlockPass() const override;
  bool IsBuyGoldenTicket() const override;
  bool IsSaleRunning() const override;
  int CurrentPackageSale() const override;
  std::string GetCountdownTime() const override;

 private:
  bool IsInLevel() const;
  void ShowInLevel(const services::Product& product);
  void ShowAtHome(const services::Product& product);
  void ShowReward(const services::Product& product);
  void HideOffers(const services::Product& product);
  void CountUpCoins(int rateGoldPerSecond);

  screens::Context& context_;
  screens::HomeController& home_;
  screens::SceneGameplayController* gameplay_;
  ui::TabShopController& shop_;
  ui::TabShopController* shopInLevel_ = nullptr;
  ui::PopupRewardControl& popupReward_;
  ui::PopupNoAdsController& popupNoAds_;
  ui::PopupStarterPackController& popupStarterPack_;
  ui::PopupSupplyPackController& popupSupplyPack_;
  /// What the last piggy bank paid, for its popup.
  int piggyCoins_ = 0;
  engine::Connection rewardClosed_;
  engine::Connection seasonChanged_;
};

}  // namespace app
