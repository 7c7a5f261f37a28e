/*
 * Shows the wallet's balance and animates coins that were added to it. A display writes the new
 * balance at once whenever the wallet reports a change, which also ends a running count. The
 * effect sends out particles drawn to the display's coin and, after the flight, has the display
 * count up. That count reads the balance only when it begins, so the coins must be in the wallet
 * by then.
 */
#include "screens/common/coin_display.h"

#include "engine/flow/tween.h"
#include "player/game_resource_data.h"
#include "ui/sound_controller.h"
#include "ui/theme/reward_row.h"

namespace screens {
namespace {

using engine::Node;

constexpr float kCountSeconds = 0.25f;
constexpr engine::Vec2 kFountain{0, 300};

int CountStart(int coins) {
  // Takes the first span that the balance covers: 1500 starts at 500, 700 starts at 660 with a
  // default win of 40, and 30 starts at 0.
  for (const int span : {1000, player::CONSTANT::DefaultCoinWinGame}) {
    if (coins >= span) return coins - span;
  }
  return 0;
}

engine::Text& AddCapsule(Node& node) {
  ui::AddPill(node, "", ui::Tone::Blue, {10, 0}, {360, 76});
  return ui::AddText(node, "", ui::LabelStyle(52), {10, 0}, {216, 70});
}

engine::Particles& AddFlyingCoins(Node& parent) {
  return parent.AddChild().At(kFountain).Add<engine::Particles>(engine::ParticleSettings{
      .pictures = {std::string(ui::kCoinPicture)},
      .duration = 0.7f,
      .area = {120, 80},
      .lifetime = {0.85f, 1},
      .speed = {500, 1100},
      .drag = 3,
      .size = {96, 120},
      .endScale = 0.7f,
      .angle = {-25, 25},
      .flutter = {0.4f, 1.2f},
      .fadeShare = 0.05f,
  });
}

}  // namespace

CoinDisplay::CoinDisplay(Node& node, Context& context)
    : Component(node.Size(kSize)),
      context_(context),
      amount_(AddCapsule(node)),
      coin_(ui::AddIcon(node, ui::kCoinPicture, {-155, 0}, 104).GetNode()) {
  amount_.SetNumber(context.wallet.Coin());
  Listen(context.wallet.coinChanged, [this](int coins) {
    // The count must stop first, or its next step would write over the new balance with a number
    // on the way to the old one.
    counting_.Stop();
    amount_.SetNumber(coins);
  });
}

ui::ZBButton& CoinDisplay::MakeButton(std::string_view name) {
  auto& button = GetNode().AddChild().Fill().Add<ui::ZBButton>(context_.ui, name);
  const ui::Plate plus = ui::AddTitle(button.Face(), "", ui::Tone::Green, {165, -2}, {82, 90});
  ui::AddIcon(plus.node, "icon/plus", {0, 5}, 52);
  return button;
}

void CoinDisplay::CountUp() {
  const int coins = context_.wallet.Coin();
  Restart(counting_, engine::CountTo(CountStart(coins), coins, kCountSeconds, engine::Ease::Linear,
                                     [this](int shown) { amount_.SetNumber(shown); }));
  Start(engine::Punch(coin_, 0.3f, 0.45f));
}

CoinEffect::CoinEffect(Node& node, Context& context)
    : Component(node.Fill()), context_(context), poolsEffectGoldFly_({AddFlyingCoins}) {}

void CoinEffect::Play(CoinDisplay& target, int rateGoldPerSecond) {
  context_.ui.sound.PlaySingle(ui::AudioClipPreset::BuyGoldSound);
  Delay(kFlightSeconds, [&target] { target.CountUp(); });

  GetNode().BringToFront();
  engine::Particles& coins = poolsEffectGoldFly_.Spawn(GetNode());
  // Rate and attractor belong to this call, so they are set on every spawn and not in the settings
  // that the pool's emitters share.
  coins.settings.rate = static_cast<float>(rateGoldPerSecond);
  coins.attractor = target.CoinIcon();
}

}  // namespace screens
