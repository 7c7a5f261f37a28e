#pragma once

#include "ui/context.h"
#include "ui/theme/progress_bar.h"

namespace player {
class UserController;
}

namespace events {

class Crowd;

/// The matchmaking panel: the field gathers on a raft while a counter runs up to a hundred.
class PopupMatchingPlayerTreasureIsland final : public engine::Component {
 public:
  PopupMatchingPlayerTreasureIsland(engine::Node& node, ui::Context& context,
                                    const player::UserController& user);

  void StartFindMatching();

  /// The player closed it to go on to the step board.
  engine::Signal<> continued;

 private:
  engine::Routine AnimAmountPlayer();
  engine::Routine AnimSpawnPlayers();
  void OnButtonContinue();

  Crowd* crowd_;
  ui::ProgressBar* counter_;
  engine::Text* status_;
  engine::Node* btnContinue_;
};

}  // namespace events
