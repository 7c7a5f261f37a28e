#pragma once

#include "events/view_context.h"
#include "ui/theme/buttons.h"

namespace player {
class UserController;
}

namespace events {

class EventPopup;
class PopupMainEventTreasureIsland;
class PopupMatchingPlayerTreasureIsland;
class TreasureIslandEventController;
enum class IslandState;

/// Treasure Island on the home screen: its button, and which of its screens that opens.
class TreasureIslandView final : public engine::Component {
 public:
  TreasureIslandView(engine::Node& node, const ViewContext& context,
                     TreasureIslandEventController& island, const player::UserController& user);

  /// Brings the button up to date.
  void Refresh();
  void OnButtonOpenTreasureIsland();
  void StartMatchingPlayer();
  /// The step board is open: a step is played, or the run's end waits to be read.
  bool IsShowingStepBoard() const;

 private:
  void ShowTimes();

  TreasureIslandEventController& island_;
  IslandState state_{};
  ui::SideButton& button_;
  engine::Node& tick_;
  engine::Node& lock_;
  EventPopup& popupStart_;
  EventPopup& popupAfterWin_;
  EventPopup& popupAfterLost_;
  PopupMatchingPlayerTreasureIsland& popupMatching_;
  PopupMainEventTreasureIsland& popupMain_;
};

}  // namespace events
