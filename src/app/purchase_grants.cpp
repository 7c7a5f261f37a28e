#include "app/purchase_grants.h"

#include "board/game_controller.h"
#include "events/events.h"
#include "player/lives_account.h"
#include "player/reward.h"
#include "screens/common/popup_reward_control.h"
#include "screens/context.h"
#include "screens/gameplay/scene_gameplay_controller.h"
#include "screens/home/home_controller.h"
#include "screens/home/tab_home_controller.h"
#include "services/services.h"

namespace app {
namespace {

using services::Product;
using services::ProductFamily;

/// Whether a purchase made while the level is lost gives the extra queue place and clears the
/// loss. The fail offer gives the place whether or not the level is lost.
bool RevivesALostLevel(const Product& product) {
  switch (product.family) {
    case ProductFamily::Bundle:
    case ProductFamily::StarterPack:
    case ProductFamily::SupplyPack:
    case ProductFamily::Sale:
    case ProductFamily::GoldenTicket:
    case ProductFamily::FailOffer:
      return true;
    default:
      return false;
  }
}

}  // namespace

PurchaseGrants::PurchaseGrants(screens::Context& context, screens::HomeController& home,
                               screens::SceneGameplayController* gameplay)
    : context_(context), home_(home), gameplay_(gameplay) {
  context_.services.purchases.SetHost(this);
}

PurchaseGrants::~PurchaseGrants() { context_.services.purchases.SetHost(nullptr); }

void PurchaseGrants::Grant(const Product& product) {
  events::Events& events = context_.events;
  switch (product.family) {
    case ProductFamily::GoldenTicket:
      events.blockPass.ActiveBuyGoldenTicket();
      context_.lives.Add3Life();
      context_.lives.CheckMaxLifeAndStartTimeLife();
      return;
    case ProductFamily::PiggyBank:
      // It pays the bank's own target, whichever of the three was bought.
      events.piggyBank.OnBuySuccessPiggyBank();
      return;
    case ProductFamily::Treasure:
      // The chest is paid here rather than when its popup opens, so that it is paid exactly once.
      player::Pay(product.grant, context_.wallet, context_.lives);
      events.treasureChain.BuyTreasure(product.id);
      return;
    case ProductFamily::Sale:
      events.packagesSale.OnEventBuyPackagesSale(product.index);
      break;
    default:
      break;
  }
  player::Pay(product.grant, context_.wallet, context_.lives);
}

void PurchaseGrants::Show(const Product& product) {
  const bool isInLevel = IsInLevel();
  if (product.RemovesAds() && gameplay_) gameplay_->DeActivateNoAdsBundle();
  home_.OnProductBought(product);
  home_.TabHome().CheckActiveButtonAndEventsTabHome();

  // A piggy bank shows its coins through its own popup.
  if (product.type && product.family != ProductFamily::PiggyBank) {
    screens::PopupRewardControl& popup =
        isInLevel ? gameplay_->PopupRewardGameplay() : home_.PopupRewardHome();
    popup.ShowPopup(*product.type);
  }
  if (!isInLevel) return;

  gameplay_->ResetAllPack();
  board::GameController& board = gameplay_->Board();
  const bool isFailOffer = product.family == ProductFamily::FailOffer;
  if (isFailOffer || (board.IsLose() && RevivesALostLevel(product))) board.UseFailPack();
}

bool PurchaseGrants::IsInLevel() const { return gameplay_ && gameplay_->Board().HasLevel(); }

}  // namespace app
