#include "screens/home/home_offers.h"

#include "engine/device/preferences.h"
#include "events/events.h"
#include "player/game_resource_data.h"
#include "services/services.h"

namespace screens {
namespace {

namespace CONSTANT = player::CONSTANT;

struct OfferRule {
  Offer offer;
  std::string_view firstShowKey;
  /// Whether the player may be offered it at all.
  bool (*applies)(const Context&);
};

// In the order of preference.
constexpr OfferRule kRules[] = {
    {Offer::SupplyPack, services::kFirstShowSupplyPackKey,
     [](const Context& context) { return context.services.offers.QualifiesForSupplyPack(); }},
    {Offer::PackagesSale, "FirstShowPackagesSale",
     [](const Context& context) { return context.events.packagesSale.IsEventActive(); }},
    {Offer::StarterPack, "FirstShowStarterPack",
     [](const Context& context) { return context.services.offers.IsStarterPackOffered(); }},
    {Offer::TreasureChain, "FirstShowTreasureEndLess",
     [](const Context& context) {
       return context.wallet.Currentlevel() >= CONSTANT::LevelUnlockTreasurePack;
     }},
    {Offer::PiggyBank, "FirstShowPiggyBank",
     [](const Context& context) {
       return context.wallet.Currentlevel() >= CONSTANT::LevelUnlockPiggyBank;
     }},
};

// Two of the offers wait for a player who is stuck before they first open.
bool IsFirstShowDue(const OfferRule& rule, Context& context) {
  services::Offers& offers = context.services.offers;
  if (rule.offer == Offer::SupplyPack) return offers.OfferSupplyPack();
  return rule.applies(context) && (rule.offer != Offer::TreasureChain || offers.IsStruggling());
}

}  // namespace

std::optional<Offer> TakeFirstTimeOffer(Context& context) {
  for (const OfferRule& rule : kRules) {
    if (context.preferences.GetInt(rule.firstShowKey) == 0 && IsFirstShowDue(rule, context)) {
      context.preferences.SetInt(rule.firstShowKey, 1);
      return rule.offer;
    }
  }
  return std::nullopt;
}

Offer ChooseRepeatOffer(const Context& context) {
  for (const OfferRule& rule : kRules) {
    if (rule.applies(context)) return rule.offer;
  }
  // The last resort, whatever the player's level.
  return Offer::PiggyBank;
}

}  // namespace screens
