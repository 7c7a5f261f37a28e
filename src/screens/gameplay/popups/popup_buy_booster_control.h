#pragma once

#include "player/daily_reward_limit.h"
#include "screens/context.h"
#include "ui/theme/theme.h"
#include "ui/zb_base_pop_up.h"

namespace screens {

class CoinPriceButton;
class RewardedAdButton;
class SceneGameplayController;

/// Sells three of a booster for coins, or one for a rewarded ad within a daily allowance. What is
/// bought is put to use at once.
class PopupBuyBoosterControl final : public ui::ZBBasePopUp {
 public:
  static constexpr int kBoostersForCoins = 3;

  PopupBuyBoosterControl(engine::Node& node, SceneGameplayController& scene);

  void ShowPopup(player::Booster booster);
  void Hide() override;

 private:
  void OnStart() override;

  player::DailyRewardLimit AllowanceOf(player::Booster booster) const;
  int Price() const { return kBoostersForCoins * player::InfoOf(booster_).price; }
  void CheckPackSuggest();
  void OnButtonBuyByCoin();
  void OnButtonWatchAds();
  void Deliver(player::Booster booster, int amount);

  SceneGameplayController& scene_;
  Context& context_;
  ui::Panel panel_;
  engine::Image& imgIconBooster_;
  engine::Text& description_;
  engine::Node& parentRectPack_;
  RewardedAdButton* btnWatchAds_ = nullptr;
  CoinPriceButton* btnBuyByCoin_ = nullptr;
  player::Booster booster_ = player::Booster::AddQueuePlace;
};

}  // namespace screens
