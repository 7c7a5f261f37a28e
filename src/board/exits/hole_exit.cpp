/*
 * Shows characters filling a cup: tokens fly in and pour, the juice rises and the number falls.
 * Three counts keep this in step. The caller raises `humanOnHole` before asking for an update,
 * `arrived_` follows the animation, and `counted_` trails it as the number shown. Batches go
 * through `StartPouring` and `CountDown`, while `ArriveOneByOne` moves the counts itself. Both
 * finish with `Flourish` when `counted_` reaches 16.
 */
#include "board/exits/hole_exit.h"

#include <algorithm>

#include "board/effects/effect_pools.h"
#include "board/effects/particle_looks.h"
#include "board/exits/cup_vizez.h"
#include "engine/flow/tween.h"
#include "engine/scene/stage.h"
#include "player/constants.h"
#include "ui/sound_controller.h"
#include "ui/theme/theme.h"

namespace board {
namespace {

using engine::Node;
using engine::Particles;
using engine::Vec2;
using level::kHumansPerCup;
using namespace player::CONSTANT;

constexpr float kTokenScale = 1.6f;
// A new token comes in from this far outside the point at which it pours.
constexpr float kTokenApproach = 45;
// Stands in where the caller gives no time per cup.
constexpr float kUntimedDelay = TimeRotNuocHoleExit + 2 * TimePerHumanToHoleExit;
// The share of the glass that one character fills.
constexpr float kFirstFill = 0.14f;
constexpr Vec2 kRim{0, 54};

// Glass, juice and rim are added in this order so that the juice lies between the other two. The
// returned juice starts empty and fills from the bottom.
engine::Image& AddGlass(Node& body, int colorId) {
  ui::AddImage(body, ui::Fruited("board/cup", colorId));
  engine::Image& water = ui::AddImage(body, ui::Fruited("board/cup_juice", colorId), {0, -12});
  water.fillFrom = engine::Image::FillFrom::Bottom;
  water.fillAmount = 0;
  ui::AddImage(body, ui::Fruited("board/cup_rim", colorId));
  return water;
}

// The order matters, as `FlyTo` stops all of the token's tasks and would cancel the pour. The pour
// is delayed until the flight is over. A token to the right of the middle tilts left and one to
// the left tilts right, so both pour inwards.
void FlyAndPour(CupVizez& cup, Vec2 target, float delay) {
  cup.FlyTo(target, kTokenScale, TimeHumanToHoleExit, delay);
  cup.Start(cup.RotateCup(target.x > 0).After(delay + TimeHumanToHoleExit));
}

}  // namespace

// `water_` and `textAmountLeftHuman_` are built inside `body_`, so it must stay declared before
// them.
HoleExit::HoleExit(Node& node, int colorId)
    : Component(node),
      ColorIdHole(colorId),
      body_(node.AddChild()),
      water_(AddGlass(body_, colorId)),
      textAmountLeftHuman_(
          ui::AddText(body_, "", ui::NumberStyle(56, ui::kFruits.at(colorId).dark), {4, -2})) {
  textAmountLeftHuman_.SetNumber(kHumansPerCup);
}

void HoleExit::UpdateHumanGoHoleExit(EffectPools& effects, int amountHuman, float timePerCup) {
  SpawnTokens(effects, amountHuman, timePerCup);
  StartPouring(effects, amountHuman, TimeRotNuocHoleExit + timePerCup);
}

void HoleExit::UpdateHumanGoHoleExit(EffectPools& effects, int amountHuman) {
  SpawnTokens(effects, amountHuman, TimePerHumanToHoleExit);
  StartPouring(effects, amountHuman, kUntimedDelay);
}

void HoleExit::UpdateHumanGoHoleExitFromQueue(EffectPools& effects,
                                              std::span<CupVizez* const> cups) {
  for (CupVizez* cup : cups) {
    // Keeps the token where it is seen while the parent changes. This has to come before the
    // flight, which starts from the position in the new parent's space.
    cup->GetNode().SetParentInPlace(GetNode());
    FlyAndPour(*cup, PickPourPoint(), 0);
  }
  StartPouring(effects, static_cast<int>(cups.size()), kUntimedDelay);
}

void HoleExit::UpdateHumanGoHoleExit(EffectPools& effects, std::span<const int> listCostHuman,
                                     float secondsPerCell) {
  // The routine outlives this call, so it gets its own copy of the costs. They are sorted because
  // it takes them in order and would hold up a short walk behind a longer one.
  std::vector<int> costs(listCostHuman.begin(), listCostHuman.end());
  std::ranges::stable_sort(costs);
  Start(ArriveOneByOne(effects, std::move(costs), secondsPerCell));
}

engine::Routine HoleExit::ArriveOneByOne(EffectPools& effects, std::vector<int> costs,
                                         float secondsPerCell) {
  constexpr float kQuickRise = 0.05f;
  constexpr int kTokensPerSplash = 4;
  // Timed from the start, so that the frames do not add up.
  float elapsed = 0;
  // `i` advances only when a character is due, so equal walks arrive in the same frame. With costs
  // 2, 2, 5 and 0.1 s per cell, two come at 0.2 s and one at 0.5 s, each plus `TimeHumanJump`.
  for (std::size_t i = 0; i < costs.size();) {
    const float arrival = secondsPerCell * static_cast<float>(costs[i]) + TimeHumanJump;
    if (elapsed < arrival) {
      co_await engine::NextFrame();
      elapsed += GetStage().GetScheduler().FrameSeconds();
      continue;
    }
    SpawnTokens(effects, 1, 0);
    // Sounds for the first token and then every fourth, so 16 characters give four splashes.
    if (i % kTokensPerSplash == 0) effects.sound.PlaySingle(ui::AudioClipPreset::sfx_PourWater);
    ++arrived_;
    SetWater(kQuickRise);
    if (counted_ < arrived_) textAmountLeftHuman_.SetNumber(kHumansPerCup - ++counted_);
    if (counted_ == kHumansPerCup) Flourish(effects);
    ++i;
  }
}

// Each token starts 45 units further from the middle than its target: a target at x = 30 starts at
// 75, one at -20 at -65. Token `i` waits `i * timePerCup`, so 0 sends them all at once.
void HoleExit::SpawnTokens(EffectPools& effects, int amount, float timePerCup) {
  for (int i = 0; i < amount; ++i) {
    const Vec2 target = PickPourPoint();
    CupVizez& cup = effects.GetCupVizezFromPool(GetNode(), ColorIdHole);
    cup.GetNode().At(target + Vec2{target.x > 0 ? kTokenApproach : -kTokenApproach, 0});
    FlyAndPour(cup, target, static_cast<float>(i) * timePerCup);
  }
}

// The point is in the cup's own space and at least 85 high, so it stays above the rim at 54.
Vec2 HoleExit::PickPourPoint() const {
  engine::Random& random = GetStage().EffectsRandom();
  return {random.Range(-45.0f, 60.0f), random.Range(85.0f, 160.0f)};
}

// The sound starts at once, but counts and water wait for the delay. `effects` is captured by
// reference and must outlive it.
void HoleExit::StartPouring(EffectPools& effects, int amount, float delay) {
  effects.sound.PlaySingle(ui::AudioClipPreset::sfx_PourWater);
  Delay(delay, [this, &effects, amount] {
    arrived_ += amount;
    SetWater(TimeRotNuocHoleExit);
    PlayWaterEffects(amount);
    // One count serves all batches, so that two that overlap never contradict each other.
    if (!counting_.IsRunning()) counting_ = Start(CountDown(effects));
  });
}

// The limit is read again at each step, so a batch that lands meanwhile extends the running count.
// From `counted_` 4 and `arrived_` 10 it shows 11, 10, 9, 8, 7, 6.
engine::Routine HoleExit::CountDown(EffectPools& effects) {
  while (counted_ < arrived_) {
    textAmountLeftHuman_.SetNumber(kHumansPerCup - ++counted_);
    co_await engine::Seconds(TimePerHumanToHoleExit);
  }
  if (counted_ == kHumansPerCup) Flourish(effects);
}

// The level follows `humanOnHole`, which must be at least 1, and not `arrived_`. One character
// fills 0.14 of the glass, 8 about 0.54 and 16 all of it. The rise begins at the present level, so
// a restart does not make the juice jump.
void HoleExit::SetWater(float seconds) {
  const float share = static_cast<float>(humanOnHole - 1) / (kHumansPerCup - 1);
  const auto rise = [this, from = water_.fillAmount, to = engine::Lerp(kFirstFill, 1, share)](
                        float t) { water_.fillAmount = engine::Lerp(from, to, t); };
  Restart(rising_, engine::Tween(seconds, engine::kDefaultEase, rise));
}

// Lasts as long as the number takes to count the batch, plus the rise of the water. Each batch
// gets its own emitters, so overlapping ones keep their own durations.
void HoleExit::PlayWaterEffects(int amount) {
  const float seconds = TimePerHumanToHoleExit * static_cast<float>(amount) + TimeRotNuocHoleExit;
  Particles& splashes = body_.AddChild().At(kRim).Add<Particles>(CupSplashes());
  splashes.color = ui::kFruits.at(ColorIdHole).main;
  splashes.settings.duration = seconds;
  body_.AddChild().At(0, -46).Add<Particles>(CupBubbles()).settings.duration = seconds;
}

// The check mark takes the place of the number and pulses with the body. The stars are put on the
// outer node, so the pulse does not scale them.
void HoleExit::Flourish(EffectPools& effects) {
  Start(engine::ScaleTo(body_, 1.2f, 0.1f).Then(engine::ScaleTo(body_, 1, 0.1f)));
  effects.sound.OnTaptic(engine::TypeTaptic::Medium);
  effects.sound.PlaySingle(ui::AudioClipPreset::sfx_Ting);
  textAmountLeftHuman_.GetNode().SetActive(false);
  ui::AddIcon(body_, "icon/check", {2, -8}, 72);
  GetNode().Spawn<Particles>(CupStars());
}

}  // namespace board
