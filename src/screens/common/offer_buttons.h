#pragma once

#include "player/daily_reward_limit.h"
#include "screens/context.h"
#include "ui/theme/buttons.h"

// The two ways to get what a popup offers: for coins, or for watching an ad.
namespace screens {

/// Shows a price, and is green while the wallet covers it and grey otherwise. It pays nothing.
class CoinPriceButton final : public ui::ZBButton {
 public:
  /// The look's label stands above the price; its tone and icon are not used.
  CoinPriceButton(engine::Node& node, Context& context, const ui::ButtonLook& look, int price);

  void SetPrice(int price);
  bool IsAffordable() const;

 private:
  void Refresh();

  player::GameResourceData& wallet_;
  ui::Plate slab_;
  engine::Text& amount_;
  int price_ = 0;
};

/// Offers a rewarded ad, with what is left of the day's allowance on its corner. It shows no ad.
class RewardedAdButton final : public ui::ZBButton {
 public:
  /// The label has `unlimitedFontSize` while there is no allowance to show. The look's icon is not
  /// used.
  RewardedAdButton(engine::Node& node, Context& context, const ui::ButtonLook& look,
                   float unlimitedFontSize);

  /// Takes the result of `DailyRewardLimit::Offer`; without one the button stays as it was.
  void Present(const std::optional<player::AdOffer>& offer);

 private:
  engine::Text& textFree_;
  ui::Plate allowance_;
  float unlimitedFontSize_;
};

}  // namespace screens
