/*
 * Simulates short-lived pictures and draws them as sprites. Play arms the emission, Update moves
 * and removes the particles before it emits new ones, and EmitOne fixes all random values of a
 * particle at its birth. Draw changes nothing: it derives size, rotation, fade and the pull to the
 * attractor from the age.
 */
#include "engine/graphics/particles.h"

#include <algorithm>

#include "engine/flow/ease.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/picture_catalog.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

// The share of its life in which an attracted particle still flies freely.
constexpr float kFreeFlightShare = 0.3f;

}  // namespace

Particles::Particles(Node& node, ParticleSettings particleSettings)
    : Graphic(node), settings(std::move(particleSettings)) {}

void Particles::Play() {
  elapsed_ = 0;
  owed_ = 0;
  isEmitting_ = true;
  // The burst is only noted here and emitted by the next Update, so settings changed right after
  // Play still count.
  isBurstDue_ = true;
}

void Particles::Update(float frameSeconds) {
  // The exponential makes the loss independent of the frame rate: two half frames multiply to the
  // same factor as a whole one.
  const float damping = std::exp(-settings.drag * frameSeconds);
  for (Particle& particle : particles_) {
    particle.age += frameSeconds;
    particle.velocity = particle.velocity * damping + settings.gravity * frameSeconds;
    particle.position += particle.velocity * frameSeconds;
  }
  // Runs before the emission, so a new particle is neither moved nor aged in the frame of its
  // birth.
  std::erase_if(particles_, [](const Particle& each) { return each.age >= each.lifetime; });

  if (isEmitting_) {
    if (std::exchange(isBurstDue_, false)) owed_ += static_cast<float>(settings.burst);
    owed_ += settings.rate * frameSeconds;
    // Fractions carry over: at a rate of 50 and 60 frames a second, 0.83 is owed after one frame
    // and 1.67 after two, which emits one and keeps 0.67.
    for (; owed_ >= 1; owed_ -= 1) EmitOne();
    elapsed_ += frameSeconds;
    // Tested after emitting, so a duration of 0 still lets the burst out.
    isEmitting_ = settings.loops || elapsed_ < settings.duration;
  }
  if (!IsPlaying() && settings.switchesOff) GetNode().SetActive(false);
}

void Particles::EmitOne() {
  if (settings.pictures.empty()) return;
  Random& random = GetStage().EffectsRandom();
  const auto draw = [&random](Spread spread) { return random.Range(spread.min, spread.max); };
  const Vec2 heading = Heading(draw(settings.direction));
  particles_.push_back({
      .picture = &GetStage().Pictures().Get(random.Pick(settings.pictures)),
      .color = settings.colors.empty() ? kWhite : random.Pick(settings.colors),
      .position = settings.area * Vec2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})},
      .velocity = heading * draw(settings.speed),
      .size = draw(settings.size),
      .angle = draw(settings.angle),
      .spin = draw(settings.spin),
      .flutter = draw(settings.flutter),
      .lifetime = draw(settings.lifetime),
      .age = 0,
  });
}

void Particles::Draw(Painter& painter, const Rect& /*rect*/) const {
  const Vec2 goal = attractor ? GetNode().FromCanvas(attractor->CanvasPosition()) : Vec2{};
  for (const Particle& particle : particles_) {
    const float t = particle.age / particle.lifetime;
    // At t = 0.65 half of the pulled flight is over and the square puts the particle a quarter of
    // the way to the goal; at t = 1 it is there.
    const float pull = Eased(Ease::InQuad, (t - kFreeFlightShare) / (1 - kFreeFlightShare));
    const Vec2 position = attractor ? Lerp(particle.position, goal, pull) : particle.position;

    const float width = particle.size * Lerp(1, settings.endScale, t);
    const float height = width * particle.picture->size.y / particle.picture->size.x;
    // Scales the height through 0 to -1 and back, which shows the picture edge-on and then
    // flipped; without flutter it stays 1.
    const float tumble = std::cos(particle.flutter * particle.age * 2 * kPi);
    // With a share of 0.3, a particle at t = 0.85 has 0.15 / 0.3, half its alpha, left.
    const float fade = settings.fadeShare > 0 ? Clamp01((1 - t) / settings.fadeShare) : 1;
    painter.DrawSprite(*particle.picture,
                       Affine::Of(position, particle.angle + particle.spin * particle.age,
                                  {width, height * tumble}),
                       {particle.color * color.WithAlpha(color.a * fade),
                        settings.isAdditive ? Blend::Add : Blend::Alpha,
                        {}});
  }
}

}  // namespace engine
