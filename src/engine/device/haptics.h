/*
 * Declares a small set of vibration kinds and the interface through which a device plays them.
 */
#pragma once

namespace engine {

enum class TypeTaptic {
  Warning,
  Failure,
  Success,
  Light,
  Medium,
  Heavy,
  Default,
  Vibrate,
  Selection
};

class Haptics {
 public:
  virtual ~Haptics() = default;

  virtual void Pulse(TypeTaptic type) = 0;
};

}  // namespace engine
