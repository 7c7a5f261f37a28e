#pragma once

#include "engine/graphics/particles.h"

// The board's particle effects. Those of juice are white, to be tinted by their emitter.
namespace board {

// On the grid, in its units.
engine::ParticleSettings SplashDrops();
engine::ParticleSettings SplashPulp();
engine::ParticleSettings SplashRing();
engine::ParticleSettings IceShards(engine::Vec2 block);
engine::ParticleSettings Smoke();
engine::ParticleSettings KeyStars();
engine::ParticleSettings BombSmoke();
engine::ParticleSettings BombFire();
engine::ParticleSettings BombRing();

// Around the cups, in the layout's units.
engine::ParticleSettings PourDrops();
engine::ParticleSettings CupSplashes();
engine::ParticleSettings CupBubbles();
engine::ParticleSettings CupStars();
engine::ParticleSettings SpillWater(float seconds);

}  // namespace board
