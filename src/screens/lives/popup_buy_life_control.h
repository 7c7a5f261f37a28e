#pragma once

#include "player/daily_reward_limit.h"
#include "screens/context.h"
#include "ui/theme/theme.h"
#include "ui/zb_base_pop_up.h"

namespace screens {

class RewardedAdButton;

/// The screen that a buy-life popup stands on.
class BuyLifeHost {
 public:
  virtual ~BuyLifeHost() = default;

  virtual void ShowPopupNoti(std::string_view content) = 0;
  /// The player is short of coins: a shop, at its coins.
  virtual void OpenShop() = 0;
  /// Lives were bought in order to play: enter the level, or restart it.
  virtual void PlayWithNewLives() = 0;

  // Only a popup of the gameplay screen calls these two.
  /// Shows an offer pack on that node, which has room for 900 x 330.
  virtual void SuggestPack(engine::Node& /*parentRectPack*/) {}
  /// The popup begins to close. `isOutOfLives`: the player has none and no unlimited play, and must
  /// go home.
  virtual void OnBuyLifeHidden(bool /*isOutOfLives*/) {}
};

/// Sells a refill of lives for coins, or one life for a rewarded ad within a daily allowance.
class PopupBuyLifeControl final : public ui::ZBBasePopUp {
 public:
  static constexpr int priceRefill = 900;

  PopupBuyLifeControl(engine::Node& node, Context& context, BuyLifeHost& host,
                      bool isPopupInGameplay);

  void Show() override;
  void Hide() override;

  /// Set after `Show` by the home screen's play button: new lives then start the level.
  bool isClickButtonPlayRecently = false;

 private:
  void OnStart() override { allowance_.CheckDay(); }

  void RefillLife();
  void OnButtonWatchAdsAndGetLife();
  /// False, with a notice, while the account is full.
  bool CheckRoomForLife();
  void FinishPurchase(std::string_view analyticsEvent);
  void CheckTextDesTimeLife();
  void CheckPackSuggest();

  Context& context_;
  BuyLifeHost& host_;
  bool isPopupInGameplay_;
  player::DailyRewardLimit allowance_;
  ui::Panel panel_;
  engine::Node& parentRectPack_;
  engine::Text* textDesTimeLife_ = nullptr;
  RewardedAdButton* btnWatchAds_ = nullptr;
};

}  // namespace screens
