#pragma once

#include "board/host.h"
#include "screens/context.h"
#include "screens/gameplay/level_exit.h"
#include "screens/lives/popup_buy_life_control.h"
#include "screens/navigation.h"

namespace ui {
class Notice;
}

namespace screens {

class PopupBreakAdsGameplay;
class PopupBuyBoosterControl;
class PopupComfirmResetLevel;
class PopupConfirmQuit;
class PopupIntroduceBooster;
class PopupLoseController;
class PopupNewFeature;
class PopupNoAdsController;
class PopupRewardControl;
class PopupSettingController;
class PopupShopGameplayControl;
class PopupWinController;
class WalletBar;

/// The gameplay screen: the board, and all that surrounds it. It fills its parent and starts
/// switched off.
class SceneGameplayController final : public engine::Component,
                                      public GameplayScreen,
                                      public board::Host,
                                      public BuyLifeHost {
 public:
  SceneGameplayController(engine::Node& node, Context& context);

  void SwitchToSceneGameplay() override;
  void LoadLevelGame() override;
  void SwitchToDifferentScene() override;

  Context& GetContext() const { return context_; }
  board::GameController& Board() const { return board_; }
  LevelExit& Exit() { return exit_; }
  PopupShopGameplayControl& ShopPopup() const { return popupShop_; }
  /// What a purchase made during a level gave.
  PopupRewardControl& PopupRewardGameplay() const { return popupRewardGameplay_; }

  /// Shows the lives and coins above the popup that is open.
  void ActiveObjectCoin();
  /// The same over a screen that hides the level's banner.
  void ActiveObjectCoinAsHeader();
  void HideCoinDisplay() override;
  /// Shows them if a popup that deals in coins is open, else hides them.
  void RestoreObjectCoin();
  /// Flying coins and a count-up, for coins that are already in the wallet.
  void SetTextGoldWithEffectInGameplay(int rateGoldPerSecond, bool isEffectWinGame);

  void SuggestPack(engine::Node& parentRectPack) override;
  void ResetAllPack();
  /// Hides the no-ads button, and the no-ads offer.
  void DeActivateNoAdsBundle();
  /// After a purchase made anywhere: the buttons and the in-play shop follow what is owned now.
  void CheckUIButtonAfterBuyPurchase();

  /// On the home screen while this one is off.
  void ShowPopupNoti(std::string_view content) override;
  void OpenShop() override;
  void ShowBuyLife();
  /// The win or the lose popup, whichever the level calls for.
  void ShowResult();
  void ReportEvent(std::string_view name) override;

 private:
  // The rest of the board's host.
  bool HasRemovedAds() const override;
  bool CheckInterAdsAvailable() const override;
  bool IsEventAtStake() const override;
  bool IsBoardCovered() const override;
  void ShowNotice(std::string_view text) override { ShowPopupNoti(text); }
  void SwitchToHome() override;
  void GiveUpLostLevel() override { exit_.GiveUpLostLevel(); }
  void ShowNoAdsOffer() override;
  void ShowNewFeature(const board::DataFeature& feature) override;
  void ShowBoosterIntroduction(player::Booster booster) override;
  void ShowBuyBooster(player::Booster booster) override;
  void ShowSettings() override;
  void ShowConfirmRestart() override;
  void ShowWinPopup() override;
  void ShowLosePopup() override;
  void HideLosePopup() override;
  void ShowBreakPopup() override;
  void RateAndReview() override;
  void RequestNotificationPermission() override;
  void AddSeasonPassPoints(int points) override;
  void AdvanceWinStreak() override;
  void UpdatePlayLevelUserProperty(int level) override;
  void LogCompleteLevel(int level) override;

  // The rest of the buy-life popup's host.
  void PlayWithNewLives() override;
  void OnBuyLifeHidden(bool isOutOfLives) override;

  void EndLevelWith(ui::ZBBasePopUp& popup);

  Context& context_;
  board::GameController& board_;
  engine::Node& packNoAdsBundle_;
  /// The popups and whatever shows above them, in the order in which each last came up.
  engine::Node& layer_;
  LevelExit exit_;
  WalletBar& walletBar_;
  ui::Notice& notice_;
  PopupWinController& popupWin_;
  PopupLoseController& popupLose_;
  PopupBreakAdsGameplay& popupBreakAds_;
  PopupBuyBoosterControl& popupBuyBooster_;
  PopupBuyLifeControl& popupBuyLife_;
  PopupShopGameplayControl& popupShop_;
  PopupComfirmResetLevel& popupConfirmReset_;
  PopupConfirmQuit& popupConfirmQuit_;
  PopupSettingController& popupSetting_;
  PopupIntroduceBooster& popupIntroduceBooster_;
  PopupNewFeature& popupNewFeature_;
  PopupRewardControl& popupRewardGameplay_;
  PopupNoAdsController& popupNoAdsGameplay_;
  engine::Ref<engine::Node> suggestedPack_;
  /// A level is being started: going home now means that it could not be read.
  bool isLoadingLevel_ = false;
};

}  // namespace screens
