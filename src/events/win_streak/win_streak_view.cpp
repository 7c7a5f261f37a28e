/*
 * Ties a home-screen button, an invitation and a tower panel to one shared streak controller,
 * which holds the state that the button shows. A press leads to the panel for a player who has
 * joined and to the invitation otherwise. Confirming the invitation joins first and then takes the
 * same path.
 */
#include "events/win_streak/win_streak_view.h"

#include <fmt/core.h>

#include "events/win_streak/win_streak_controller.h"
#include "events/win_streak/win_streak_panel.h"

namespace events {

PopupStartWinStreakEvent::PopupStartWinStreakEvent(engine::Node& node, ui::Context& context)
    : EventPopup(node, context,
                 {.title = "Win Streak",
                  .tone = ui::Tone::Violet,
                  .postcard = "streak/postcard",
                  .text = "Win levels in a row to climb the tower. A reward waits on every floor, "
                          "all the way to 100!",
                  .buttonName = "StreakStart",
                  .buttonLabel = "Start",
                  .closeName = "StreakStartClose"}) {
  ui::AddSparkles(Postcard(), {}, {660, 360});
}

WinStreakView::WinStreakView(engine::Node& node, const ViewContext& context,
                             WinStreakController& streak)
    : Component(node),
      streak_(streak),
      button_(context.leftButtons.Spawn<ui::SideButton>(context.ui, "WinStreak", "streak/icon")),
      popupStart_(context.popups.Spawn<PopupStartWinStreakEvent>(context.ui)),
      panel_(context.popups.Spawn<WinStreakPanel>(context, streak)) {
  Listen(button_.clicked, [this] { OpenPanelWinStreakEvent(); });
  // The order matters: OpenPanelWinStreakEvent reads the joined state, so without the earlier Join
  // it would show the invitation again.
  Listen(popupStart_.confirmed, [this] {
    streak_.Join();
    OpenPanelWinStreakEvent();
  });
  Listen(streak.changed, [this] { CheckActiveButtonOpenWinStreak(); });
  // The listener above runs only when the signal is emitted, so the button's first state is set
  // here.
  CheckActiveButtonOpenWinStreak();
}

void WinStreakView::CheckActiveButtonOpenWinStreak() {
  button_.GetNode().SetActive(streak_.IsActiveWinStreakEvent());
  button_.SetAttention(streak_.CheckAttentionWinStreakEvent());
  // Read before the joined test below, so the index must name an existing milestone even for a
  // player who has not joined.
  const int target = streak_.Milestones()[streak_.CurrentMilestoneIndex()].TargetLevel;
  button_.SetCaption(streak_.IsJoiningEventWinStreak()
                         ? fmt::format("{}/{}", streak_.CurrentPoint(), target)
                         : "Streak");
}

void WinStreakView::OpenPanelWinStreakEvent() {
  if (streak_.IsJoiningEventWinStreak()) {
    panel_.Open();
  } else {
    popupStart_.Show();
  }
}

}  // namespace events
