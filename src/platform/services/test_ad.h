#pragma once

#include "ui/theme/buttons.h"

namespace ui {
class ProgressBar;
}

namespace platform {

/// The picture of a test ad, over its whole node. It runs on real time, as the game stands still.
class TestAd final : public engine::Component {
 public:
  static constexpr float kInterstitialSeconds = 3;
  static constexpr float kRewardedSeconds = 5;

  /// An interstitial can be closed only once it has run out; a rewarded ad at any time.
  /// `closed` is told whether it had; the node is destroyed by then.
  TestAd(engine::Node& node, ui::Context& context, bool isRewarded,
         std::function<void(bool)> closed);

 private:
  void AddDancers();
  engine::Routine CountDown(float seconds);

  bool isRewarded_;
  bool hasRunOut_ = false;
  ui::ThemeButton* close_;
  ui::ProgressBar* bar_;
  engine::Text* hint_;
};

}  // namespace platform
