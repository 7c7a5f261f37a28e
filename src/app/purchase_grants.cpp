#include "app/purchase_grants.h"

#include "board/game_controller.h"
#include "events/events.h"
#include "player/game_resource_data.h"
#include "player/lives_account.h"
#include "screens/context.h"
#include "screens/gameplay/popups/popup_shop_gameplay_control.h"
#include "screens/gameplay/scene_gameplay_controller.h"
#include "screens/home/home_controller.h"
#include "screens/home/menu_bottom_controller.h"
#include "screens/home/tab_home_controller.h"
#include "services/services.h"
#include "ui/shop/offer_popups.h"
#include "ui/shop/popup_reward_control.h"
#include "ui/shop/tab_shop_controller.h"

namespace app {
namespace {

using engine::Node;
using services::Product;
using Family = services::ProductFamily;

Node& ShopWindowOf(screens::HomeController& home) {
  return home.Menu()
      .ScreenOf(screens::Tab::Shop)
      .AddChild()
      .Fill({.top = screens::HomeController::kHeaderHeight,
             .bottom = screens::MenuBottomController::kHeight});
}

/// The packs whose purchase in a lost level also mends the loss.
bool MendsALoss(const Product& product) {
  switch (product.family) {
    case Family::Bundle:
    case Family::StarterPack:
    case Family::SupplyPack:
    case Family::Sale:
    case Family::GoldenTicket:
      return true;
    default:
      return false;
  }
}

}  // namespace

PurchaseGrants::PurchaseGrants(screens::Context& context, screens::HomeController& home,
                               screens::SceneGameplayController* gameplay, Node& popups)
    : context_(context),
      home_(home),
      gameplay_(gameplay),
      shop_(ShopWindowOf(home).Add<ui::TabShopController>(context.ui, context.services, *this,
                                                          popups)),
      popupReward_(popups.Spawn<ui::PopupRewardControl>(context.ui)),
      popupNoAds_(popups.Spawn<ui::PopupNoAdsController>(context.ui, context.services.purchases)),
      popupStarterPack_(popups.Spawn<ui::PopupStarterPackController>(
          context.ui, context.services.purchases, context.services.offers)),
      popupSupplyPack_(popups.Spawn<ui::PopupSupplyPackController>(
          context.ui, context.services.purchases, context.services.offers)) {
  using screens::Offer;
  screens::TabHomeController& tabHome = home.TabHome();
  tabHome.SetOfferPopup(Offer::NoAds, popupNoAds_);
  tabHome.SetOfferPopup(Offer::StarterPack, popupStarterPack_);
  tabHome.SetOfferPopup(Offer::SupplyPack, popupSupplyPack_);
  if (gameplay) {
    shopInLevel_ = &gameplay->ShopPopup().Products().Add<ui::TabShopController>(
        context.ui, context.services, *this, popups);
    shopInLevel_->ShowCoinsFirst();
  }
  rewardClosed_ = popupReward_.closed.Connect([this](int rate) { CountUpCoins(rate); });
  // A new season offers the ticket again.
  seasonChanged_ =
      context.events.blockPass.changed.Connect([this] { shop_.CheckActiveProductGoldenTicket(); });
  context.services.purchases.SetHost(this);
}

PurchaseGrants::~PurchaseGrants() { context_.services.purchases.SetHost(nullptr); }

void PurchaseGrants::Grant(const Product& product) {
  events::Events& events = context_.events;
  if (product.family == Family::Sale) events.packagesSale.OnEventBuyPackagesSale(product.index);
  player::Pay(product.grant, context_.wallet, context_.lives);
  switch (product.family) {
    case Family::GoldenTicket:
      events.blockPass.ActiveBuyGoldenTicket();
      context_.lives.Add3Life();
      context_.lives.CheckMaxLifeAndStartTimeLife();
      break;
    case Family::Treasure:
      events.treasureChain.BuyTreasure(product.id);
      break;
    case Family::PiggyBank: {
      const int before = context_.wallet.Coin();
      events.piggyBank.OnBuySuccessPiggyBank();
      piggyCoins_ = context_.wallet.Coin() - before;
      break;
    }
    default:
      break;
  }
}

void PurchaseGrants::Show(const Product& product) {
  HideOffers(product);
  if (IsInLevel()) {
    ShowInLevel(product);
  } else {
    ShowAtHome(product);
  }
  if (product.family == Family::GoldenTicket) shop_.ActivePopupGoldenTicket();
}

bool PurchaseGrants::IsActiveBlockPass() const {
  return context_.events.blockPass.IsActiveBlockPass();
}

bool PurchaseGrants::IsBuyGoldenTicket() const {
  return context_.events.blockPass.IsBuyGoldenTicket();
}

bool PurchaseGrants::IsSaleRunning() const { return context_.events.packagesSale.IsEventActive(); }

int PurchaseGrants::CurrentPackageSale() const {
  return context_.events.packagesSale.CurrentPackageSale();
}

std::string PurchaseGrants::GetCountdownTime() const {
  return context_.events.packagesSale.GetCountdownTime();
}

bool PurchaseGrants::IsInLevel() const { return gameplay_ && gameplay_->Board().HasLevel(); }

void PurchaseGrants::ShowInLevel(const Product& product) {
  board::GameController& board = gameplay_->Board();
  if (product.RemovesAds()) gameplay_->DeActivateNoAdsBundle();
  ShowReward(product);
  if (product.family == Family::FailOffer || (MendsALoss(product) && board.IsLose())) {
    board.UseFailPack();
  }
  gameplay_->ResetAllPack();
  if (shopInLevel_) shopInLevel_->CheckActiveProductInShop();
}

void PurchaseGrants::ShowAtHome(const Product& product) {
  if (product.RemovesAds()) shop_.SetUIBoughtNoAds();
  ShowReward(product);
  home_.TabHome().CheckActiveButtonAndEventsTabHome();
  shop_.CheckActiveProductInShop();
  shop_.CheckSizeContentInShop(true);
}

void PurchaseGrants::ShowReward(const Product& product) {
  if (product.family == Family::PiggyBank) {
    popupReward_.ShowCoins(std::exchange(piggyCoins_, 0));
  } else if (product.type) {
    popupReward_.ShowPopup(*product.type);
  }
}

void PurchaseGrants::HideOffers(const Product& product) {
  const auto hide = [](ui::ZBBasePopUp& popup) {
    if (popup.IsShowingPopup()) popup.Hide();
  };
  if (product.RemovesAds()) hide(popupNoAds_);
  if (product.RemovesAds() && gameplay_) hide(gameplay_->PopupNoAdsGameplay());
  if (product.family == Family::StarterPack) hide(popupStarterPack_);
  if (product.family == Family::SupplyPack) hide(popupSupplyPack_);
}

void PurchaseGrants::CountUpCoins(int rateGoldPerSecond) {
  if (rateGoldPerSecond <= 0) return;
  if (IsInLevel()) {
    gameplay_->SetTextGoldWithEffectInGameplay(rateGoldPerSecond, /*isEffectWinGame=*/false);
  } else {
    home_.SetTextGoldWithEffectInHome(rateGoldPerSecond);
  }
}

}  // namespace app
