#pragma once

namespace engine {
class Preferences;
class Random;
class Scheduler;
class WallClock;
}  // namespace engine

namespace player {
class GameResourceData;
class LivesState;
struct Reward;
}  // namespace player

namespace events {

/// What the rule classes work with. All of it outlives them; each keeps a copy of the references.
struct RuleContext {
  engine::Preferences& preferences;
  const engine::WallClock& clock;
  engine::Random& random;
  engine::Scheduler& scheduler;
  player::GameResourceData& wallet;
  player::LivesState& lives;
};

/// Pays a reward that the player has claimed, after which a win may lead home to the next one.
void PayClaim(const RuleContext& context, const player::Reward& reward);

}  // namespace events
