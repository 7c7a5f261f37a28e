#pragma once

#include "events/event_popup.h"
#include "events/view_context.h"

namespace events {

class WinStreakController;
class WinStreakPanel;

/// Invites the player to climb the tower.
class PopupStartWinStreakEvent final : public EventPopup {
 public:
  PopupStartWinStreakEvent(engine::Node& node, ui::Context& context);
};

/// The win streak on the home screen: its button, the invitation and the tower.
class WinStreakView final : public engine::Component {
 public:
  WinStreakView(engine::Node& node, const ViewContext& context, WinStreakController& streak);

  /// Brings the button and its attention dot up to date.
  void CheckActiveButtonOpenWinStreak();
  /// The tower, or the invitation for a player who has not joined.
  void OpenPanelWinStreakEvent();

 private:
  WinStreakController& streak_;
  ui::SideButton& button_;
  PopupStartWinStreakEvent& popupStart_;
  WinStreakPanel& panel_;
};

}  // namespace events
