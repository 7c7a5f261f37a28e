/*
 * Moves, tilts and empties one fruit token. Position, scale and opacity belong to the token's own
 * node, while only the fruit's node is rotated, so the drip emitter beside it stays upright. A
 * token is given its look, placed by its user and sent off with `FlyTo`; `RotateCup` then pours it
 * and ends in `Release`, which parks it under the pool's parent.
 */
#include "board/exits/cup_vizez.h"

#include "board/effects/particle_looks.h"
#include "engine/flow/tween.h"
#include "player/constants.h"
#include "ui/theme/theme.h"

namespace board {
namespace {

using namespace player::CONSTANT;

constexpr float kPourDegrees = 60;

}  // namespace

CupVizez::CupVizez(engine::Node& node, engine::Node& poolParent)
    : Component(node),
      poolParent_(poolParent),
      fruit_(ui::AddImage(node, ui::Fruited("board/token", 0))),
      pour_(node.Spawn<engine::Particles>(PourDrops())) {
  pour_.GetNode().SetActive(false);
}

void CupVizez::SetSpriteCupAndColorFX(int colorId) {
  fruit_.SetPicture(ui::Fruited("board/token", colorId));
  pour_.color = ui::kFruits.at(colorId).main;
  GetNode().Scale(1).opacity = 0;
  Straighten();
}

// The start values are captured at the call, not after the delay, so the token must have its
// parent and position by then. Stopping everything also cancels a pour already scheduled, so
// schedule that after this call.
void CupVizez::FlyTo(engine::Vec2 target, float scale, float seconds, float delay) {
  StopAll();
  engine::Node& node = GetNode();
  const auto step = [&node, target, scale, seconds, from = node.position, fromScale = node.scale.x,
                     fromOpacity = node.opacity](float t) {
    const float eased = engine::Eased(engine::kDefaultEase, t);
    node.At(engine::Lerp(from, target, eased)).Scale(engine::Lerp(fromScale, scale, eased));
    // Fades in by elapsed time rather than by progress, so it takes `TimeFadeCupVizez` however
    // long the flight is. A shorter flight ends partly transparent.
    node.opacity = engine::Clamp01(fromOpacity + t * seconds / TimeFadeCupVizez);
  };
  Start(engine::Tween(seconds, engine::Ease::Linear, step).After(delay));
}

// A positive angle turns counterclockwise, to the left, so the drops leave around 180 degrees;
// otherwise they leave around 0.
void CupVizez::Tilt(float degrees) {
  const bool leansLeft = degrees > 0;
  pour_.settings.direction = leansLeft ? engine::Spread{170, 200} : engine::Spread{-20, 10};
  pour_.GetNode().At(leansLeft ? -10 : 10, -4).SetActive(true);
  Start(engine::RotateTo(fruit_.GetNode(), degrees, TimeNuocChay));
}

void CupVizez::Straighten() {
  fruit_.GetNode().rotation = 0;
  pour_.GetNode().SetActive(false);
}

engine::Routine CupVizez::RotateCup(bool right) {
  Tilt(right ? kPourDegrees : -kPourDegrees);
  co_await engine::Seconds(TimeNuocChay);
  // Stops new drops only, so those in the air can finish while the token fades.
  pour_.StopEmitting();
  co_await engine::FadeTo(GetNode(), 0, TimeFadeCupVizez);
  Release();
}

// Tasks are stopped first, so that no old movement acts on the token once it is reused. The tilt
// stays until `SetSpriteCupAndColorFX` clears it.
void CupVizez::Release() {
  StopAll();
  GetNode().SetActive(false);
  GetNode().SetParent(poolParent_);
}

}  // namespace board
