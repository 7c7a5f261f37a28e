#pragma once

#include "ui/theme/buttons.h"

namespace events {

class WinStreakController;

/// One floor of the tower: a window with the milestone's reward, and the stretch of the track that
/// leads up to it from the floor below. Its button is "StreakClaim" and the floor's number.
class ItemTowerWinStreak final : public engine::Component {
 public:
  static constexpr float kHeight = 400;
  /// The track's place to the left of the tower.
  static constexpr float kTrackX = -350;

  ItemTowerWinStreak(engine::Node& node, ui::Context& context, const WinStreakController& streak,
                     int idItemMilestone);

  void Refresh();

  engine::Signal<> claimPressed;

 private:
  void BuildTrack();
  void BuildWindow(ui::Context& context);

  const WinStreakController& streak_;
  int idItemMilestone_;
  engine::Node* progressBarFill_;
  engine::Image* pointLabel_;
  engine::Text* pointText_;
  engine::Node* reward_;
  engine::Node* rays_;
  engine::Node* btnClaim_;
  engine::Node* imgTick_;
};

}  // namespace events
