#pragma once

#include "events/block_pass/block_pass_controller.h"
#include "events/packages_sale/packages_sale_controller.h"
#include "events/piggy_bank/piggy_bank_controller.h"
#include "events/profile/profile_controller.h"

namespace events {

/// The rules of every feature, without a screen. The application makes one as it starts, which
/// brings each calendar up to date; it outlives the `EventViews` that show it.
struct Events {
  explicit Events(const RuleContext& context);

  BlockPassController blockPass;
  PackagesSaleController packagesSale;
  PiggyBankController piggyBank;
  ProfileController profile;
};

}  // namespace events
