#pragma once

#include "engine/scene/animator.h"
#include "events/event_views.h"
#include "events/host.h"
#include "screens/context.h"
#include "screens/lives/popup_buy_life_control.h"
#include "screens/navigation.h"
#include "services/store/products.h"

namespace ui {
class Notice;
}

namespace screens {

class CoinDisplay;
class CoinEffect;
class MenuBottomController;
class PopupNoAdsController;
class PopupRewardControl;
class PopupStarterPackController;
class PopupSupplyPackController;
class TabHomeController;
class TabShopController;

/// The home screen: its header, three tabs and popups, and the way into a level. It starts switched
/// off.
class HomeController final : public engine::Component,
                             public HomeScreen,
                             public events::Host,
                             private BuyLifeHost {
 public:
  /// How far the header reaches down over the tabs.
  static constexpr float kHeaderHeight = 190;

  HomeController(engine::Node& node, Context& context);

  void SwitchToSceneHome(bool isCheck) override;
  void SwitchToDifferentScene();
  void OnButtonPlay() override;
  void GoToGameplay();

  void SetTextGoldWithEffectInHome(int rateGoldPerSecond) override;
  void ShowPopupRewardCoin(int amountCoin) override;
  void ShowPopupNoti(std::string_view content) override;

  TabHomeController& TabHome() const { return tabHome_; }
  MenuBottomController& Menu() const { return menu_; }
  TabShopController& Shop() const { return *shop_; }
  /// What a purchase made at home gave.
  PopupRewardControl& PopupRewardHome() const { return popupRewardHome_; }
  /// After a purchase made anywhere: closes the offers that it has made pointless, and brings the
  /// shop and the home tab's buttons up to date.
  void CheckUIButtonAfterBuyPurchase(const services::Product& product);

 private:
  void OpenShop() override;
  void PlayWithNewLives() override { GoToGameplay(); }

  void AddOfferPopups();
  void AddShopTab();
  void AddPlayButton();
  void AddSettingsTab();
  void ConnectEvents();
  /// The offers that may open by themselves on arrival.
  void OpenArrivalOffers(bool isCheck, bool isStruggling);
  engine::Routine OpenArrivalOffersAfterStepBoard(bool isCheck, bool isStruggling);
  void OnLivesChanged();
  void CheckAnimButtonPlay();

  Context& context_;
  // The layers, from the back to the front.
  engine::Node& tabs_;
  MenuBottomController& menu_;
  engine::Node& header_;
  engine::Node& popups_;
  CoinEffect& coinEffect_;
  ui::Notice& notice_;

  engine::Node& profileSlot_;
  CoinDisplay& coins_;
  TabHomeController& tabHome_;
  events::EventViews eventViews_;
  PopupBuyLifeControl& popupBuyLife_;
  PopupRewardControl& popupRewardHome_;
  PopupNoAdsController* popupNoAds_ = nullptr;
  PopupStarterPackController* popupStarterPack_ = nullptr;
  PopupSupplyPackController* popupSupplyPack_ = nullptr;
  TabShopController* shop_ = nullptr;
  /// They run only while a level can be started.
  std::vector<engine::Component*> playAnimations_;
  engine::Task arrivalOffers_;
};

}  // namespace screens
