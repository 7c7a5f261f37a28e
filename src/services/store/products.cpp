/*
 * Holds the catalogue as one constant table and finds rows in it by id, by purchase type, or by
 * family and index. The searches run through `FindIf`, which yields null when nothing matches;
 * `FindProduct` passes that null on, while the `ProductOf` overloads send it through `Require`,
 * which throws. Use `FindProduct` for an id that comes from outside, such as the store's. The
 * table has static storage, so the pointers, references and span handed out stay valid.
 */
#include "services/store/products.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace services {
namespace {

using Family = ProductFamily;
using Type = TypePurchase;

// The same number goes to each of the three boosters: `Of(2000, 5)` is 2000 coins and five of
// each, fifteen in all, with 0 minutes.
constexpr player::Reward Of(int coins, int eachBooster = 0, int minutes = 0) {
  return {coins, {eachBooster, eachBooster, eachBooster}, minutes};
}

// clang-format off
constexpr std::array<Product, 26> kCatalogue{{
  // id                  family                type                     title              grant               heap rate index
  {ProductNoAds,         Family::NoAds,        Type::NoAds,             "Remove Ads"},
  {ProductNoAdsBundle,   Family::NoAdsBundle,  Type::NoAdsBundle,       "No Ads Bundle",   Of(2000, 5),        2, 20},
  {ProductStarterPack,   Family::StarterPack,  Type::StarterPack,       "Starter Bundle",  Of(5000, 1, 30),    3, 25},
  {ProductSupplyPack,    Family::SupplyPack,   Type::SupplyPack,        "Supply Bundle",   Of(2500, 1, 30),    3, 25},
  {ProductGold1,         Family::Gold,         Type::Gold1,             "Coin 1 Bundle",   Of(1000),           0, 15, 0},
  {ProductGold2,         Family::Gold,         Type::Gold2,             "Coin 2 Bundle",   Of(2500),           1, 20, 1},
  {ProductGold3,         Family::Gold,         Type::Gold3,             "Coin 3 Bundle",   Of(5000),           2, 25, 2},
  {ProductGold4,         Family::Gold,         Type::Gold4,             "Coin 4 Bundle",   Of(10000),          3, 30, 3},
  {ProductGold5,         Family::Gold,         Type::Gold5,             "Coin 5 Bundle",   Of(20000),          4, 40, 4},
  {ProductGold6,         Family::Gold,         Type::Gold6,             "Coin 6 Bundle",   Of(50000),          5, 50, 5},
  {ProductFailOffer,     Family::FailOffer,    Type::FailOffer,         "Fail Bundle",     Of(3000, 1),        3, 25},
  {ProductMiniPack,      Family::Bundle,       Type::MiniPack,          "Mini Bundle",     Of(3000, 0, 30),    2, 30, 0},
  {ProductMegaPack,      Family::Bundle,       Type::MegaPack,          "Mega Bundle",     Of(5000, 3, 90),    3, 35, 1},
  {ProductUltimatePack,  Family::Bundle,       Type::UltimatePack,      "Ultimate Bundle", Of(10000, 5, 120),  4, 40, 2},
  {ProductSpecialPack,   Family::Unsold,       Type::SpecialPack,       "Special Bundle"},
  {ProductGoldenTicket,  Family::GoldenTicket, std::nullopt,            "Golden Ticket"},
  {ProductTreasure1,     Family::Treasure,     Type::TreasurePack1,     "Treasure Box",    Of(1000, 1),        2, 20, 0},
  {ProductTreasure2,     Family::Treasure,     Type::TreasurePack2,     "Treasure Box",    Of(3000, 2),        2, 25, 1},
  {ProductTreasure3,     Family::Treasure,     Type::TreasurePack3,     "Treasure Box",    Of(6000, 5),        2, 30, 2},
  {ProductPiggyBank1,    Family::PiggyBank,    Type::PiggyBank1,        "Piggy Bank",      {},                 3, 40, 0},
  {ProductPiggyBank2,    Family::PiggyBank,    Type::PiggyBank2,        "Piggy Bank",      {},                 3, 40, 1},
  {ProductPiggyBank3,    Family::PiggyBank,    Type::PiggyBank3,        "Piggy Bank",      {},                 3, 40, 2},
  {ProductFlashSale,     Family::Sale,         Type::FlashSalePack,     "Flash Sale",      Of(4000, 4, 60),    3, 25, 0},
  {ProductExclusiveDeal, Family::Sale,         Type::ExclusiveDealPack, "Exclusive Deal",  Of(7000, 5, 90),    3, 30, 1},
  {ProductPowerSurge,    Family::Sale,         Type::PowerSurgePack,    "Power Surge",     Of(13000, 6, 120),  3, 30, 2},
  {ProductMegaSale,      Family::Sale,         Type::MegaSalePack,      "Mega Sale",       Of(25000, 10, 150), 3, 30, 3},
}};
// clang-format on

template <class Predicate>
const Product* FindIf(Predicate matches) {
  // The first match wins, so a row that repeated an earlier id, type, or family and index would
  // stay hidden from that lookup. Keep them unique when adding rows.
  const auto found = std::find_if(kCatalogue.begin(), kCatalogue.end(), matches);
  return found == kCatalogue.end() ? nullptr : &*found;
}

// Turns a failed search into an exception, as a reference has no way to say that nothing was
// found.
const Product& Require(const Product* product) {
  if (!product) throw std::out_of_range("no such product in the catalogue");
  return *product;
}

}  // namespace

std::span<const Product> Catalogue() { return kCatalogue; }

const Product* FindProduct(std::string_view id) {
  return FindIf([id](const Product& product) { return product.id == id; });
}

const Product& ProductOf(std::string_view id) { return Require(FindProduct(id)); }

const Product& ProductOf(TypePurchase type) {
  // `product.type` is optional, and an empty one equals no type, so the golden ticket cannot be
  // found this way.
  return Require(FindIf([type](const Product& product) { return product.type == type; }));
}

// `Gold` with index 2 gives the third coin bundle and `Bundle` with 1 the mega pack, while
// `PiggyBank` with 3 throws. A family of one product is reached with index 0, the default for rows
// that leave it out.
const Product& ProductOf(ProductFamily family, int index) {
  return Require(FindIf(
      [=](const Product& product) { return product.family == family && product.index == index; }));
}

// Letters count only once four dots have gone by, and the dots themselves are dropped:
// "a.b.c.d.gold1" gives "gold1", "a.b.c.d.e.f" gives "ef", and an id with fewer than four dots
// gives an empty text. The purchase service builds its analytics event names from the result.
std::string SuffixOf(std::string_view id) {
  constexpr int kPrefixParts = 4;
  std::string suffix;
  int dots = 0;
  for (const char letter : id) {
    if (letter == '.') {
      ++dots;
    } else if (dots >= kPrefixParts) {
      suffix += letter;
    }
  }
  return suffix;
}

}  // namespace services
