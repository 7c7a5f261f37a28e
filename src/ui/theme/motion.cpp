/*
 * Adds endless idle motions to a node, each as a Loop that sets one property from the loop's time.
 * Pulse, Bob and Sway remember the property's value at the call and work from it, so pose the node
 * first.
 */
#include "ui/theme/motion.h"

namespace ui {
namespace {

using engine::Loop;
using engine::Node;

float Wave(float turns) { return std::sin(turns * 2 * engine::kPi); }

}  // namespace

Loop& Pulse(Node& node, float strength, float seconds) {
  // Squaring half a wave gives one swell a loop that never dips below the rest size: with a
  // strength of 0.05 the scale goes from 1 to 1.05 and back.
  return node.Add<Loop>(seconds, [rest = node.scale, strength](Node& posed, float t) {
    posed.scale = rest * (1 + strength * Wave(t / 2) * Wave(t / 2));
  });
}

Loop& Bob(Node& node, float height, float seconds, float phase) {
  return node.Add<Loop>(seconds, [rest = node.position.y, height, phase](Node& posed, float t) {
    posed.position.y = rest + height * Wave(t + phase);
  });
}

Loop& Sway(Node& node, float degrees, float seconds, float phase) {
  return node.Add<Loop>(seconds, [rest = node.rotation, degrees, phase](Node& posed, float t) {
    posed.rotation = rest + degrees * Wave(t + phase);
  });
}

Loop& Spin(Node& node, float seconds) {
  return node.Add<Loop>(seconds, [](Node& posed, float t) { posed.rotation = -360 * t; });
}

}  // namespace ui
