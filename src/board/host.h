#pragma once

#include <string_view>

#include "player/booster.h"

namespace board {

struct DataFeature;

/// What the board asks of the screen around it. The board decides when; the host only does as it
/// is told. By default nothing happens and every answer is no, so a host overrides what it has.
///
/// Any of these may call back into the `GameController`, also to load a level or go home.
class Host {
 public:
  virtual ~Host() = default;

  // Questions.

  virtual bool HasRemovedAds() const { return false; }
  virtual bool CheckInterAdsAvailable() const { return false; }
  /// Whether giving up the level would cost a Treasure Island run or a win streak above 0.
  virtual bool IsEventAtStake() const { return false; }
  /// Whether a popup hides the board. Juice that a booster or the fail pack pours straight into the
  /// cups waits meanwhile, so that the player sees where it goes; the counts do not wait.
  virtual bool IsBoardCovered() const { return false; }

  // The screen.

  /// Also follows `SwitchToHome` when a level cannot be read, and must be seen there too.
  virtual void ShowNotice(std::string_view /*text*/) {}
  virtual void HideCoinDisplay() {}
  /// The board has been cleared: show the home screen in place of this one.
  virtual void SwitchToHome() {}
  /// A lost level is restarted before its popup has come.
  virtual void GiveUpLostLevel() {}

  // Popups.

  virtual void ShowNewFeature(const DataFeature& /*feature*/) {}
  /// When it hides, call `GameController::ActiveFocusOverlayUIBooster`.
  virtual void ShowBoosterIntroduction(player::Booster /*booster*/) {}
  /// After a purchase, call `GameController::OnButtonUseBooster`; when it hides, with a purchase or
  /// without, `GameController::OnBuyBoosterClosed`.
  virtual void ShowBuyBooster(player::Booster /*booster*/) {}
  virtual void ShowNoAdsOffer() {}
  virtual void ShowSettings() {}
  virtual void ShowConfirmRestart() {}
  virtual void ShowWinPopup() {}
  /// With its continue panel where `GameController::CanContinue`, else with its lost panel.
  virtual void ShowLosePopup() {}
  /// Also called while it is not showing.
  virtual void HideLosePopup() {}
  /// The break before an interstitial, after which the host shows the win or lose popup itself.
  virtual void ShowBreakPopup() {}
  virtual void RateAndReview() {}
  virtual void RequestNotificationPermission() {}

  // Live events. Both come after the stored level has been raised, and before the coins are paid.

  virtual void AddSeasonPassPoints(int /*points*/) {}
  virtual void AdvanceWinStreak() {}

  // Analytics and attribution.

  virtual void UpdatePlayLevelUserProperty(int /*level*/) {}
  virtual void ReportEvent(std::string_view /*name*/) {}
  virtual void LogCompleteLevel(int /*level*/) {}
};

}  // namespace board
