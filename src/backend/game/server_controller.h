#pragma once

#include <string_view>

#include "backend/game/callback_scope.h"

namespace backend {

class ZubenoClient;

/// The player's state as a purchase left it.
struct PlayerState {
  int level = 1;
  int coin = 0;
  int boosterAddQueuePlace = 0;
  int boosterGetHumanAroundHole = 0;
  int boosterGetHumanSameColor = 0;
  int loseStreak = 0;
  int winStreak = 0;
  int treasureIslandStep = 0;
  /// The progress within the win-streak event.
  int currentWinStreak = 0;
};

/// The game's one user of the backend: it logs in when it is created, and reports purchases.
/// A login that fails is not tried again, and the game plays on.
class ZubenoServerController {
 public:
  explicit ZubenoServerController(ZubenoClient& client);

  bool IsLoggedIn() const { return isLoggedIn_; }

  /// Reports a purchase, after its grant. Without a login the report is dropped. Never throws.
  void OnLogCurrentStateUser(std::string_view namePack, std::string_view positionBuy,
                             const PlayerState& state);

 private:
  ZubenoClient& client_;
  bool isLoggedIn_ = false;
  CallbackScope scope_;
};

}  // namespace backend
