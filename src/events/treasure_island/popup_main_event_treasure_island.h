#pragma once

#include <array>
#include <optional>

#include "events/treasure_island/treasure_island_event_controller.h"
#include "events/view_context.h"
#include "ui/theme/theme.h"

namespace engine {
class Particles;
}

namespace player {
class UserController;
}

namespace events {

class AvatarView;
class Crowd;
class IslandFailPanel;
class IslandRewardPanel;

/// The step board: the field of players on its way over seven stones from the beach to the island.
/// It opens by itself to play each step that the rules have taken.
class PopupMainEventTreasureIsland final : public engine::Component {
 public:
  PopupMainEventTreasureIsland(engine::Node& node, const ViewContext& context,
                               TreasureIslandEventController& island,
                               const player::UserController& user);

  /// Opens it, with its play button exactly while a run is on.
  void OpenMainEvent();
  /// Opens it; its play button stays as it was.
  void SwitchContentOn();
  void CloseMainEvent() { GetNode().SetActive(false); }

 private:
  static constexpr int kSteps = TreasureIslandEventController::kSteps;

  void BuildCrossing(engine::Node& water);
  void BuildControls();
  void BuildEndPanels();

  void OnEventChanged();
  void OnButtonPlay();
  void CheckPosButtonPlay();
  void Reveal();
  /// The field as it stood after the last step that it was drawn for, now that it is in sight.
  void SettleField();
  void SetUpInCurrentStep();
  /// The field of a board opened at that step, with no animation.
  void SetUpField(int step);
  void ShowCounters(int step, int amountPlayerLeft);
  engine::Routine NextStep(IslandStep outcome);
  engine::Routine MoveCrowd(int step);
  engine::Routine FlyOut(int slot);
  void SetEndEvent(bool isWin);

  ViewContext context_;
  TreasureIslandEventController& island_;
  const player::UserController& user_;

  /// Where the crowd stands after so many steps.
  std::array<engine::Node*, kSteps + 1> posSteps_{};
  std::array<engine::Image*, kSteps> stones_{};
  Crowd* crowd_;
  /// The one who falls, below the whirlpool's node.
  AvatarView* castaway_;
  engine::Particles* splash_;
  engine::Text* txtPlayerLeft_;
  engine::Text* txtAmountLevelComplete_;
  engine::Node* closeBtn_;
  engine::Node* btnPlay_;
  IslandRewardPanel* rewardPanel_;
  IslandFailPanel* failPanel_;
  /// The step for which the field was last drawn.
  std::optional<int> shownStep_;
  /// From a run's last step until the player has seen how it ended.
  bool isEnding_ = false;
};

}  // namespace events
