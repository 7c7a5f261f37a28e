/*
 * Joins the board to the popups, the wallet bar and the home screen. The board calls back through
 * its host interface: some calls open a popup, others are passed on to services and events. Popups
 * that end a level go through EndLevelWith, which first clears away open questions. The popups
 * share one layer with the wallet bar, which has to come to the front after the popup it belongs
 * to. A flag raised while a level loads tells SwitchToHome whether the player is coming back from
 * play.
 */
#include "screens/gameplay/scene_gameplay_controller.h"

#include "board/features.h"
#include "board/game_controller.h"
#include "events/events.h"
#include "level/level_library.h"
#include "player/game_resource_data.h"
#include "screens/gameplay/event_stake.h"
#include "screens/gameplay/popups/announcements.h"
#include "screens/gameplay/popups/confirmations.h"
#include "screens/gameplay/popups/popup_buy_booster_control.h"
#include "screens/gameplay/popups/popup_shop_gameplay_control.h"
#include "screens/gameplay/results/popup_break_ads_gameplay.h"
#include "screens/gameplay/results/popup_lose_controller.h"
#include "screens/gameplay/results/popup_win_controller.h"
#include "screens/gameplay/wallet_bar.h"
#include "screens/settings/popup_setting_controller.h"
#include "screens/shop/offer_popups.h"
#include "screens/shop/popup_reward_control.h"
#include "screens/shop/tab_shop_controller.h"
#include "services/services.h"
#include "ui/notice.h"
#include "ui/shop/pack_card.h"
#include "ui/zb_base_pop_up.h"

