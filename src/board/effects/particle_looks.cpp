/*
 * Describes each particle effect as a settings value, and whoever spawns it may still change its
 * copy, such as the colours of a splash or the duration of the cup effects. Fields that are not
 * named keep the defaults of `ParticleSettings`. Where several emitters share a node, the shorter
 * ones set `switchesOff` to false, so that the longest-lived decides when the node goes off.
 * Angles are in degrees, with 90 pointing up.
 */
#include "board/effects/particle_looks.h"

#include "ui/theme/palette.h"

namespace board {
namespace {

using engine::Color;
using engine::ParticleSettings;

constexpr ui::Shades kGold = ui::ShadesOf(ui::Tone::Gold);
constexpr engine::Spread kAnyAngle{0, 360};

// Both ends of each range are equal, so there is no variation. `growth` multiplies the size:
// `Ring(40, 2.8f, 0.25f)` spreads from 40 to 112 units in a quarter of a second.
ParticleSettings Ring(float size, float growth, float seconds) {
  return {.pictures = {"fx/ring"},
          .burst = 1,
          .lifetime = {seconds, seconds},
          .size = {size, size},
          .endScale = growth,
          .fadeShare = 0.9f,
          .switchesOff = false};
}

// `speed` and `size` are upper limits, and the lower ones are half of them. `Stars(16, 720, 64)`
// gives speeds from 360 to 720 and sizes from 32 to 64.
ParticleSettings Stars(int count, float speed, float size) {
  return {.pictures = {"fx/star", "fx/spark"},
          .colors = {kGold.light, kGold.main, engine::kWhite},
          .burst = count,
          .lifetime = {0.45f, 0.7f},
          .speed = {speed / 2, speed},
          .drag = 4,
          .size = {size / 2, size},
          .endScale = 0.3f,
          .spin = {-240, 240}};
}

}  // namespace

// The fan from 35 to 145 degrees throws the drops upwards before gravity pulls them back. They
// live up to 0.55 s, longer than the ring's 0.25 s and the pulp's 0.3 s, so this emitter is the
// one left to switch the splash off.
ParticleSettings SplashDrops() {
  return {.pictures = {"board/droplet"},
          .burst = 5,
          .area = {30, 16},
          .lifetime = {0.4f, 0.55f},
          .speed = {260, 520},
          .direction = {35, 145},
          .gravity = {0, -1500},
          .size = {18, 32},
          .endScale = 0.5f};
}

ParticleSettings SplashPulp() {
  return {.pictures = {"fx/puff"},
          .burst = 1,
          .lifetime = {0.3f, 0.3f},
          .size = {44, 56},
          .endScale = 1.8f,
          .angle = kAnyAngle,
          .fadeShare = 0.8f,
          .switchesOff = false};
}

ParticleSettings SplashRing() { return Ring(40, 2.8f, 0.25f); }

// The number of shards follows the block's width and is rounded down: 160 units give 20, and fewer
// than 8 give none. The area stays at 80% of the block, so shards start inside its edges.
ParticleSettings IceShards(engine::Vec2 block) {
  return {.pictures = {"fx/shard"},
          .colors = {Color::Hex(0xf0fdff), Color::Hex(0x8fd8ff), Color::Hex(0x5cb8f0)},
          .burst = static_cast<int>(block.x / 8),
          .area = block * 0.8f,
          .lifetime = {0.45f, 0.75f},
          .speed = {120, 380},
          .direction = {10, 170},
          .gravity = {0, -1200},
          .size = {28, 56},
          .angle = kAnyAngle,
          .spin = {-400, 400}};
}

// Gravity is positive here, so the puffs drift upwards.
ParticleSettings Smoke() {
  return {.pictures = {"fx/puff"},
          .burst = 4,
          .area = {30, 24},
          .lifetime = {0.5f, 0.75f},
          .speed = {30, 90},
          .gravity = {0, 70},
          .drag = 2,
          .size = {30, 46},
          .endScale = 1.6f,
          .angle = kAnyAngle,
          .spin = {-90, 90},
          .fadeShare = 0.6f};
}

ParticleSettings KeyStars() { return Stars(16, 720, 64); }

// Outlives the ring (0.4 s) and the fire (0.6 s) with at least 0.9 s, so it may switch off the
// node that the three share. Shortening it below them would cut them off.
ParticleSettings BombSmoke() {
  return {.pictures = {"fx/puff"},
          .colors = {Color::Hex(0x34304e), Color::Hex(0x5c5684), Color::Hex(0x8a86a6)},
          .burst = 18,
          .area = {80, 80},
          .lifetime = {0.9f, 1.3f},
          .speed = {200, 800},
          .gravity = {0, 160},
          .drag = 4,
          .size = {90, 150},
          .endScale = 1.5f,
          .angle = kAnyAngle,
          .spin = {-60, 60},
          .fadeShare = 0.6f};
}

// The puff is listed twice to outweigh the star: with an even pick, two particles in three are
// puffs.
ParticleSettings BombFire() {
  return {.pictures = {"fx/puff", "fx/puff", "fx/star"},
          .colors = {kGold.light, kGold.main, Color::Hex(0xff5a28)},
          .burst = 22,
          .lifetime = {0.3f, 0.6f},
          .speed = {100, 1100},
          .drag = 5,
          .size = {90, 170},
          .endScale = 0.4f,
          .angle = kAnyAngle,
          .switchesOff = false};
}

ParticleSettings BombRing() { return Ring(120, 8, 0.4f); }

// Loops until it is told to stop. The direction is left out because `CupVizez::Tilt` sets it for
// the side to which the token leans. At 16 a second and at most 0.26 s each, about four drops are
// in the air.
ParticleSettings PourDrops() {
  return {.pictures = {"board/droplet"},
          .rate = 16,
          .loops = true,
          .lifetime = {0.2f, 0.26f},
          .speed = {30, 60},
          .gravity = {0, -1100},
          .size = {7, 11},
          .switchesOff = false};
}

// Emits at a steady rate, for a duration that `HoleExit` sets from the size of the batch.
ParticleSettings CupSplashes() {
  return {.pictures = {"board/droplet"},
          .rate = 26,
          .area = {80, 6},
          .lifetime = {0.3f, 0.42f},
          .speed = {160, 300},
          .direction = {50, 130},
          .gravity = {0, -1300},
          .size = {11, 19}};
}

// Without gravity and within 5 degrees of vertical, a bubble rises at most 110 * 0.6 = 66 units.
ParticleSettings CupBubbles() {
  return {.pictures = {"fx/ring"},
          .rate = 14,
          .area = {76, 20},
          .lifetime = {0.4f, 0.6f},
          .speed = {50, 110},
          .direction = {85, 95},
          .size = {9, 17}};
}

ParticleSettings CupStars() { return Stars(10, 560, 46); }

// The rate is fixed, so a longer spill has more drops: 2 seconds give about 140.
ParticleSettings SpillWater(float seconds) {
  return {.pictures = {"board/droplet"},
          .rate = 70,
          .duration = seconds,
          .area = {130, 16},
          .lifetime = {0.4f, 0.7f},
          .speed = {70, 220},
          .direction = {10, 170},
          .gravity = {0, -700},
          .size = {8, 17}};
}

}  // namespace board
