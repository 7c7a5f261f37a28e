#pragma once

#include <string_view>

#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "level/level_json.h"

namespace board {

class Blender;
class BombView;
class EffectPools;
class Ice;

/// A blender with whatever the record puts on it: cover, upper layer, ice and bomb. It decides
/// nothing; `Hole` holds the counts.
class HoleView final : public engine::Component {
 public:
  HoleView(engine::Node& node, const level::HoleJson& record);

  /// Where characters land, in the parent's space.
  engine::Vec2 Bowl() const;

  /// `Trigger_HoleActive`, or one of the two that wind it down.
  void SetTrigger(std::string_view trigger);
  void AddAnimPunchToSequence();

  void UpdateTextBlockedHole(int count);
  /// At 0 the layer flies off.
  void UpdateTextLayerHole(int count);
  /// The hop with which a closed hole disappears.
  engine::Routine HopAway();

  /// A key in the colour of the hole that it opens, on a cover.
  void ActiveHoleHaveKey(int lockColorId);
  void ActiveLock();
  /// The key flies to that hole and opens it; without one it just fades.
  engine::Routine DeliverKey(HoleView* locked, EffectPools& effects);

  // Null where the hole never had one.
  Ice* GetIce() const { return ice_; }
  BombView* GetBomb() const { return bomb_; }

 private:
  void AddLayer(int colorId, int count);
  void Unlock();

  int colorId_;
  /// What is punched.
  engine::Node& body_;
  Blender& blender_;
  engine::Node& cover_;
  engine::Node& badge_;
  engine::Text* closedText_ = nullptr;
  Blender* layer_ = nullptr;
  engine::Text* layerText_ = nullptr;
  engine::Node* key_ = nullptr;
  engine::Node* lock_ = nullptr;
  Ice* ice_ = nullptr;
  BombView* bomb_ = nullptr;
  engine::Task punch_;
  engine::Task coverFade_;
};

}  // namespace board
