#include "screens/gameplay/wallet_bar.h"

#include "player/lives_account.h"
#include "screens/common/coin_display.h"
#include "screens/lives/lives_display.h"

namespace screens {
namespace {

constexpr float kCoin2Seconds = CoinEffect::kFlightSeconds + 0.75f;

}  // namespace

WalletBar::WalletBar(engine::Node& node, Context& context, engine::Action openShop)
    : Component(node.Fill()),
      context_(context),
      objectCoin_(node.AddChild().Dock(engine::anchor::kTop, kHeight)),
      coins_(objectCoin_.AddChild().At(205, 0).Add<CoinDisplay>(context)),
      objectCoin2_(node.Spawn<CoinDisplay>(context)),
      effect_(node.Spawn<CoinEffect>(context)) {
  objectCoin_.AddChild().At(-235, 0).Add<LivesDisplay>(context);
  coins_.MakeButton("PlayShop").OnClick(std::move(openShop));
  objectCoin2_.GetNode().Anchor(engine::anchor::kTopRight).At(-150, -215).Scale(0.68f);
  SwitchAllOff();
}

void WalletBar::ActiveObjectCoin() {
  context_.lives.CheckMaxLifeAndStartTimeLife();
  GetNode().BringToFront();
  objectCoin_.SetActive(true);
}

void WalletBar::PlayEffect(int rateGoldPerSecond, bool isEffectWinGame) {
  GetNode().BringToFront();
  if (!isEffectWinGame && objectCoin_.IsActive()) {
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
