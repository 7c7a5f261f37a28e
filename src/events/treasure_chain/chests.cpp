/*
 * Defines the fixed order of a chain of chests, in which free gifts alternate with paid products.
 * Paid entries take their contents from the store's product table, so the chest and the purchase
 * are described in one place.
 */
#include "events/treasure_chain/chests.h"

#include "services/store/products.h"

namespace events {
namespace {

// Keeps the product id next to the grant. Free chests are written without an id.
Chest Paid(std::string_view productId) { return {services::ProductOf(productId).grant, productId}; }

}  // namespace

// The runs of free chests between purchases hold 2, 3, 4 and 8 entries, which with the 3 paid ones
// makes 20. The array size is written out, so adding a chest means raising it, and lowering the
// number of entries alone would leave empty chests at the end.
std::span<const Chest> TreasureList() {
  // Two small gifts for everyone; each purchase opens a longer and richer run of free chests.
  static const std::array<Chest, 20> chests{{
      {{.coins = 40}},
      {{.freePlayMinutes = 15}},
      Paid(services::ProductTreasure1),
      {{.coins = 100}},
      {{.boosters = {1, 0, 0}}},
      {{.coins = 150, .freePlayMinutes = 30}},
      Paid(services::ProductTreasure2),
      {{.boosters = {0, 1, 0}}},
      {{.coins = 300}},
      {{.boosters = {1, 0, 1}}},
      {{.coins = 350, .freePlayMinutes = 60}},
      Paid(services::ProductTreasure3),
      {{.coins = 400}},
      {{.boosters = {2, 0, 0}}},
      {{.freePlayMinutes = 60}},
      {{.boosters = {0, 2, 0}}},
      {{.coins = 600}},
      {{.boosters = {0, 0, 2}}},
      {{.coins = 500, .freePlayMinutes = 90}},
      {{.coins = 1000, .boosters = {1, 1, 1}, .freePlayMinutes = 120}},
  }};
  // The array is static and built on the first call, so the span stays valid after the return and
  // later calls give the same chests.
  return chests;
}

}  // namespace events
