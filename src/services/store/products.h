#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "player/reward.h"

namespace services {

/// What a purchase gave, as the reward popup knows it.
enum class TypePurchase {
  NoAds = 0,
  NoAdsBundle,
  Gold1,
  Gold2,
  Gold3,
  Gold4,
  Gold5,
  Gold6,
  FailOffer,
  StarterPack,
  MiniPack,
  MegaPack,
  UltimatePack,
  SpecialPack,
  PiggyBank1,
  PiggyBank2,
  PiggyBank3,
  SupplyPack,
  TreasurePack1,
  TreasurePack2,
  TreasurePack3,
  FlashSalePack,
  ExclusiveDealPack,
  PowerSurgePack,
  MegaSalePack,
};

enum class ProductKind { Consumable, NonConsumable };

/// Products of one family are granted and shown alike.
enum class ProductFamily {
  NoAds,
  NoAdsBundle,
  StarterPack,
  SupplyPack,
  Gold,
  FailOffer,
  /// The mini, mega and ultimate packs.
  Bundle,
  GoldenTicket,
  Treasure,
  PiggyBank,
  Sale,
  /// Registered with the store, but with nothing in it.
  Unsold,
};

/// One row of the catalogue.
struct Product {
  std::string_view id;
  ProductFamily family;
  /// The golden ticket has none: it has a panel of its own.
  std::optional<TypePurchase> type;
  std::string_view title;
  /// Empty for a piggy bank, which pays by its own state.
  player::Reward grant = {};
  /// Which of the six heaps of coins, from the smallest, pictures it.
  int coinPicture = 0;
  /// Coins a second of the effect that follows its reward popup; 0 for no effect.
  int coinRate = 0;
  /// Its place in its family, from 0: the number of a sale package or of a piggy bank.
  int index = 0;

  ProductKind Kind() const {
    return family == ProductFamily::NoAds ? ProductKind::NonConsumable : ProductKind::Consumable;
  }
  bool IsSold() const { return family != ProductFamily::Unsold; }
  bool RemovesAds() const {
    return family == ProductFamily::NoAds || family == ProductFamily::NoAdsBundle;
  }
};

inline constexpr std::string_view ProductNoAds = "zubeno.game.tarvel.kesh.noads";
inline constexpr std::string_view ProductNoAdsBundle = "zubeno.game.tarvel.kesh.noadsbundle";
inline constexpr std::string_view ProductStarterPack = "zubeno.game.tarvel.kesh.startpack";
inline constexpr std::string_view ProductSupplyPack = "zubeno.game.tarvel.kesh.supplypack";
inline constexpr std::string_view ProductGold1 = "zubeno.game.tarvel.kesh.gold1";
inline constexpr std::string_view ProductGold2 = "zubeno.game.tarvel.kesh.gold2";
inline constexpr std::string_view ProductGold3 = "zubeno.game.tarvel.kesh.gold3";
inline constexpr std::string_view ProductGold4 = "zubeno.game.tarvel.kesh.gold4";
inline constexpr std::string_view ProductGold5 = "zubeno.game.tarvel.kesh.gold5";
inline constexpr std::string_view ProductGold6 = "zubeno.game.tarvel.kesh.gold6";
inline constexpr std::string_view ProductFailOffer = "zubeno.game.tarvel.kesh.failoffer";
inline constexpr std::string_view ProductMiniPack = "zubeno.game.tarvel.kesh.minipack";
inline constexpr std::string_view ProductMegaPack = "zubeno.game.tarvel.kesh.megapack";
inline constexpr std::string_view ProductUltimatePack = "zubeno.game.tarvel.kesh.ultimatepack";
inline constexpr std::string_view ProductSpecialPack = "zubeno.game.tarvel.kesh.specialpack";
inline constexpr std::string_view ProductGoldenTicket = "zubeno.game.tarvel.kesh.battlepass";
inline constexpr std::string_view ProductTreasure1 = "zubeno.game.tarvel.kesh.treasure1";
inline constexpr std::string_view ProductTreasure2 = "zubeno.game.tarvel.kesh.treasure2";
inline constexpr std::string_view ProductTreasure3 = "zubeno.game.tarvel.kesh.treasure3";
inline constexpr std::string_view ProductPiggyBank1 = "zubeno.game.tarvel.kesh.piggy1";
inline constexpr std::string_view ProductPiggyBank2 = "zubeno.game.tarvel.kesh.piggy2";
inline constexpr std::string_view ProductPiggyBank3 = "zubeno.game.tarvel.kesh.piggy3";
inline constexpr std::string_view ProductFlashSale = "zubeno.game.tarvel.kesh.flashsale1";
inline constexpr std::string_view ProductExclusiveDeal = "zubeno.game.tarvel.kesh.exclusivedeal1";
inline constexpr std::string_view ProductPowerSurge = "zubeno.game.tarvel.kesh.powersurge1";
inline constexpr std::string_view ProductMegaSale = "zubeno.game.tarvel.kesh.megasale1";

/// Every product, in the order in which they are registered with the store.
std::span<const Product> Catalogue();

/// Null for an id that is not in the catalogue.
const Product* FindProduct(std::string_view id);

/// For ids, types and members that the code names itself; any other throws `std::out_of_range`.
const Product& ProductOf(std::string_view id);
const Product& ProductOf(TypePurchase type);
const Product& ProductOf(ProductFamily family, int index);

/// What follows an id's fourth dot, without any further dots: "gold1".
std::string SuffixOf(std::string_view id);

}  // namespace services
