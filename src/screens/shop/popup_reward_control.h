#pragma once

#include <functional>
#include <optional>

#include "services/store/products.h"
#include "ui/theme/theme.h"
#include "ui/zb_base_pop_up.h"

namespace ui {
class RewardRow;
}

namespace screens {

/// What a purchase or a paid chest gave: a title, a row with the coins beside the unlimited lives
/// or the no-ads mark, and a row of boosters. It shows only: the wallet has been paid already.
class PopupRewardControl final : public ui::ZBBasePopUp {
 public:
  /// Flying coins at a rate in coins a second, on whichever screen is in use.
  using CoinEffect = std::function<void(int rateGoldPerSecond)>;

  /// The coin effect follows each closing, but that of the no-ads purchase.
  PopupRewardControl(engine::Node& node, ui::Context& context, CoinEffect coinEffect);

  /// A type that has nothing to show opens on what was shown last.
  void ShowPopup(services::TypePurchase typePurchase);
  /// Coins alone, without a title.
  void ShowPopupRewardCoin(int amountCoin);

  int CurrentRatioGoldEffect() const { return currentRatioGoldEffect_; }

 private:
  void OnCompleteHide() override;
  void SetTitle(std::string_view title);
  void PlaceUpperRow(bool isAlone);

  CoinEffect coinEffect_;
  ui::Panel panel_;
  /// The slab behind the title.
  engine::Node& title_;
  /// Behind the upper row, wherever that stands.
  engine::Node& rays_;
  ui::RewardRow& objectHor1_;
  ui::RewardRow& objectHor2_;
  std::optional<services::TypePurchase> currentTypePurchase_;
  int currentRatioGoldEffect_ = 30;
};

}  // namespace screens
