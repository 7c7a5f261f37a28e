#pragma once

#include <optional>

#include "screens/context.h"

// Which offer opens by itself when the player comes home.
namespace screens {

enum class Offer { NoAds, SupplyPack, PackagesSale, StarterPack, TreasureChain, PiggyBank };

/// The first offer that is due and has never opened by itself. It counts as shown from now on.
std::optional<Offer> TakeFirstTimeOffer(Context& context);

/// The offer for a player who keeps failing a level: the first that applies, else the piggy bank.
Offer ChooseRepeatOffer(const Context& context);

}  // namespace screens
