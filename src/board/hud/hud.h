#pragma once

#include <array>

#include "board/dependencies.h"
#include "ui/theme/buttons.h"

namespace ui {
class FocusOverlay;
}

namespace board {

class BoosterBar;
class GameController;

/// All that stays around the board from level to level. Its buttons call the controller.
class Hud final : public engine::Component {
 public:
  Hud(engine::Node& node, const Dependencies& outside, GameController& controller);

  /// The banner, and the pictures of that difficulty.
  void SetUpUIDifficultLevel(int level, int difficult);

  BoosterBar& Boosters() const { return boosters_; }
  ui::FocusOverlay& Focus() const { return focus_; }
  /// The part of the screen that the buttons keep to.
  engine::Node& Area() const { return area_; }

 private:
  void AddDeveloperPanel(ui::Context& context, GameController& controller);

  engine::Node& area_;
  ui::Plate banner_;
  /// Two at the sides for the hardest levels, one on top for the hard ones.
  std::array<engine::Node*, 3> marks_{};
  ui::ThemeButton& buttonResetLevel_;
  ui::ThemeButton& buttonSettingGameplay_;
  BoosterBar& boosters_;
  ui::FocusOverlay& focus_;
};

}  // namespace board
