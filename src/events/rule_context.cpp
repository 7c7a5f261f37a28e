/*
 * Logs a claimed reward, sets a stored flag that marks the claim, and then pays the reward into
 * the wallet and the lives.
 */
#include "events/rule_context.h"

#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "player/reward.h"

namespace events {

void PayClaim(const RuleContext& context, const player::Reward& reward) {
  engine::Log("{} : {} : {} : {}", reward.coins, reward.boosters[0], reward.boosters[1],
              reward.boosters[2]);
  // The flag is set to 1 on every claim and not cleared here, so claiming twice leaves it the
  // same.
  context.preferences.SetInt(player::CONSTANT::ClaimedRewardAfterNotice, 1);
  player::Pay(reward, context.wallet, context.lives);
}

}  // namespace events
