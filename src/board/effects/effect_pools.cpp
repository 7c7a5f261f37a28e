/*
 * Hands out the short-lived effects from pools and puts each where a grid node or point appears on
 * the canvas. Splashes, particles and lines live under one layer, while a cup token is spawned
 * under the caller's node and joins that layer on release. `Reset` clears everything between
 * levels.
 */
#include "board/effects/effect_pools.h"

#include <algorithm>

#include "board/effects/fx_blood_vizez_control.h"
#include "board/effects/line_water_drawer.h"
#include "board/effects/particle_looks.h"
#include "board/exits/cup_vizez.h"
#include "ui/theme/palette.h"

namespace board {
namespace {

using engine::Node;
using engine::Particles;

// One for each character of the largest move.
constexpr std::size_t kSplashCount = 32;

// Goes from `space` to the canvas and from there into the effect's parent. The length of the
// mapped x axis becomes the scale, so a grid shown at half the layer's size gives 0.5. This
// presumes equal scaling on both axes, and rotation is not carried over.
void Place(const engine::Component& effect, const Node& space, engine::Vec2 point = {}) {
  Node& node = effect.GetNode();
  const engine::Affine toParent = node.Parent()->ToCanvas().Inverse() * space.ToCanvas();
  node.At(toParent.Apply(point)).Scale(toParent.xAxis.Length());
}

template <class T>
T& Add(Node& parent) {
  return parent.Spawn<T>();
}

Particles& AddSmoke(Node& parent) { return parent.Spawn<Particles>(Smoke()); }

Particles& AddKeyStars(Node& parent) { return parent.Spawn<Particles>(KeyStars()); }

// All three emitters share one node, so placing, scaling or switching off the smoke's node acts on
// the whole explosion.
Particles& AddExplosion(Node& parent) {
  Particles& smoke = parent.Spawn<Particles>(BombSmoke());
  smoke.GetNode().Add<Particles>(BombRing());
  smoke.GetNode().Add<Particles>(BombFire());
  return smoke;
}

// A cup token returns to the effects' layer when it is released.
engine::Template<CupVizez> CupsReturningTo(Node& layer) {
  // The lambda keeps a reference to the layer, which must outlive the pool.
  return {[&layer](Node& under) -> CupVizez& { return under.Spawn<CupVizez>(layer); }};
}

}  // namespace

EffectPools::EffectPools(Node& parent, ui::SoundController& soundController)
    : sound(soundController),
      parent_(parent),
      smoke_{AddSmoke},
      stars_{AddKeyStars},
      explosions_{AddExplosion},
      splashes_({Add<FX_BloodVizezControl>}),
      cups_(CupsReturningTo(parent)),
      lines_({Add<LineWaterDrawer>}) {
  splashes_.Reserve(parent_, kSplashCount);
}

// Defined here because the header only declares the pooled types, and destroying the pools needs
// them complete.
EffectPools::~EffectPools() = default;

void EffectPools::SpawnFXSplashBlood(const Node& space, engine::Vec2 point, int colorId) {
  FX_BloodVizezControl& splash = splashes_.Spawn(parent_);
  splash.SetColor(ui::kFruits.at(colorId).main, ui::kFruits.at(colorId).light);
  Place(splash, space, point);
}

void EffectPools::SpawnFXSmokeHidden(const Node& on) {
  Place(particles_.SpawnObject(smoke_, parent_), on);
}

void EffectPools::SpawnFXStarKeyLock(const Node& on) {
  Place(particles_.SpawnObject(stars_, parent_), on);
}

void EffectPools::SpawnFxBombExploded(const Node& on) {
  Place(particles_.SpawnObject(explosions_, parent_), on);
}

// A reused token still has the tilt and opacity of its last pour, so its look is set again at each
// spawn. Its position is left to the caller.
CupVizez& EffectPools::GetCupVizezFromPool(Node& parent, int colorId) {
  CupVizez& cup = cups_.Spawn(parent);
  cup.SetSpriteCupAndColorFX(colorId);
  return cup;
}

LineWaterDrawer& EffectPools::GetLineWaterDrawerFromPool() { return lines_.Spawn(parent_); }

// Empty slots are skipped. Only cup tokens count here, so running splashes, particles and lines do
// not make the board busy.
bool EffectPools::IsBusy() const {
  return std::ranges::any_of(cups_.Items(), [](const auto& cup) { return cup && cup->IsBusy(); });
}

// Tokens and lines handed out earlier are destroyed here, so no reference to them may be used
// afterwards.
void EffectPools::Reset() {
  splashes_.SwitchAllOff();
  particles_.DestroyAll();
  cups_.DestroyAll();
  lines_.DestroyAll();
}

}  // namespace board
