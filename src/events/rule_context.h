#pragma once

namespace engine {
class Preferences;
class Random;
class Scheduler;
class WallClock;
}  // namespace engine

namespace player {
class GameResourceData;
class LivesAccount;
}  // namespace player

namespace events {

/// What the rule classes work with. All of it outlives them; each keeps a copy of the references.
struct RuleContext {
  engine::Preferences& preferences;
  const engine::WallClock& clock;
  engine::Random& random;
  engine::Scheduler& scheduler;
  player::GameResourceData& wallet;
  player::LivesAccount& lives;
};

}  // namespace events
