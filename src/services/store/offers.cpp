/*
 * Decides which pack to put before the player, from stored flags and counters and the wallet's
 * level and spending. The supply pack goes through a cycle: a struggling player who qualifies
 * unlocks it, the unlock holds until it is bought, and after enough launches `ResetSupplyPack`
 * clears the way for another round. Both suggestions try the supply and starter packs first, then
 * fall back on their own choice. Asking for one may store the unlock, so these calls are more than
 * queries.
 */
#include "services/store/offers.h"

#include <array>

#include "engine/core/random.h"
#include "engine/device/preferences.h"
#include "player/game_resource_data.h"

namespace services {
namespace {

namespace CONSTANT = player::CONSTANT;

constexpr std::array<std::string_view, 3> kSaleTags{"SUPER \nHOT", "LIMITED", "X2 \nVALUE"};
constexpr std::string_view kUnlockSupplyPackKey = "UnlockSupplyPack";
constexpr int kToleratedFails = 3;
constexpr int kSupplyPackRestLaunches = 29;
constexpr float kBigSpenderValue = 20;

}  // namespace

Offers::Offers(engine::Preferences& preferences, player::GameResourceData& wallet,
               engine::Random& random)
    : preferences_(preferences), wallet_(wallet), stringValueSales_(random.Pick(kSaleTags)) {}

bool Offers::IsStruggling() const {
  return preferences_.GetInt(CONSTANT::CountFailLevel) > kToleratedFails;
}

bool Offers::IsStarterPackBought() const {
  return preferences_.GetInt(CONSTANT::BoughtStarterpack) != 0;
}

bool Offers::IsStarterPackOffered() const {
  return !IsStarterPackBought() && wallet_.Currentlevel() >= CONSTANT::LevelUnlockStarterPack;
}

bool Offers::IsSupplyPackBought() const {
  return preferences_.GetInt(CONSTANT::BoughtSupplyPack) != 0;
}

bool Offers::QualifiesForSupplyPack() const {
  return !IsSupplyPackBought() && wallet_.Currentlevel() >= CONSTANT::LevelUnlockSupplyPack &&
         wallet_.UserValuePurchase() <= 0;
}

bool Offers::IsSupplyPackUnlocked() const {
  return !IsSupplyPackBought() && preferences_.GetInt(kUnlockSupplyPackKey) == 1;
}

// Qualifying and struggling matter only for the unlock: once the flag is stored, the pack stays on
// offer even if the player wins or buys something else.
bool Offers::OfferSupplyPack() {
  if (QualifiesForSupplyPack() && IsStruggling()) preferences_.SetInt(kUnlockSupplyPackKey, 1);
  return IsSupplyPackUnlocked();
}

void Offers::CountSupplyPackSession() {
  if (!IsSupplyPackBought()) return;
  // The purchase service sets this count to 0 at every paid purchase, so the launches are counted
  // from the latest one, whichever product it was.
  if (preferences_.AddInt(CONSTANT::CalculateSessionForSupplyPack, 1) > kSupplyPackRestLaunches) {
    ResetSupplyPack();
    preferences_.SetInt(CONSTANT::CalculateSessionForSupplyPack, 0);
  }
}

void Offers::ResetSupplyPack() {
  for (const auto key :
       {CONSTANT::BoughtSupplyPack, kUnlockSupplyPackKey, kFirstShowSupplyPackKey}) {
    preferences_.SetInt(key, 0);
  }
  // `QualifiesForSupplyPack` wants no spending, so without this the pack could not unlock again.
  // The mega pack in `GetPackAfterLoss` then has to be reached anew too.
  wallet_.SetUserValuePurchase(0);
}

const Product& Offers::GetPackSuggest() {
  const Product* pack = OfferIntroductoryPack();
  return pack ? *pack : ProductOf(ProductMiniPack);
}

const Product& Offers::GetPackAfterLoss() {
  if (const Product* pack = OfferIntroductoryPack()) return *pack;
  if (wallet_.Currentlevel() >= CONSTANT::LevelUnlockBlockPass &&
      preferences_.GetInt(CONSTANT::IsBuyGoldenTicket) == 0) {
    return ProductOf(ProductGoldenTicket);
  }
  // A value of 20 gives the mega pack, 19.99 the fail offer.
  return ProductOf(wallet_.UserValuePurchase() >= kBigSpenderValue ? ProductMegaPack
                                                                   : ProductFailOffer);
}

void Offers::RecordBought(const Product& product) {
  if (product.id == ProductStarterPack) preferences_.SetInt(CONSTANT::BoughtStarterpack, 1);
  if (product.id == ProductSupplyPack) preferences_.SetInt(CONSTANT::BoughtSupplyPack, 1);
}

const Product* Offers::OfferIntroductoryPack() {
  if (OfferSupplyPack()) return FindProduct(ProductSupplyPack);
  return IsStarterPackOffered() ? FindProduct(ProductStarterPack) : nullptr;
}

}  // namespace services
