#pragma once

#include "engine/scene/node.h"

namespace screens {

/// Switches its node off a while after it was switched on, and whenever something above hides it:
/// the confetti shows again only when it is itself switched on again.
class ConfettiControl final : public engine::Component {
 public:
  static constexpr float kTimeDeActiveWin = 2.5f;
  static constexpr float kTimeDeActiveDefault = 1.5f;

  ConfettiControl(engine::Node& node, bool isConfettiWin)
      : Component(node), seconds_(isConfettiWin ? kTimeDeActiveWin : kTimeDeActiveDefault) {}

 private:
  void OnEnable() override;
  void OnDisable() override;

  float seconds_;
};

// Each fills its parent and starts switched off.
/// Two cannons that fire once from the sides of the screen.
engine::Node& AddConfettiBurst(engine::Node& parent);
/// A gentle fall from the top edge, for as long as it is on.
engine::Node& AddConfettiRain(engine::Node& parent);

}  // namespace screens
