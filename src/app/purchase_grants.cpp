#include "app/purchase_grants.h"

#include "board/game_controller.h"
#include "events/events.h"
#include "player/lives_state.h"
#include "player/reward.h"
#include "screens/context.h"
#include "screens/gameplay/popups/popup_shop_gameplay_control.h"
#include "screens/gameplay/scene_gameplay_controller.h"
#include "screens/home/home_controller.h"
#include "screens/shop/popup_reward_control.h"
#include "screens/shop/tab_shop_controller.h"
#include "services/guarded.h"
#include "services/services.h"

namespace app {
namespace {

using services::Product;
using Family = services::ProductFamily;

/// Whether a purchase made while the level is lost gives the extra queue place and clears the
/// loss. The fail offer gives the place whether or not the level is lost.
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

void ShowReward(screens::PopupRewardControl& popup, const Product& product) {
  // A piggy bank shows its coins through the coin-only view, which the bank opens itself.
  if (product.type && product.family != Family::PiggyBank) popup.ShowPopup(*product.type);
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
  // The features tell their screens as they go. Each share is a step of its own, so that a screen
  // that throws costs the player none of the others.
  if (product.family == Family::Sale) {
    services::Guarded([&] { events.packagesSale.OnEventBuyPackagesSale(product.index); });
  }
  // A paid chest of the treasure chain is paid here, with its grant, and not when its popup
  // opens, so that it is paid exactly once. The counters tell the screens, so each is paid apart.
  const player::Reward& grant = product.grant;
  if (grant.coins > 0) services::Guarded([&] { context_.wallet.AddCoins(grant.coins); });
  for (const player::Booster booster : player::kBoosters) {
    if (const int count = grant.CountOf(booster); count > 0) {
      services::Guarded([&] { context_.wallet.AddBoosters(booster, count); });
    }
  }
  services::Guarded([&] { context_.lives.ActivateFreePlay(grant.freePlayMinutes); });
  switch (product.family) {
    case Family::GoldenTicket:
      services::Guarded([&] { events.blockPass.ActiveBuyGoldenTicket(); });
      services::Guarded([&] {
        context_.lives.Add3Life();
        context_.lives.CheckMaxLifeAndStartTimeLife();
      });
      break;
    case Family::Treasure:
      services::Guarded([&] { events.treasureChain.BuyTreasure(product.id); });
      break;
    case Family::PiggyBank:
      // It pays the bank's own target, whichever of the three was bought.
      services::Guarded([&] { events.piggyBank.OnBuySuccessPiggyBank(); });
      break;
    default:
      break;
  }
}

void PurchaseGrants::Show(const Product& product) {
  using services::Guarded;
  // Both screens follow what is owned now, wherever it was bought. Each step stands alone, so
  // that a broken view cannot keep a lost level from the revive that was paid for.
  Guarded([&] { home_.CheckUIButtonAfterBuyPurchase(product); });
  if (gameplay_) Guarded([&] { gameplay_->CheckUIButtonAfterBuyPurchase(); });
  if (IsInLevel()) {
    ShowInLevel(product);
  } else {
    ShowAtHome(product);
  }
}

bool PurchaseGrants::IsInLevel() const { return gameplay_ && gameplay_->Board().HasLevel(); }

void PurchaseGrants::ShowInLevel(const Product& product) {
  using services::Guarded;
  Guarded([&] { ShowReward(gameplay_->PopupRewardGameplay(), product); });
  if (product.family == Family::GoldenTicket) {
    Guarded([&] { gameplay_->ShopPopup().Shop().ActivePopupGoldenTicket(); });
  }
  board::GameController& board = gameplay_->Board();
  if (product.family == Family::FailOffer || (MendsALoss(product) && board.IsLose())) {
    Guarded([&] { board.UseFailPack(); });
  }
  Guarded([&] { gameplay_->ResetAllPack(); });
}

void PurchaseGrants::ShowAtHome(const Product& product) {
  using services::Guarded;
  Guarded([&] { ShowReward(home_.PopupRewardHome(), product); });
  screens::TabShopController& shop = home_.Shop();
  if (product.family == Family::GoldenTicket) Guarded([&] { shop.ActivePopupGoldenTicket(); });
  Guarded([&] { shop.CheckSizeContentInShop(/*isCheck=*/true); });
}

}  // namespace app
