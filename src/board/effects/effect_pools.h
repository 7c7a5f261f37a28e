#pragma once

#include "engine/scene/pool.h"

namespace engine {
class Particles;
}

namespace ui {
class SoundController;
}

namespace board {

class CupVizez;
class FX_BloodVizezControl;
class LineWaterDrawer;

/// The short-lived things that a level shows, and the sound that goes with them.
class EffectPools {
 public:
  /// Effects draw below `parent`, which lies over the level.
  EffectPools(engine::Node& parent, ui::SoundController& soundController);
  ~EffectPools();

  // Each effect appears on a node of the grid, or on a point of its space, and takes its scale.
  void SpawnFXSplashBlood(const engine::Node& space, engine::Vec2 point, int colorId);
  void SpawnFXSmokeHidden(const engine::Node& on);
  void SpawnFXStarKeyLock(const engine::Node& on);
  void SpawnFxBombExploded(const engine::Node& on);

  /// Upright, invisible and a child of `parent`, until its `Release`.
  CupVizez& GetCupVizezFromPool(engine::Node& parent, int colorId);
  LineWaterDrawer& GetLineWaterDrawerFromPool();

  /// Whether a token is still flying, pouring or fading.
  bool IsBusy() const;
  /// Only the splashes are kept for the next level.
  void Reset();

  ui::SoundController& sound;

 private:
  engine::Node& parent_;
  const engine::Template<engine::Particles> smoke_;
  const engine::Template<engine::Particles> stars_;
  const engine::Template<engine::Particles> explosions_;
  /// One pool for each of the three templates above.
  engine::ObjectPoolingUtils<engine::Particles> particles_;
  engine::CustomObjectPool<FX_BloodVizezControl> splashes_;
  engine::CustomObjectPool<CupVizez> cups_;
  engine::CustomObjectPool<LineWaterDrawer> lines_;
};

}  // namespace board
