#pragma once

#include <string>
#include <vector>

#include "engine/graphics/graphic.h"

namespace engine {

struct Picture;

/// A value drawn anew for each particle.
struct Spread {
  float min = 0;
  float max = 0;
};

/// Lengths are in the units of the emitter's node, so one kind serves a world and the canvas.
struct ParticleSettings {
  /// Each particle takes one of the pictures, and one of the colours if there are any.
  std::vector<std::string> pictures;
  std::vector<Color> colors;

  /// Particles at the start.
  int burst = 0;
  /// Particles a second, for `duration` seconds or, if it `loops`, until it is stopped.
  float rate = 0;
  float duration = 0;
  bool loops = false;
  /// The box around the origin in which they appear.
  Vec2 area;

  Spread lifetime{1, 1};
  Spread speed;
  Spread direction{0, 360};
  Vec2 gravity;
  /// The rate at which they lose speed, per second.
  float drag = 0;

  /// Their width at birth, and the factor on it at death.
  Spread size{32, 32};
  float endScale = 1;
  Spread angle;
  /// Degrees a second.
  Spread spin;
  /// Turns a second about their own axis, as paper tumbles.
  Spread flutter;
  /// The share of their life, at its end, over which they fade.
  float fadeShare = 0.3f;
  bool isAdditive = false;
  /// Whether the node switches itself off when the last particle has gone, as pools expect.
  bool switchesOff = true;
};

/// Emits, moves and draws particles in its node's space, tinted by `color`. It plays each time its
/// node is switched on, and is emptied when that is hidden.
class Particles final : public Graphic {
 public:
  Particles(Node& node, ParticleSettings particleSettings);

  /// From the start; the particles in flight stay.
  void Play();
  /// Emits no more; the particles in flight live on.
  void StopEmitting() { isEmitting_ = false; }
  bool IsPlaying() const { return isEmitting_ || !particles_.empty(); }

  void Draw(Painter& painter, const Rect& rect) const override;

  /// May be changed up to the frame after `Play`, and between plays.
  ParticleSettings settings;
  /// Where set, each particle is drawn to this node and reaches it as it dies.
  Ref<Node> attractor;

 private:
  struct Particle {
    const Picture* picture;
    Color color;
    Vec2 position;
    Vec2 velocity;
    float size;
    float angle;
    float spin;
    float flutter;
    float lifetime;
    float age;
  };

  void OnEnable() override { Play(); }
  void OnDisable() override { particles_.clear(); }
  void Update(float frameSeconds) override;
  void EmitOne();

  std::vector<Particle> particles_;
  float elapsed_ = 0;
  /// The fraction of a particle that the rate has earned so far.
  float owed_ = 0;
  bool isEmitting_ = false;
  bool isBurstDue_ = false;
};

}  // namespace engine
