#pragma once

#include "services/store/products.h"
#include "ui/theme/reward_row.h"
#include "ui/zb_base_pop_up.h"

namespace ui {

/// What a purchase gave, once it is in the wallet.
class PopupRewardControl final : public ZBBasePopUp {
 public:
  PopupRewardControl(engine::Node& node, Context& context);

  /// The title, picture and amounts of the product of that type.
  void ShowPopup(services::TypePurchase typePurchase);
  /// So many coins, as a piggy bank pays them.
  void ShowCoins(int amountCoin);

  /// It has been closed, with the coins a second of the count-up that should follow; 0 for none.
  engine::Signal<int> closed;

 private:
  void Fill(std::string_view title, std::span<const RewardItem> items, std::string_view message);
  void OnCompleteHide() override;

  engine::Text* title_;
  engine::Node* stage_;
  RewardRow* items_;
  engine::Text* message_;
  int coinRate_ = 0;
};

}  // namespace ui
