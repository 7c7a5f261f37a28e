#pragma once

#include <string_view>

// How the two screens reach each other. Both stay built for the whole run, and one of them is on.
namespace screens {

class HomeScreen {
 public:
  virtual ~HomeScreen() = default;

  /// Switches the screen on. With `isCheck`, an offer that the player has not seen yet may open.
  virtual void SwitchToSceneHome(bool isCheck) = 0;
  /// Flying coins and a count-up, for coins that are already in the wallet.
  virtual void SetTextGoldWithEffectInHome(int rateGoldPerSecond) = 0;
  virtual void ShowPopupNoti(std::string_view content) = 0;
};

class GameplayScreen {
 public:
  virtual ~GameplayScreen() = default;

  /// Switches the screen on, still without a level.
  virtual void SwitchToSceneGameplay() = 0;
  /// Starts the level that the player is on, as a new level.
  virtual void LoadLevelGame() = 0;
  /// Switches the screen off.
  virtual void SwitchToDifferentScene() = 0;
};

}  // namespace screens
