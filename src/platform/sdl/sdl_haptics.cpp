/*
 * Turns a kind of haptic feedback into two motor strengths and a duration, and plays them on each
 * connected controller that can be opened. Pulse does nothing when SDL's controller subsystem did
 * not start.
 */
#include "platform/sdl/sdl_haptics.h"

#include <SDL.h>

namespace platform {
namespace {

using engine::TypeTaptic;

struct Rumble {
  /// The strength of each motor, from 0 to 1.
  float low;
  float high;
  Uint32 milliseconds;
};

constexpr Rumble RumbleOf(TypeTaptic type) {
  switch (type) {
    case TypeTaptic::Selection:
      return {0, 0.2f, 20};
    case TypeTaptic::Light:
      return {0, 0.35f, 35};
    case TypeTaptic::Medium:
    case TypeTaptic::Default:
      return {0.25f, 0.5f, 55};
    case TypeTaptic::Heavy:
      return {0.7f, 0.7f, 80};
    case TypeTaptic::Success:
      return {0.2f, 0.7f, 140};
    case TypeTaptic::Warning:
      return {0.5f, 0.3f, 160};
    case TypeTaptic::Failure:
      return {0.8f, 0.2f, 260};
    case TypeTaptic::Vibrate:
      return {0.6f, 0.6f, 400};
  }
  // A value that no case names gives zero strength, which stops a running rumble.
  return {};
}

// Strength must stay within 0 to 1 to fit 16 bits. The fraction is cut off: 0.35 gives 22937 of
// 65535.
Uint16 MotorSpeed(float strength) { return static_cast<Uint16>(strength * SDL_MAX_UINT16); }

}  // namespace

SdlHaptics::SdlHaptics() : subsystem_(SDL_INIT_GAMECONTROLLER) {}

void SdlHaptics::Pulse(TypeTaptic type) {
  if (!subsystem_.IsRunning()) return;
  const Rumble rumble = RumbleOf(type);
  for (int device = 0; device < SDL_NumJoysticks(); ++device) {
    if (!SDL_IsGameController(device)) continue;
    // Once opened, a controller stays open until the subsystem ends.
    auto* controller = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    // Null means not opened yet. Opening on every pulse would only raise SDL's reference count.
    if (!controller) controller = SDL_GameControllerOpen(device);
    if (!controller) continue;
    // SDL replaces a rumble that still runs, so Light soon after Failure cuts its 260 milliseconds
    // short.
    SDL_GameControllerRumble(controller, MotorSpeed(rumble.low), MotorSpeed(rumble.high),
                             rumble.milliseconds);
  }
}

}  // namespace platform
