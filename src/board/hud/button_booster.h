#pragma once

#include "player/booster.h"
#include "ui/theme/buttons.h"

namespace board {

/// A booster's button: locked with the level that opens it, or its icon with the count owned.
class ButtonBooster final : public engine::Component {
 public:
  ButtonBooster(engine::Node& node, ui::Context& context, player::Booster booster);

  void SetLock();
  /// None owned shows a plus in place of the count.
  void SetUIButton(int amount, ui::Tone tone);

  ui::ThemeButton& Button() const { return button_; }

 private:
  void ShowLocked(bool isLocked);

  ui::ThemeButton& button_;
  engine::Node& iconBooster_;
  engine::Node& objectLock_;
  ui::Plate amountBooster_;
  engine::Node& objectAdd_;
};

}  // namespace board
