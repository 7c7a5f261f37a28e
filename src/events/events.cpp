/*
 * Builds every feature's controller from the same rule context, in the header's order of
 * declaration.
 */
#include "events/events.h"

namespace events {

Events::Events(const RuleContext& context)
    : blockPass(context),
      packagesSale(context),
      piggyBank(context),
      profile(context),
      treasureIsland(context),
      winStreak(context),
      treasureChain(context) {}

}  // namespace events
