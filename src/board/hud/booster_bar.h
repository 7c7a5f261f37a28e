#pragma once

#include <array>

#include "board/dependencies.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "player/booster.h"
#include "ui/theme/palette.h"

namespace board {

class ButtonBooster;
struct DataSpriteDifficultLevel;

/// The three booster buttons at the foot of the screen, and the hint that takes their place while a
/// blender is armed.
class BoosterBar final : public engine::Component {
 public:
  BoosterBar(engine::Node& node, const Dependencies& outside);

  /// Locks and unlocks the buttons for a level; from then on their counts follow the wallet.
  void SetUIButtonsBooster(int level, const DataSpriteDifficultLevel& look);
  engine::Node& NodeOf(player::Booster booster) const;

  void ShowHint(player::Booster booster, bool hasCloseButton);
  void HideHint();

  engine::Signal<player::Booster> pressed;
  engine::Signal<> hintClosed;

 private:
  void Refresh(player::Booster booster);

  const player::GameResourceData& wallet_;
  int level_ = 1;
  ui::Tone tone_ = ui::Tone::Gold;
  engine::Image& ground_;
  engine::Node& buttonBoosterBottom_;
  std::array<ButtonBooster*, player::kBoosters.size()> buttons_{};
  engine::Node& hint_;
  engine::Image& hintIcon_;
  engine::Text& hintTitle_;
  engine::Text& hintText_;
  engine::Node* hintClose_ = nullptr;
};

}  // namespace board
