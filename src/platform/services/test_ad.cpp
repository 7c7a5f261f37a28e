/*
 * Shows a pretend ad with a ring of dancing fruits, a bar that counts down and a close button. The
 * constructor builds the picture and starts the countdown, which unlocks the button at its end.
 * Closing destroys the node and tells the owner whether the time had run out.
 */
#include "platform/services/test_ad.h"

#include <cmath>
#include <numbers>

#include <fmt/core.h>

#include "engine/flow/tween.h"
#include "ui/theme/progress_bar.h"

namespace platform {

using engine::Node;
using ui::Tone;

TestAd::TestAd(Node& node, ui::Context& context, bool isRewarded, std::function<void(bool)> closed)
    : Component(node), isRewarded_(isRewarded) {
  SetTimeBase(engine::TimeBase::Real);
  const ui::Shades& shades = ui::ShadesOf(Tone::Violet);
  node.Add<engine::Backdrop>(shades.main, shades.dark);
  AddDancers();

  ui::AddText(node, "Test Ad", ui::TitleStyle(190), {0, 600});
  ui::AddText(node, "No ad network is connected.", ui::NumberStyle(58), {0, 440});
  bar_ = &node.Spawn<ui::ProgressBar>(engine::Vec2{0, -540}, engine::Vec2{760, 90}, Tone::Gold);
  hint_ = &ui::AddText(node, isRewarded ? "Watch to the end for your reward" : "Back in a moment",
                       ui::NumberStyle(58), {0, -660});

  close_ = &ui::AddCloseButton(node, context, "AdClose");
  // Only a rewarded ad shows the button from the start. Closed after 2 of its 5 seconds, it
  // reports false.
  close_->GetNode().At(-100, -110).SetActive(isRewarded);
  close_->OnClick([this, closed = std::move(closed)] {
    GetNode().Destroy();
    closed(hasRunOut_);
  });
  // Comes last, because the countdown writes to the bar, the hint and the close button set above.
  Start(CountDown(isRewarded ? kRewardedSeconds : kInterstitialSeconds));
}

// Moved from here, since the theme's idle motions run on game time.
void TestAd::AddDancers() {
  constexpr float kRadius = 320;
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  Node& floor = GetNode().AddChild().At(0, -40);
  engine::Image& rays = ui::AddIcon(floor, "theme/rays", {}, 1300);
  rays.color = engine::kWhite.WithAlpha(0.3f);
  ui::AddIcon(floor, "icon/booster_rainbow", {}, 330);

  std::vector<Node*> dancers;
  dancers.reserve(ui::kFruits.size());
  for (int fruit = 0; fruit < std::ssize(ui::kFruits); ++fruit) {
    dancers.push_back(&ui::AddIcon(floor, ui::Fruited("fruit/happy", fruit), {}, 220).GetNode());
  }
  // Spreads the dancers evenly over a full turn, the first starting at (0, 320), while the ring
  // moves on by half a radian a second. Adding the angle to the sway puts neighbours out of step.
  // The picture nodes are held by reference and pointer, so they must live as long as this
  // callback.
  auto dance = [&rays, dancers, time = 0.0f](float seconds) mutable {
    time += seconds;
    rays.GetNode().Rotate(-12 * time);
    float angle = 0.5f * time;
    for (Node* dancer : dancers) {
      dancer->At(kRadius * std::sin(angle), kRadius * std::cos(angle));
      dancer->Rotate(10 * std::sin(5 * time + angle));
      angle += kTurn / static_cast<float>(dancers.size());
    }
  };
  // Places the dancers in the ring at once; they were all created at the same spot.
  dance(0);
  EveryFrame(dance);
}

engine::Routine TestAd::CountDown(float seconds) {
  co_await engine::Tween(seconds, engine::Ease::Linear, [this, seconds](float share) {
    bar_->SetFill(share);
    // Rounded up, so a 5 second ad halfway through has 2.5 left and shows 3, and 0 appears only at
    // the very end.
    bar_->SetText(fmt::format("{:.0f}", std::ceil(seconds * (1 - share))));
  });
  // Set before the button of an interstitial appears, so closing one by that button reports true.
  hasRunOut_ = true;
  bar_->SetText(isRewarded_ ? "Reward earned!" : "Done!");
  hint_->SetText("Close the ad to go on");
  close_->GetNode().SetActive(true);
  co_await engine::Punch(close_->GetNode(), 0.3f, 0.5f);
}

}  // namespace platform
