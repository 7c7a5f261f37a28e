#pragma once

#include "ui/zb_base_pop_up.h"

namespace screens {

class SceneGameplayController;

/// The second's pause before an interstitial. Whatever becomes of the ad, the level's result popup
/// follows exactly once.
class PopupBreakAdsGameplay final : public ui::ZBBasePopUp {
 public:
  /// Paid only for an ad that was shown.
  static constexpr int kCoinsForAd = 10;

  PopupBreakAdsGameplay(engine::Node& node, SceneGameplayController& scene);

  /// Ignored until the result of an earlier call has come.
  void Show() override;

 private:
  engine::Routine ShowInter();
  void OnInterstitialOver(bool wasShown);
  void StartShowResult();

  SceneGameplayController& scene_;
};

}  // namespace screens
