/*
 * Credits a reward to the wallet and the lives; parts that are not positive cause no store write
 * and no signal.
 */
#include "player/reward.h"

#include "player/game_resource_data.h"
#include "player/lives_state.h"

namespace player {

void Pay(const Reward& reward, GameResourceData& wallet, LivesState& lives) {
  if (reward.coins > 0) wallet.AddCoins(reward.coins);
  for (const Booster booster : kBoosters) {
    if (reward.CountOf(booster) > 0) wallet.AddBoosters(booster, reward.CountOf(booster));
  }
  lives.ActivateFreePlay(reward.freePlayMinutes);
}

}  // namespace player
