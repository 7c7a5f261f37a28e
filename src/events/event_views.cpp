#include "events/event_views.h"

#include "events/block_pass/block_pass_view.h"
#include "events/events.h"
#include "events/packages_sale/packages_sale_popup.h"
#include "events/piggy_bank/piggy_bank_popup.h"
#include "events/profile/profile_popup.h"

namespace events {

EventViews::EventViews(const ViewContext& context, Events& events)
    : blockPass(
          context.popups.Spawn<BlockPassView>(context, events.blockPass, events.profile.User())),
      packagesSale(context.popups.Spawn<PackagesSalePopup>(context, events.packagesSale)),
      piggyBank(context.popups.Spawn<PiggyBankPopup>(context, events.piggyBank)),
      profile(context.popups.Spawn<ProfilePopup>(context, events.profile)) {}

void EventViews::Refresh() {
  blockPass.Refresh();
  packagesSale.Refresh();
  piggyBank.UpdateUIPiggyBank();
}

}  // namespace events
