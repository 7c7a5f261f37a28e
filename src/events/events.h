#pragma once

#include "events/block_pass/block_pass_controller.h"
#include "events/packages_sale/packages_sale_controller.h"
#include "events/piggy_bank/piggy_bank_controller.h"
#include "events/profile/profile_controller.h"
#include "events/treasure_chain/endless_treasure_controller.h"
#include "events/treasure_island/treasure_island_event_controller.h"
#include "events/win_streak/win_streak_controller.h"

namespace events {

/// The rules of every feature, without a screen. The application makes one as it starts, which
/// brings each calendar up to date; it outlives the `EventViews` that show it.
struct Events {
  explicit Events(const RuleContext& context);

  BlockPassController blockPass;
  PackagesSaleController packagesSale;
  PiggyBankController piggyBank;
  ProfileController profile;
  TreasureIslandEventController treasureIsland;
  WinStreakController winStreak;
  EndlessTreasureController treasureChain;
};

}  // namespace events
