#pragma once

#include "events/event_popup.h"

namespace player {
class UserController;
}

namespace events {

class AvatarView;

/// Invites the player to a run.
class PopupStartEventTreasureIsland final : public EventPopup {
 public:
  PopupStartEventTreasureIsland(engine::Node& node, ui::Context& context);
};

/// For a player who has won today's run.
class PopupAfterWinEventTreasureIsland final : public EventPopup {
 public:
  PopupAfterWinEventTreasureIsland(engine::Node& node, ui::Context& context);
};

/// For a player who waits out the cooldown of a lost run.
class PopupAfterLostEventTreasureIsland final : public EventPopup {
 public:
  PopupAfterLostEventTreasureIsland(engine::Node& node, ui::Context& context);
};

/// The end of a won run.
class IslandRewardPanel final : public EventPopup {
 public:
  IslandRewardPanel(engine::Node& node, ui::Context& context);

  void ShowReward(const player::UserController& user, int rewardCoin, int otherWinners);

 private:
  AvatarView* avatar_;
  engine::Text* textAmountCoinReward_;
};

/// The end of a lost run.
class IslandFailPanel final : public EventPopup {
 public:
  IslandFailPanel(engine::Node& node, ui::Context& context);
};

}  // namespace events
