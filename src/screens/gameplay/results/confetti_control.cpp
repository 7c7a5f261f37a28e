/*
 * Makes two kinds of confetti from the same basic settings, a burst and a rain, each on a node
 * that waits switched off. Switching the node on starts the show; the burst's node also carries a
 * `ConfettiControl`, which switches it off again, while the rain goes on until its owner stops it.
 */
#include "screens/gameplay/results/confetti_control.h"

#include "engine/graphics/particles.h"
#include "ui/theme/palette.h"

namespace screens {
namespace {

using engine::Node;

engine::ParticleSettings Confetti() {
  engine::ParticleSettings settings{
      .pictures = {"fx/confetti"},
      .size = {22, 42},
      .angle = {0, 360},
      .spin = {-200, 200},
      .flutter = {0.5f, 1.6f},
      .switchesOff = false,
  };
  for (const ui::Shades& fruit : ui::kFruits) settings.colors.push_back(fruit.main);
  return settings;
}

Node& AddSwitchedOff(Node& parent) {
  Node& node = parent.AddChild().Fill();
  node.SetActive(false);
  return node;
}

}  // namespace

void ConfettiControl::OnEnable() {
  Delay(seconds_, [this] { GetNode().SetActive(false); });
}

void ConfettiControl::OnDisable() {
  // Drops the waiting timer. Otherwise a burst hidden after 1 second and shown again at 2 would be
  // cut off at 2.5 by the timer of its first showing.
  StopAll();
  GetNode().SetActive(false);
}

Node& AddConfettiBurst(Node& parent) {
  Node& burst = AddSwitchedOff(parent);
  burst.Add<ConfettiControl>(/*isConfettiWin=*/true);
  for (const float side : {-1.0f, 1.0f}) {
    engine::ParticleSettings settings = Confetti();
    // Angles count from the right, with 90 straight up. The left cannon aims at 68 and the right
    // one at 112, so both lean inwards; the spread of 24 gives 44 to 92 and 88 to 136.
    const float aim = 90 + side * 22;
    settings.burst = 55;
    // The longest life, 2.4 seconds, must stay below `kTimeDeActiveWin`, or the last pieces would
    // vanish in the air.
    settings.lifetime = {1.7f, 2.4f};
    settings.speed = {900, 2600};
    settings.direction = {aim - 24, aim + 24};
    settings.gravity = {0, -750};
    settings.drag = 2.4f;
    burst.AddChild().At(side * 500, 150).Add<engine::Particles>(settings);
  }
  return burst;
}

Node& AddConfettiRain(Node& parent) {
  Node& rain = AddSwitchedOff(parent);
  engine::ParticleSettings settings = Confetti();
  settings.rate = 16;
  settings.loops = true;
  settings.area = {1400, 0};
  settings.lifetime = {3.5f, 5};
  settings.speed = {170, 300};
  settings.direction = {255, 285};
  rain.AddChild().Anchor(engine::anchor::kTop).At(0, 30).Add<engine::Particles>(settings);
  return rain;
}

}  // namespace screens
