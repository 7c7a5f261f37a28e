#pragma once

#include <string>

namespace engine {
class Preferences;
class WallClock;
}  // namespace engine

namespace events {
struct Events;
}

namespace level {
class LevelLibrary;
}

namespace player {
class GameResourceData;
class LivesState;
}  // namespace player

namespace services {
struct Services;
}

namespace ui {
struct Context;
}

namespace screens {

class GameplayScreen;
class HomeScreen;

/// What every screen works with. The application keeps it, and all that it refers to, until the
/// screens are gone.
struct Context {
  ui::Context& ui;
  engine::Preferences& preferences;
  const engine::WallClock& clock;
  player::GameResourceData& wallet;
  player::LivesState& lives;
  const level::LevelLibrary& levels;
  services::Services& services;
  events::Events& events;

  std::string privacyPolicyUrl;
  /// The developer switch.
  bool isHack = false;

  /// Each is null until its scene has been built; the home screen is built first.
  HomeScreen* home = nullptr;
  GameplayScreen* gameplay = nullptr;
};

}  // namespace screens
