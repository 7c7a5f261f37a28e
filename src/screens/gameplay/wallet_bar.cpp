#include "screens/gameplay/wallet_bar.h"

#include <algorithm>

#include "engine/scene/stage.h"
#include "player/lives_state.h"
#include "screens/common/coin_display.h"
#include "screens/lives/lives_display.h"

namespace screens {
namespace {

constexpr float kCoin2Seconds = CoinEffect::kFlightSeconds + 0.75f;
// The level's banner, with the skulls of a hard level on its ends, stays in view between the lives
// and the coins: they keep this far from the middle, and shrink where the screen is too narrow for
// them beside it.
constexpr float kBannerClearance = 268;
constexpr float kEdgeMargin = 15;
// What the coins show beyond their capsule: the coin on the left, the plus on the right.
constexpr float kCoinsWidth = CoinDisplay::kSize.x + 5;
// At full size, as the home screen's header has them.
constexpr float kHeaderLivesX = -235;
constexpr float kHeaderCoinsX = 205;

}  // namespace

WalletBar::WalletBar(engine::Node& node, Context& context, engine::Action openShop)
    : Component(node.Fill()),
      context_(context),
      objectCoin_(node.AddChild().Dock(engine::anchor::kTop, kHeight)),
      lives_(objectCoin_.AddChild()),
      coins_(objectCoin_.AddChild().Add<CoinDisplay>(context)),
      objectCoin2_(node.Spawn<CoinDisplay>(context)),
      effect_(node.Spawn<CoinEffect>(context)) {
  lives_.Add<LivesDisplay>(context);
  coins_.MakeButton("PlayShop").OnClick(std::move(openShop));
  Listen(GetStage().resized, [this] { Arrange(); });
  Arrange();
  objectCoin2_.GetNode().Anchor(engine::anchor::kTopRight).At(-150, -215).Scale(0.68f);
  SwitchAllOff();
}

void WalletBar::ActiveObjectCoin(bool isBesideBanner) {
  isBesideBanner_ = isBesideBanner;
  context_.lives.CheckMaxLifeAndStartTimeLife();
  GetNode().BringToFront();
  objectCoin_.SetActive(true);
  Arrange();
}

void WalletBar::Arrange() {
  if (!isBesideBanner_) {
    lives_.Scale(1).At(kHeaderLivesX, 0);
    coins_.GetNode().Scale(1).At(kHeaderCoinsX, 0);
    return;
  }
  const float side = objectCoin_.LocalRect().Size().x / 2 - kBannerClearance - kEdgeMargin;
  if (side <= 0) return;
  const float scale = std::min(1.0f, side / std::max(kCoinsWidth, LivesDisplay::kSize.x));
  lives_.Scale(scale).At(-kBannerClearance - LivesDisplay::kSize.x * scale / 2, 0);
  coins_.GetNode().Scale(scale).At(kBannerClearance + kCoinsWidth * scale / 2, 0);
}

void WalletBar::PlayEffect(int rateGoldPerSecond, bool isEffectWinGame) {
  GetNode().BringToFront();
  if (!isEffectWinGame) {
    effect_.Play(coins_, rateGoldPerSecond);
    return;
  }
  objectCoin2_.GetNode().SetActive(true);
  hidingCoin2_.Stop();
  hidingCoin2_ = Delay(kCoin2Seconds, [this] { objectCoin2_.GetNode().SetActive(false); });
  effect_.Play(objectCoin2_, rateGoldPerSecond);
}

void WalletBar::SwitchAllOff() {
  Hide();
  objectCoin2_.GetNode().SetActive(false);
  effect_.SwitchAllOff();
}

}  // namespace screens
