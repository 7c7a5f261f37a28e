#pragma once

#include <string_view>

#include "engine/scene/animator.h"

namespace board {

/// A bowl with turning blades, four cells wide: a hole, its upper layer, or a booster's effect.
class Blender final : public engine::Component {
 public:
  /// The middle of the bowl.
  static constexpr engine::Vec2 kBowl{0, 6};

  /// What the clips pose.
  struct Rotor {
    engine::Node& blades;
    engine::Node& whirl;
  };

  Blender(engine::Node& node, std::string_view picture);

  /// `Trigger_HoleActive`, or one of the two that wind it down.
  void SetTrigger(std::string_view trigger) { animator_.SetTrigger(trigger); }
  void HideBlades() { rotor_.blades.SetActive(false); }
  void GrowBlades();

 private:
  Rotor rotor_;
  engine::Animator<Rotor>& animator_;
};

}  // namespace board
