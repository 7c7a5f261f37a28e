#pragma once

#include <vector>

#include "engine/graphics/text.h"
#include "events/view_context.h"

namespace engine {
class ScrollView;
}

namespace events {

class ClaimEffect;
class ItemTowerWinStreak;
class WinStreakController;

/// The tower of milestones, which rises from a meadow into the night sky.
class WinStreakPanel final : public engine::Component {
 public:
  WinStreakPanel(engine::Node& node, const ViewContext& context, WinStreakController& streak);

  /// Scrolled to the milestone that is being worked towards.
  void Open();

 private:
  void BuildSky(engine::Node& world);
  void GenerateTowers(engine::Node& world);
  void BuildHeading();
  void SetUpUIWinStreakEvent();
  void Update(float frameSeconds) override;

  ViewContext context_;
  WinStreakController& streak_;
  engine::ScrollView* scroll_;
  std::vector<ItemTowerWinStreak*> floors_;
  /// Carries the marker on the track and the climber, at the height of the player's point.
  engine::Node* vectorCurrentPoint_;
  engine::Text* vectorCurrentPointText_;
  engine::Text* countdownText_;
  engine::Text* textBestPoint_;
  engine::Text* textCurrentPoint_;
  ClaimEffect* claimEffect_;
  engine::Node* tutorialPanel_;
};

}  // namespace events
