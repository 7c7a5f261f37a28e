/*
 * Spawns a view for each feature under the popups node and ties it to that feature's controller.
 * The views keep references to the rules in `Events`, which must therefore outlive them. Later
 * refreshes go through one call, which passes the request on to the views.
 */
#include "events/event_views.h"

#include "events/block_pass/block_pass_view.h"
#include "events/events.h"
#include "events/packages_sale/packages_sale_popup.h"
#include "events/piggy_bank/piggy_bank_popup.h"
#include "events/profile/profile_popup.h"
#include "events/treasure_chain/endless_treasure_view.h"
#include "events/treasure_island/treasure_island_view.h"
#include "events/win_streak/win_streak_view.h"

namespace events {

// Members are built in the order of their declaration in the header, so that order also decides
// the order in which the popups are spawned.
EventViews::EventViews(const ViewContext& context, Events& events)
    : blockPass(
          context.popups.Spawn<BlockPassView>(context, events.blockPass, events.profile.User())),
      packagesSale(context.popups.Spawn<PackagesSalePopup>(context, events.packagesSale)),
      piggyBank(context.popups.Spawn<PiggyBankPopup>(context, events.piggyBank)),
      profile(context.popups.Spawn<ProfilePopup>(context, events.profile)),
      treasureIsland(context.popups.Spawn<TreasureIslandView>(context, events.treasureIsland,
                                                              events.profile.User())),
      winStreak(context.popups.Spawn<WinStreakView>(context, events.winStreak)),
      treasureChain(context.popups.Spawn<EndlessTreasureView>(context, events.treasureChain)) {
  // The island's last step unlocks the streak.
  winStreak.Listen(events.treasureIsland.stepTaken, [&view = winStreak](const IslandStep&) {
    // The capture refers to the view itself and not to this struct, so the listener does not
    // depend on where `EventViews` lives.
    view.CheckActiveButtonOpenWinStreak();
  });
}

// More than a repaint: refreshing the packages sale also reloads its state and may start a sale
// that is due.
void EventViews::Refresh() {
  blockPass.Refresh();
  packagesSale.Refresh();
  piggyBank.UpdateUIPiggyBank();
  treasureIsland.Refresh();
  winStreak.CheckActiveButtonOpenWinStreak();
  treasureChain.Refresh();
}

}  // namespace events
