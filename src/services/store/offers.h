#pragma once

#include <string_view>

#include "services/store/products.h"

namespace engine {
class Preferences;
class Random;
}  // namespace engine

namespace services {

/// Which packs the player is offered, wherever offers are made. The store is its only state, but
/// for the run's sale tag.
class Offers {
 public:
  Offers(engine::Preferences& preferences, player::GameResourceData& wallet,
         engine::Random& random);

  /// More than three plays of the level without a win.
  bool IsStruggling() const;

  bool IsStarterPackBought() const;
  bool IsStarterPackOffered() const;

  bool IsSupplyPackBought() const;
  /// At its level, not bought, and the player has never spent anything.
  bool QualifiesForSupplyPack() const;
  /// It has been offered, and not bought since.
  bool IsSupplyPackUnlocked() const;
  /// Whether to show it now: it is unlocked, or the player qualifies and is struggling, which
  /// unlocks it.
  bool OfferSupplyPack();
  /// Once a launch: the thirtieth after its purchase puts the supply pack on offer again.
  void CountSupplyPackSession();
  void ResetSupplyPack();

  /// For a player short of coins: the supply pack, the starter pack or the mini pack.
  const Product& GetPackSuggest();
  /// For the lose popup, when it shows no sale: the supply pack, the starter pack, the golden
  /// ticket, the fail offer or, for a big spender, the mega pack.
  const Product& GetPackAfterLoss();

  /// The purchase service calls it for every product.
  void RecordBought(const Product& product);

  /// The text of this run's sale tags, of one or two lines.
  std::string_view SaleTag() const { return stringValueSales_; }

 private:
  const Product* OfferIntroductoryPack();

  engine::Preferences& preferences_;
  player::GameResourceData& wallet_;
  std::string_view stringValueSales_;
};

/// 1 once the supply pack's popup has opened by itself.
inline constexpr std::string_view kFirstShowSupplyPackKey = "FirstShowSupplyPack";

}  // namespace services
