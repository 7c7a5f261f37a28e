/*
 * Plays a shop whose purchases are accepted on a sheet and kept in a ledger file. A purchase runs
 * from InitiatePurchase through the sheet to Pay, which writes the ledger before it announces
 * anything; ConfirmPurchase then strikes the payment off. Payments left unconfirmed are read back
 * by the constructor and delivered again by Initialize, so listeners can meet the same transaction
 * id more than once.
 */
#include "platform/services/test_store.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/saturate.h"
#include "platform/services/json_files.h"
#include "platform/services/latency.h"
#include "platform/services/system_layer.h"

namespace platform {
namespace {

using nlohmann::json;
using services::Listing;
using services::Product;
using services::Transaction;

struct Price {
  std::string_view suffix;
  int cents;
};

constexpr Price kPrices[] = {
    {"noads", 599},      {"noadsbundle", 999},   {"startpack", 399},      {"supplypack", 199},
    {"gold1", 199},      {"gold2", 449},         {"gold3", 799},          {"gold4", 1499},
    {"gold5", 2799},     {"gold6", 5999},        {"failoffer", 499},      {"minipack", 549},
    {"megapack", 999},   {"ultimatepack", 1799}, {"battlepass", 799},     {"treasure1", 199},
    {"treasure2", 499},  {"treasure3", 899},     {"piggy1", 199},         {"piggy2", 599},
    {"piggy3", 999},     {"flashsale1", 499},    {"exclusivedeal1", 799}, {"powersurge1", 1299},
    {"megasale1", 2299},
};

// Looks the price up by the id's suffix. For 599 cents the listing carries "$5.99" and 5.99; a
// product with no entry gets an empty price and its flag set to false.
Listing ListingOf(const Product& product) {
  const std::string id(product.id);
  const std::string suffix = services::SuffixOf(id);
  for (const Price& price : kPrices) {
    if (price.suffix != suffix) continue;
    const double dollars = price.cents / 100.0;
    return {id, true, fmt::format("${:.2f}", dollars), dollars, "USD"};
  }
  return {id, false, "", 0, "USD"};
}

Sheet Notice(std::string heading, std::string body) {
  return {"Test Store", "icon/shop", std::move(heading), std::move(body), {"StoreOk", "OK"}};
}

}  // namespace

TestStore::TestStore(engine::Scheduler& scheduler, SystemLayer& layer,
                     const engine::WallClock& clock, std::string ledgerPath)
    : layer_(layer),
      clock_(clock),
      ledgerPath_(std::move(ledgerPath)),
      scope_(scheduler, engine::TimeBase::Real) {
  ReadLedger();
}

void TestStore::Initialize(std::span<const Product> catalogue) {
  std::vector<Listing> listings;
  for (const Product& product : catalogue) listings.push_back(ListingOf(product));
  // The listings are made before the wait and copied into the callback, as the span's products
  // need not live that long.
  scope_.Delay(kLatencySeconds, [this, listings] {
    if (isUnreachable) {
      initializeFailed.Emit("PurchasingUnavailable", "");
      return;
    }
    // Listings go out before the leftover payments, so a listener knows the products by the time
    // they are delivered. An unreachable store delivers neither.
    initialized.Emit(listings);
    // A copy: each delivery may be confirmed at once.
    for (const Transaction& transaction : std::vector(unconfirmed_)) purchased.Emit(transaction);
  });
}

void TestStore::InitiatePurchase(std::string_view productId) {
  const Product& product = services::ProductOf(productId);
  // What is owned for good is not sold twice: the player gets the restore sheet, and the purchase
  // is announced again as a restored one.
  if (product.id == services::ProductNoAds && ownsNoAds_) {
    RestoreTransactions();
    return;
  }
  const Sheet sheet{
      .title = "Test Store",
      .picture = "icon/shop",
      .heading = fmt::format("{}   {}", product.title, ListingOf(product).localizedPriceString),
      .body = "Test purchase,\nnothing is charged.",
      .accept = {"StoreBuy", "Buy"},
      .decline = {"StoreCancel", "Cancel"}};
  // Holds the product by reference until the sheet closes, and Pay may hold it for one sheet more,
  // so ProductOf must return an object that outlives both.
  layer_.Ask(sheet, [this, &product](bool isAccepted) {
    if (isAccepted) {
      Pay(product);
    } else {
      purchaseFailed.Emit(product.id, "UserCancelled");
    }
  });
}

void TestStore::ConfirmPurchase(const Transaction& transaction) {
  if (dropsConfirmations) return;
  // Matches by id alone. An id that is not held, such as that of a restored purchase or a second
  // confirmation, removes nothing.
  std::erase_if(unconfirmed_, [&](const Transaction& held) { return held.id == transaction.id; });
  // Should this fail, the payment comes again at the next start, and the game knows it by its id.
  WriteLedger();
}

void TestStore::RestoreTransactions() {
  const Sheet sheet =
      ownsNoAds_ ? Notice("Purchase restored", "You already own Remove Ads\nin this test store.")
                 : Notice("Nothing to restore", "You own no lasting purchase\nin this test store.");
  layer_.Ask(sheet, [this](bool) {
    // This id belongs to no payment in the ledger, so there is nothing to confirm later. It goes
    // out before restoreFinished, which closes the sequence in either case.
    if (ownsNoAds_) purchased.Emit({"restored", std::string(services::ProductNoAds), true});
    restoreFinished.Emit(true);
  });
}

void TestStore::Pay(const Product& product) {
  // The time keeps ids apart where the ledger was deleted and the save was not.
  payments_ = engine::SaturatingAdd(payments_, 1);
  const Transaction transaction{
      fmt::format("test-{}-{}", clock_.UtcNow().time_since_epoch().count(), payments_),
      std::string(product.id)};
  // Exchange returns the old value for the rollback below. On a first purchase of the lasting
  // product this is false while the member becomes true; once true, the member stays so through
  // later purchases.
  const bool ownedNoAds =
      std::exchange(ownsNoAds_, ownsNoAds_ || product.id == services::ProductNoAds);
  unconfirmed_.push_back(transaction);

  // A declined payment skips the write altogether. Either way the new entry, which is the last
  // one, and the ownership are taken back in memory, but the counter is not, so its number is not
  // used again.
  if (declinesPayments || !WriteLedger()) {
    unconfirmed_.pop_back();
    ownsNoAds_ = ownedNoAds;
    layer_.Ask(Notice("Payment failed", "The test purchase\ndid not go through."),
               [this, &product](bool) { purchaseFailed.Emit(product.id, "PaymentDeclined"); });
  } else if (!dropsDeliveries) {
    // When the delivery is dropped, the payment is already in the file and in the unconfirmed
    // list, so the next Initialize delivers it.
    purchased.Emit(transaction);
  }
}

void TestStore::ReadLedger() {
  // Not const on purpose: looking up a missing key then adds a null, which fails the checks below
  // and leaves the defaults in place.
  json ledger = ReadJsonObject(ledgerPath_);
  if (ledger["payments"].is_number_integer()) payments_ = ledger["payments"].get<int>();
  ownsNoAds_ = ledger["ownsNoAds"] == true;
  // A missing list is null and loops zero times.
  for (json& entry : ledger["unconfirmed"]) {
    // The object check must come first, since looking up a key in a string, number or array
    // throws. A damaged entry is dropped and the others are kept.
    if (!entry.is_object() || !entry["id"].is_string() || !entry["product"].is_string()) continue;
    unconfirmed_.push_back({entry["id"].get<std::string>(), entry["product"].get<std::string>()});
  }
}

bool TestStore::WriteLedger() const {
  // Made an array explicitly, so that an empty list is written as [] and not as null.
  json unconfirmed = json::array();
  for (const Transaction& transaction : unconfirmed_) {
    unconfirmed.push_back({{"id", transaction.id}, {"product", transaction.productId}});
  }
  return WriteJson(
      ledgerPath_,
      {{"payments", payments_}, {"ownsNoAds", ownsNoAds_}, {"unconfirmed", unconfirmed}});
}

}  // namespace platform
