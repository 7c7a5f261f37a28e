/*
 * Offers one booster at a time, and two ways to get it meet in `Deliver`: paying coins, or
 * watching an ad. `ShowPopup` chooses the booster, and price, allowance, pack suggestion and the
 * later purchase all follow from that choice. `Deliver` adds the boosters to the wallet, arms one
 * on the board and closes the popup, which in turn tells the board that the sale is over.
 */
#include "screens/gameplay/popups/popup_buy_booster_control.h"

#include <fmt/core.h>

#include "board/game_controller.h"
#include "player/game_resource_data.h"
#include "screens/common/offer_buttons.h"
#include "screens/gameplay/popup_parts.h"
#include "screens/gameplay/scene_gameplay_controller.h"
#include "services/services.h"
#include "ui/theme/reward_row.h"

namespace screens {
namespace {

using player::Booster;

// How far the panel moves up to make room for a pack.
constexpr float kLiftForPack = 160;

// Analytics names for the two ways of getting a booster. The table is indexed with
// `player::IndexOf`, so its rows must stay in the order of the boosters.
struct PurchaseEvents {
  std::string_view forCoins;
  std::string_view forAd;
};

/// By `Booster`.
constexpr std::array<PurchaseEvents, player::kBoosters.size()> kEvents{{
    {"Coin_Buy_AddQueue", "rewarded_item_addqueue"},
    {"Coin_Buy_AroundHole", "rewarded_item_aroundhole"},
    {"Coin_Buy_SameColor", "rewarded_samecolor"},
}};

}  // namespace

// The title and the empty picture and description are placeholders until `ShowPopup` fills them.
// `panel_` must stay declared before the picture and the description, which are built on its
// paper.
PopupBuyBoosterControl::PopupBuyBoosterControl(engine::Node& node, SceneGameplayController& scene)
    : ZBBasePopUp(node, scene.GetContext().ui),
      scene_(scene),
      context_(scene.GetContext()),
      panel_(ui::AddPanel(
          PopupPanel(),
          {.size = {940, 950}, .title = player::kBoosterTable[0].name, .footer = 250})),
      imgIconBooster_(AddShowpiece(panel_.paper, "", {0, 45}, 310)),
      description_(ui::AddText(panel_.paper, "", ui::BodyStyle(54), {0, -225}, {780, 70})),
      parentRectPack_(PopupPanel().AddChild().At(0, -520)) {
  engine::Node& buttons = AddRow(panel_.footer);
  btnWatchAds_ = &AddFreeButton(buttons, context_, "BoosterWatchAd", "1 Free");
  btnWatchAds_->OnClick([this] { OnButtonWatchAds(); });
  const std::string label = fmt::format("Get {}", kBoostersForCoins);
  btnBuyByCoin_ = &buttons.Spawn<CoinPriceButton>(
      context_, ui::ButtonLook{.name = "BoosterBuy", .size = kOfferButton, .label = label},
      Price());
  btnBuyByCoin_->OnClick([this] { OnButtonBuyByCoin(); });
  ui::AddCloseButton(panel_.frame, context_.ui, "BoosterClose").OnClick([this] { Hide(); });
}

// Each booster has an allowance of its own, so the day is checked for all of them and not just for
// the one on offer.
void PopupBuyBoosterControl::OnStart() {
  for (const Booster booster : player::kBoosters) AllowanceOf(booster).CheckDay();
}

void PopupBuyBoosterControl::ShowPopup(Booster booster) {
  // Set before anything else, since `Price()` multiplies this booster's price by three: at 50
  // coins each, the button asks 150.
  booster_ = booster;
  imgIconBooster_.SetPicture(ui::BoosterPicture(booster));
  panel_.title.SetText(player::InfoOf(booster).name);
  description_.SetText(player::InfoOf(booster).description);
  // Must precede `CheckPackSuggest`, which asks this button whether the player can afford its
  // price.
  btnBuyByCoin_->SetPrice(Price());
  CheckPackSuggest();
  btnWatchAds_->Present(AllowanceOf(booster).Offer(context_.services.tuning.Num_Rewarded_Item));
  Show();
  scene_.ActiveObjectCoin();
}

void PopupBuyBoosterControl::Hide() {
  scene_.HideCoinDisplay();
  scene_.ResetAllPack();
  ZBBasePopUp::Hide();
  scene_.Board().OnBuyBoosterClosed(booster_);
}

// Made anew for every call, so a use recorded through one object reaches the next only by way of
// the preferences they share.
player::DailyRewardLimit PopupBuyBoosterControl::AllowanceOf(Booster booster) const {
  return {context_.preferences, context_.clock, player::PurposeOf(booster)};
}

void PopupBuyBoosterControl::CheckPackSuggest() {
  const bool isShort = !btnBuyByCoin_->IsAffordable();
  // Sets the position both ways, so that a panel lifted at an earlier opening comes down again
  // once the player has enough coins. The pack's parent hangs on the popup's panel, not on this
  // frame, and so is not lifted with it.
  panel_.frame.At(0, isShort ? kLiftForPack : 0);
  if (isShort) scene_.SuggestPack(parentRectPack_);
}

void PopupBuyBoosterControl::OnButtonBuyByCoin() {
  // When the coins do not suffice, the popup stays open under the shop, and the player can try
  // again after buying.
  if (!context_.wallet.TrySpend(Price())) {
    scene_.ShowPopupNoti("NOT ENOUGH COIN");
    scene_.OpenShop();
    return;
  }
  Deliver(booster_, kBoostersForCoins);
  scene_.ReportEvent(kEvents[player::IndexOf(booster_)].forCoins);
}

void PopupBuyBoosterControl::OnButtonWatchAds() {
  // The booster is captured by value: the reward goes to the one the ad was started for, whatever
  // `booster_` holds by then. The use is recorded in the callback, so a press alone does not
  // reduce the allowance.
  context_.services.ads.ShowRewardedVideo([this, booster = booster_] {
    scene_.ReportEvent(kEvents[player::IndexOf(booster)].forAd);
    AllowanceOf(booster).RecordUse();
    Deliver(booster, 1);
    scene_.ReportEvent("Reward_Buy_Booster");
  });
}

void PopupBuyBoosterControl::Deliver(Booster booster, int amount) {
  context_.wallet.AddBoosters(booster, amount);
  // Armed before the popup closes, so that the closing finds it in use.
  scene_.Board().OnButtonUseBooster(booster);
  Hide();
}

}  // namespace screens
