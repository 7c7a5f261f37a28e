/*
 * Puts an event's button in the left column of the home screen and decides which of its popups a
 * press opens. The controller holds the rules and announces two kinds of news: a change redraws
 * the button and caches the state, while a tick rewrites only the time texts from that cached
 * state. A confirmed start joins the event and opens the matching popup, whose own signal then
 * switches on the content of the main one.
 */
#include "events/treasure_island/treasure_island_view.h"

#include "engine/core/log.h"
#include "events/treasure_island/island_popups.h"
#include "events/treasure_island/popup_main_event_treasure_island.h"
#include "events/treasure_island/popup_matching_player_treasure_island.h"

namespace events {
namespace {

using ui::Tone;

std::string CaptionOf(IslandState state, const TreasureIslandEventController& island) {
  switch (state) {
    case IslandState::Joined:
      return island.CountdownText();
    case IslandState::Won:
      return "You won";
    case IslandState::CoolingDown:
      return island.LoseCooldownText();
    case IslandState::Open:
      break;
  }
  return "Island";
}

}  // namespace

// The members are references, so each is bound in this list, and they are bound in the order of
// their declaration. `button_` has to stay declared before `tick_` and `lock_`, which are built on
// its face.
TreasureIslandView::TreasureIslandView(engine::Node& node, const ViewContext& context,
                                       TreasureIslandEventController& island,
                                       const player::UserController& user)
    : Component(node),
      island_(island),
      button_(
          context.leftButtons.Spawn<ui::SideButton>(context.ui, "TreasureIsland", "island/icon")),
      tick_(ui::AddBadge(button_.Face(), "", Tone::Green, {62, 76}, 58).node),
      lock_(ui::AddIcon(button_.Face(), "icon/lock", {62, 76}, 62).GetNode()),
      popupStart_(context.popups.Spawn<PopupStartEventTreasureIsland>(context.ui)),
      popupAfterWin_(context.popups.Spawn<PopupAfterWinEventTreasureIsland>(context.ui)),
      popupAfterLost_(context.popups.Spawn<PopupAfterLostEventTreasureIsland>(context.ui)),
      popupMatching_(context.popups.Spawn<PopupMatchingPlayerTreasureIsland>(context.ui, user)),
      popupMain_(context.popups.Spawn<PopupMainEventTreasureIsland>(context, island, user)) {
  ui::AddIcon(tick_, "icon/check", {}, 36);
  // A child of the lock, so it appears and disappears with it.
  ui::AddText(lock_, "Next in", ui::NumberStyle(32), {-62, -102});

  Listen(button_.clicked, [this] { OnButtonOpenTreasureIsland(); });
  Listen(popupStart_.confirmed, [this] {
    island_.Join();
    StartMatchingPlayer();
  });
  // The board's play button stays as it was: after a finished run the board opens without it, and
  // the home button opens the board with it.
  Listen(popupMatching_.continued, [this] { popupMain_.SwitchContentOn(); });
  Listen(island.changed, [this] { Refresh(); });
  Listen(island.ticked, [this] { ShowTimes(); });
  // The signals report later changes only; this call gives the button its first state.
  Refresh();
}

void TreasureIslandView::Refresh() {
  button_.GetNode().SetActive(island_.CheckEnableButtonTIEvents());
  // Stored before ShowTimes runs, because the caption is chosen from `state_` and not from a new
  // query.
  state_ = island_.CheckUIButtonTreasureIsland();
  button_.SetAttention(state_ == IslandState::Open);
  tick_.SetActive(state_ == IslandState::Won);
  lock_.SetActive(state_ == IslandState::CoolingDown);
  ShowTimes();
}

void TreasureIslandView::ShowTimes() {
  button_.SetCaption(CaptionOf(state_, island_));
  // The popups get their texts even while closed, so one that opens already shows the current
  // time.
  popupStart_.SetCountdown(island_.CountdownText());
  popupAfterWin_.SetCountdown(island_.CountdownText());
  popupAfterLost_.SetCountdown(island_.LoseCooldownText());
}

void TreasureIslandView::OnButtonOpenTreasureIsland() {
  if (island_.IsEventAvailableForOpen()) engine::Log("Treasure Island Opened");
  // Comes before the branches below, which must judge the event as it stands after a possible
  // reset.
  island_.CheckAndResetDailyEventData();
  Refresh();
  // A joined event wins over a stored result; the last result matters only when the event is not
  // joined.
  if (island_.IsJoiningEvent()) {
    popupMain_.OpenMainEvent();
  } else if (!island_.HasResult()) {
    popupStart_.Show();
  } else {
    (island_.IsWinLastEvent() ? popupAfterWin_ : popupAfterLost_).Show();
  }
}

void TreasureIslandView::StartMatchingPlayer() { popupMatching_.StartFindMatching(); }

bool TreasureIslandView::IsShowingStepBoard() const { return popupMain_.GetNode().IsActive(); }

}  // namespace events
