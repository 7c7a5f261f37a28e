/*
 * Shows characters that found no place as tokens dropping one after another, with a burst of water
 * and, on request, a puddle. `Pour` records the colour and amount and returns the routine that
 * adds the tokens; `Take` clears the picture and passes the record on. `contents_` links them all,
 * so it has to stay in place while the routine runs.
 */
#include "board/exits/spill.h"

#include "board/effects/effect_pools.h"
#include "board/effects/particle_looks.h"
#include "board/exits/cup_vizez.h"
#include "engine/flow/tween.h"
#include "engine/scene/stage.h"
#include "level/level_json.h"
#include "player/constants.h"
#include "ui/theme/theme.h"

namespace board {
namespace {

using engine::Vec2;

constexpr float kSecondsPerToken = 0.05f;
// A zero-based index: the water comes with the third token, and a spill of one or two has none.
constexpr int kWaterAtToken = 2;
constexpr float kTokenScale = 1.6f;
constexpr Vec2 kPuddleAt{0, -80};

}  // namespace

Spill::Spill(engine::Node& node)
    : Component(node),
      objectDropOut_(ui::AddImage(node, ui::Fruited("board/puddle", 0), kPuddleAt)),
      water_(node.AddChild().At(kPuddleAt)) {
  objectDropOut_.GetNode().SetActive(false);
}

engine::Routine Spill::Pour(EffectPools& effects, int colorId, int amount, float delay) {
  // `Pour` is a plain function, not a coroutine, so the contents are set by the call itself,
  // whenever the routine first runs.
  contents_ = {colorId, amount, {}};
  return Tumble(effects, delay);
}

engine::Routine Spill::Tumble(EffectPools& effects, float delay) {
  co_await engine::Seconds(delay);
  for (int i = 0; i < contents_.amount; ++i) {
    AddToken(effects);
    if (i == kWaterAtToken) AddWater();
    co_await engine::Seconds(kSecondsPerToken);
  }
}

void Spill::AddToken(EffectPools& effects) {
  engine::Random& random = GetStage().EffectsRandom();
  const Vec2 target{random.Range(-180.0f, 180.0f), random.Range(-110.0f, 0.0f)};
  CupVizez& cup = effects.GetCupVizezFromPool(GetNode(), contents_.colorId);
  cup.GetNode().At(target + Vec2{0, 40});
  cup.FlyTo(target, kTokenScale, player::CONSTANT::TimeHumanToHoleExit);
  // Tokens right of the middle tilt by a positive angle, the others by a negative one.
  cup.Tilt(random.Range(30.0f, 60.0f) * (target.x > 0 ? 1.0f : -1.0f));
  contents_.tokens.push_back(&cup);
}

void Spill::AddWater() {
  const auto amount = static_cast<float>(contents_.amount);
  // Runs from 0.75 up to 2.5 for a full place's worth or more; 16 of 32 characters give 0.5 * 1.75
  // + 0.75 = 1.625.
  water_.Scale(engine::Clamp01(amount / level::kHumansPerQueuePlace) * 1.75f + 0.75f);
  water_.Spawn<engine::Particles>(SpillWater(0.5f + amount * kSecondsPerToken)).color =
      ui::kFruits.at(contents_.colorId).main;
}

void Spill::ActiveObjectDropOut() {
  constexpr float kPuddleScale = 1.3f;
  // The constructor put in fruit 0's picture, so the spilled colour has to be set before the
  // puddle shows.
  objectDropOut_.SetPicture(ui::Fruited("board/puddle", contents_.colorId));
  objectDropOut_.GetNode().Scale(kPuddleScale / 2).SetActive(true);
  Start(engine::ScaleTo(objectDropOut_.GetNode(), kPuddleScale, 0.5f));
}

Spill::Contents Spill::Take() {
  objectDropOut_.GetNode().SetActive(false);
  water_.DestroyChildren();
  // Undoes the tilt from `AddToken`. The tokens are not released here; whoever receives the
  // contents takes them over.
  for (CupVizez* cup : contents_.tokens) cup->Straighten();
  return std::exchange(contents_, {});
}

}  // namespace board
