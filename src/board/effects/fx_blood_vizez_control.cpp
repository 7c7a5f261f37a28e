/*
 * Runs ring, pulp and drops as three emitters on one node, so that they are coloured, played and
 * switched off together.
 */
#include "board/effects/fx_blood_vizez_control.h"

#include "board/effects/particle_looks.h"

namespace board {

using engine::Particles;

FX_BloodVizezControl::FX_BloodVizezControl(engine::Node& node)
    : Component(node),
      listPS_{&node.Add<Particles>(SplashRing()), &node.Add<Particles>(SplashPulp()),
              &node.Add<Particles>(SplashDrops())} {}

void FX_BloodVizezControl::SetColor(engine::Color color1, engine::Color color2) {
  for (Particles* particles : listPS_) {
    particles->settings.colors = {color1, engine::Lerp(color1, color2, 0.5f), color2};
  }
}

// The node is activated before playing because an earlier splash may have switched it off.
void FX_BloodVizezControl::PlayPS(float timeDelay) {
  Delay(timeDelay, [this] {
    GetNode().SetActive(true);
    for (Particles* particles : listPS_) particles->Play();
  });
}

}  // namespace board
