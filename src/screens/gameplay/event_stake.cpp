/*
 * Finds the event progress that the player stands to lose and shows it as a picture with a number.
 */
#include "screens/gameplay/event_stake.h"

#include "events/events.h"

namespace screens {

std::optional<EventStake> EventAtStake(const events::Events& events) {
  // The run goes first: with a run at step 3 and a streak of 5, the warning shows the run and its
  // 3.
  if (events.treasureIsland.IsJoiningEvent()) {
    return EventStake{"Treasure Island run", "island/icon", events.treasureIsland.CurrentStep()};
  }
  if (const int streak = events.winStreak.NumberCurrentWinStreak(); streak > 0) {
    return EventStake{"win streak", "streak/icon", streak};
  }
  return std::nullopt;
}

EventStakeView::EventStakeView(engine::Node& node)
    : Component(node.Size(kSize)),
      imgLoseStreak_(ui::AddIcon(node, "", {}, kSize.x)),
      textNumberStreak_(ui::AddBadge(node, "", ui::Tone::Red, {78, -66}, 96).text) {}

void EventStakeView::Show(const std::optional<EventStake>& stake) {
  GetNode().SetActive(stake.has_value());
  // A hidden view keeps its old picture and count until the next stake replaces both.
  if (!stake) return;
  imgLoseStreak_.SetPicture(stake->picture);
  textNumberStreak_.SetNumber(stake->count);
}

}  // namespace screens