namespace screens {
namespace {

using engine::Node;

// The host is still under construction when it is handed over, so the board must not call it while
// being built: the popups behind those calls are not set yet. The context is captured by reference
// and has to outlive the board.
board::GameController& AddBoard(Node& parent, Context& context, board::Host& host) {
  return parent.AddChild().Fill().Add<board::GameController>(board::Dependencies{
      .ui = context.ui,
      .preferences = context.preferences,
      .wallet = context.wallet,
      .lives = context.lives,
      .host = host,
      .levels = [&context](int fileNumber) { return context.levels.Load(fileNumber); },
      .isHack = context.isHack,
  });
}

// Scaled down and pinned to the top left corner, so it keeps its place there on any screen size.
Node& AddNoAdsButton(Node& parent, ui::Context& context, engine::Action open) {
  auto& button = parent.Spawn<ui::SideButton>(context, "PlayNoAds", "icon/no_ads");
  button.OnClick(std::move(open));
  return button.GetNode().Anchor(engine::anchor::kTopLeft).At(94, -235).Scale(0.75f);
}

// A popup on its way out counts as closed, so it is neither hidden a second time nor allowed to
// keep the coins on view.
bool IsOpen(const ui::ZBBasePopUp& popup) { return popup.IsShowingPopup() && !popup.IsClosing(); }

}  // namespace

// Members are set in the order of their declaration, and that order matters: exit_ takes the
// board, and the confirm popups take exit_. A callback may use a member that is set later, as the
// no-ads button does, because it runs only on a click.
SceneGameplayController::SceneGameplayController(Node& node, Context& context)
    : Component(node.Fill()),
      context_(context),
      board_(AddBoard(node, context, *this)),
      packNoAdsBundle_(AddNoAdsButton(board_.HudLayer(), context.ui, [this] { ShowNoAdsOffer(); })),
      layer_(node.AddChild().Fill()),
      exit_(layer_, context, board_),
      walletBar_(layer_.Spawn<WalletBar>(context, [this] { OpenShop(); })),
      notice_(node.Spawn<ui::Notice>()),
      popupWin_(layer_.Spawn<PopupWinController>(*this)),
      popupLose_(layer_.Spawn<PopupLoseController>(*this)),
      popupBreakAds_(layer_.Spawn<PopupBreakAdsGameplay>(*this)),
      popupBuyBooster_(layer_.Spawn<PopupBuyBoosterControl>(*this)),
      popupBuyLife_(layer_.Spawn<PopupBuyLifeControl>(context, *this, /*isPopupInGameplay=*/true)),
      popupShop_(layer_.Spawn<PopupShopGameplayControl>(*this)),
      popupConfirmReset_(layer_.Spawn<PopupComfirmResetLevel>(context, exit_)),
      popupConfirmQuit_(layer_.Spawn<PopupConfirmQuit>(context, exit_)),
      popupSetting_(layer_.Spawn<PopupSettingController>(context, board_, *this,
                                                         [this] { popupConfirmQuit_.Show(); })),
      popupIntroduceBooster_(layer_.Spawn<PopupIntroduceBooster>(
          context.ui, [this] { board_.ActiveFocusOverlayUIBooster(); })),
      popupNewFeature_(layer_.Spawn<PopupNewFeature>(context.ui)),
      popupRewardGameplay_(layer_.Spawn<PopupRewardControl>(
          context.ui,
          [this](int rate) {
            // The level may have ended behind the popup.
            if (board_.HasLevel()) {
              SetTextGoldWithEffectInGameplay(rate, /*isEffectWinGame=*/false);
            } else {
              context_.home->SetTextGoldWithEffectInHome(rate);
            }
          })),
      popupNoAdsGameplay_(
          layer_.Spawn<PopupNoAdsController>(context.ui, context.services.purchases)) {
  // No offer for a player who has removed the ads, nor below LevelShowInter. This has to wait for
  // the constructor's body, since the call uses the no-ads popup, the last one to be set.
  if (HasRemovedAds() || context.wallet.Currentlevel() < context.services.tuning.LevelShowInter) {
    DeActivateNoAdsBundle();
  }
  node.SetActive(false);
}

// Only turns the screen on; the level itself comes from LoadLevelGame.
void SceneGameplayController::SwitchToSceneGameplay() { GetNode().SetActive(true); }

// The flag covers just what happens inside LoadLevel. A switch to home that came after the call
// returned would be taken for a return from play.
void SceneGameplayController::LoadLevelGame() {
  isLoadingLevel_ = true;
  board_.LoadLevel(/*isLoadNewLevel=*/true);
  isLoadingLevel_ = false;
}

void SceneGameplayController::SwitchToDifferentScene() {
  GetNode().SetActive(false);
  // Clears the bar and any running coin effect, so that neither is still on view when the screen
  // is next turned on.
  walletBar_.SwitchAllOff();
}

// Only a level that was played is followed by the offers of a return home; a level that could not
// be read leaves its notice alone, and its one-time offers for later.
void SceneGameplayController::SwitchToHome() {
  context_.home->SwitchToSceneHome(/*isCheck=*/!isLoadingLevel_);
  SwitchToDifferentScene();
}

void SceneGameplayController::ActiveObjectCoin() { walletBar_.ActiveObjectCoin(); }

// Places the lives and coins at full size in fixed spots instead of fitting them beside the
// banner. The bar keeps this layout, through a resize too, until the next ActiveObjectCoin.
void SceneGameplayController::ActiveObjectCoinAsHeader() {
  walletBar_.ActiveObjectCoin(/*isBesideBanner=*/false);
}

void SceneGameplayController::HideCoinDisplay() { walletBar_.Hide(); }

// Called when something above these popups goes away. The three listed here need the coins on
// view; with none of them open the bar is hidden.
void SceneGameplayController::RestoreObjectCoin() {
  if (IsOpen(popupLose_) || IsOpen(popupBuyBooster_) || IsOpen(popupBuyLife_)) {
    ActiveObjectCoin();
  } else {
    HideCoinDisplay();
  }
}

void SceneGameplayController::SetTextGoldWithEffectInGameplay(int rateGoldPerSecond,
                                                              bool isEffectWinGame) {
  // The win effect brings up a coin counter of its own that hides again after a while, so the bar
  // need not be open. The other effect plays on the bar's own coins.
  walletBar_.PlayEffect(rateGoldPerSecond, isEffectWinGame);
}

// The old card goes first, so there is at most one suggested pack, whichever popup asked for it
// last.
void SceneGameplayController::SuggestPack(Node& parentRectPack) {
  ResetAllPack();
  services::Services& services = context_.services;
  suggestedPack_ =
      parentRectPack
          .Spawn<ui::PackCard>(
              context_.ui, services.purchases, services.offers.GetPackSuggest(),
              ui::PackCardLook{.position = "Suggest", .saleTag = services.offers.SaleTag()})
          .GetNode();
}

void SceneGameplayController::ResetAllPack() {
  // Empty until a pack has been suggested, and then there is nothing to remove.
  if (suggestedPack_) suggestedPack_->Destroy();
}

void SceneGameplayController::ShowPopupNoti(std::string_view content) {
  if (GetNode().IsActive()) {
    notice_.ShowPopupNoti(content);
  } else {
    context_.home->ShowPopupNoti(content);
  }
}

void SceneGameplayController::OpenShop() { popupShop_.Show(); }

void SceneGameplayController::ShowBuyLife() {
  popupBuyLife_.Show();
  // Has to follow Show: the bar moves itself to the front of the layer, and a popup opened after
  // it would cover it.
  ActiveObjectCoin();
}

void SceneGameplayController::PlayWithNewLives() { board_.ReloadLevel(); }

// Out of lives, the player goes home and the return skips the rest. Otherwise the lost panel comes
// back, once the popup has had time to shrink away.
void SceneGameplayController::OnBuyLifeHidden(bool isOutOfLives) {
  HideCoinDisplay();
  ResetAllPack();
  if (isOutOfLives) {
    board_.GoHome();
    return;
  }
  // A life that came back by itself restarts nothing, and a lost board has no other way out.
  Delay(ui::ZBBasePopUp::kScaleTime, [this] {
    // Asked after the wait, not before it, because PlayWithNewLives may have started the level
    // again by then.
    if (board_.IsLose()) popupLose_.ShowLostPanel();
  });
}

// Opens nothing while the level is neither won nor lost.
void SceneGameplayController::ShowResult() {
  if (board_.IsWin()) ShowWinPopup();
  if (board_.IsLose()) ShowLosePopup();
}

void SceneGameplayController::ShowWinPopup() { EndLevelWith(popupWin_); }

void SceneGameplayController::ShowLosePopup() { EndLevelWith(popupLose_); }

void SceneGameplayController::ShowBreakPopup() { EndLevelWith(popupBreakAds_); }

void SceneGameplayController::ShowNoAdsOffer() { popupNoAdsGameplay_.Show(); }

// The board runs on behind a popup, so a booster can end the level under an open question.
void SceneGameplayController::EndLevelWith(ui::ZBBasePopUp& popup) {
  // The player is already on the way out, so a result that comes in now is dropped and the open
  // popups are left as they are.
  if (exit_.IsLeaving()) return;
  // The popups that a player can have open over a running level. A new one of that kind belongs in
  // this list, and the array's size has to grow with it, or it would stay open along with the
  // result.
  const std::array<ui::ZBBasePopUp*, 4> questions{&popupSetting_, &popupConfirmReset_,
                                                  &popupConfirmQuit_, &popupBuyBooster_};
  for (ui::ZBBasePopUp* question : questions) {
    if (IsOpen(*question)) question->Hide();
  }
  // The shop is tested by its own IsOpen, so it stands outside the list.
  if (popupShop_.IsOpen()) popupShop_.Hide();
  popup.Show();
}

void SceneGameplayController::HideLosePopup() {
  // A popup that is already closing is left to finish.
  if (IsOpen(popupLose_)) popupLose_.Hide();
}

void SceneGameplayController::DeActivateNoAdsBundle() {
  // The offer is closed along with its button, since the purchase may have been made while it was
  // open.
  packNoAdsBundle_.SetActive(false);
  if (popupNoAdsGameplay_.IsShowingPopup()) popupNoAdsGameplay_.Hide();
}

// The coin buttons of the popups follow the wallet by themselves; what follows the purchases is
// redrawn here.
void SceneGameplayController::CheckUIButtonAfterBuyPurchase() {
  if (HasRemovedAds()) DeActivateNoAdsBundle();
  popupShop_.Shop().CheckActiveProductInShop();
}

void SceneGameplayController::ShowNewFeature(const board::DataFeature& feature) {
  // Filled in before it opens, so that it does not come up with the feature shown last time.
  popupNewFeature_.SetUIFeature(feature);
  popupNewFeature_.Show();
}

void SceneGameplayController::ShowBoosterIntroduction(player::Booster booster) {
  popupIntroduceBooster_.ShowPopup(booster);
}

void SceneGameplayController::ShowBuyBooster(player::Booster booster) {
  popupBuyBooster_.ShowPopup(booster);
}

void SceneGameplayController::ShowSettings() { popupSetting_.Show(); }

void SceneGameplayController::ShowConfirmRestart() { popupConfirmReset_.Show(); }

// RemoveAds is read here as a question: its result says whether the ads are gone.
bool SceneGameplayController::HasRemovedAds() const { return context_.services.ads.RemoveAds(); }

bool SceneGameplayController::CheckInterAdsAvailable() const {
  return context_.services.ads.CheckInterAdsAvailable();
}

bool SceneGameplayController::IsEventAtStake() const {
  // Only whether there is such an event matters to the board; which one it is gets dropped here.
  return EventAtStake(context_.events).has_value();
}

// Any popup of the layer, such as what a purchase gave, or the shop it was bought in.
bool SceneGameplayController::IsBoardCovered() const {
  // The check over the layer is not relied on for the shop, which is asked separately.
  return ui::ZBBasePopUp::IsAnyOpenIn(layer_) || popupShop_.IsOpen();
}

// From here on, calls go straight to a service or an event, so that for these the board needs to
// know only its host.
void SceneGameplayController::RateAndReview() { context_.services.rating.RateAndReview(); }

void SceneGameplayController::RequestNotificationPermission() {
  context_.services.notifications.RequestAuthNoti();
}

void SceneGameplayController::AddSeasonPassPoints(int points) {
  context_.events.blockPass.AddPoint(points);
}

void SceneGameplayController::AdvanceWinStreak() { context_.events.winStreak.OnWinLevel(); }

void SceneGameplayController::UpdatePlayLevelUserProperty(int level) {
  context_.services.analytics.UpdatePlayLevelUserProperty(level);
}

void SceneGameplayController::ReportEvent(std::string_view name) {
  context_.services.analytics.OnEvent(name);
}

void SceneGameplayController::LogCompleteLevel(int level) {
  context_.services.attribution.LogCompleteLevel(level);
}

}  // namespace screens
