#pragma once

#include <string>

#include "events/piggy_bank/piggy_bank_controller.h"
#include "events/view_context.h"
#include "ui/zb_base_pop_up.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace ui {
class ItemPurchase;
class ProgressBar;
class SideButton;
}  // namespace ui

namespace events {

/// The picture of the bank at its present tier.
std::string PiggyPicture(const PiggyBankController& bank);

/// Shows the piggy bank, and sells it once it is full; also the side button that opens it.
class PiggyBankPopup final : public ui::ZBBasePopUp {
 public:
  PiggyBankPopup(engine::Node& node, const ViewContext& context, PiggyBankController& bank);

  void Show() override;
  /// The side button and the popup.
  void UpdateUIPiggyBank();

 private:
  void BuildPiggy(engine::Node& paper);

  PiggyBankController& bank_;
  ui::SideButton& button_;
  ui::ProgressBar& barInButton_;
  engine::Image* piggy_ = nullptr;
  engine::Node* fallingCoin_ = nullptr;
  ui::ProgressBar* bar_ = nullptr;
  engine::Node* tagMax_ = nullptr;
  engine::Text* message_ = nullptr;
  engine::Node* buttonPlay_ = nullptr;
  ui::ItemPurchase* itemPurchase_ = nullptr;
};

}  // namespace events
