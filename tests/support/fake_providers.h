/*
 * Stands in for the outside services, so that a test can drive the game without a network, a shop
 * or a player. Calls from the game land in public fields that the test reads, and flags set
 * beforehand choose between success and failure. What a player would do, such as paying or closing
 * an ad, is a separate method that the test calls and that emits the matching signal.
 * FakeProviders owns one of each and hands them over together.
 */
#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/providers/ad_network.h"
#include "services/providers/analytics.h"
#include "services/providers/attribution.h"
#include "services/providers/notifications.h"
#include "services/providers/providers.h"
#include "services/providers/remote_config.h"
#include "services/providers/review.h"
#include "services/providers/store.h"

// Providers that answer at once, record what they are asked, and leave the player's part to a test.
namespace support {

struct FakeStore : services::Store {
  /// Of every product, in euros.
  static constexpr double kPrice = 4.99;

  // Listings are filled in even when the store is offline; what is withheld then is the signal. A
  // second call would append the catalogue again.
  void Initialize(std::span<const services::Product> catalogue) override {
    for (const services::Product& product : catalogue) {
      listings.push_back({std::string(product.id), true, "4.99 EUR", kPrice, "EUR"});
    }
    if (isOnline) initialized.Emit(listings);
  }
  // Asking does not complete a purchase: nothing is emitted until the test calls Pay.
  void InitiatePurchase(std::string_view productId) override { asked.emplace_back(productId); }
  void ConfirmPurchase(const services::Transaction& transaction) override {
    confirmed.push_back(transaction.id);
  }
  std::string PlatformName() const override { return "Fake"; }
  bool CanRestore() const override { return canRestore; }
  // The purchase goes out before the end of the restore is announced, so a listener to the second
  // signal finds the product already delivered.
  void RestoreTransactions() override {
    purchased.Emit({"restored", std::string(services::ProductNoAds), true});
    restoreFinished.Emit(true);
  }

  // Ids count up as payment-1, payment-2 and so on, so repeated purchases of one product stay
  // distinct. It does not look at `asked`, so a test can also deliver a payment that nobody
  // requested.
  void Pay(std::string_view productId) {
    purchased.Emit({"payment-" + std::to_string(++payments), std::string(productId)});
  }

  bool isOnline = true;
  bool canRestore = true;
  int payments = 0;
  std::vector<services::Listing> listings;
  std::vector<std::string> asked;
  std::vector<std::string> confirmed;
};

// An ad moves from `ready` to `showing` in Show, and leaves the screen through Finish, Skip or
// FailToDisplay.
struct FakeAdNetwork : services::AdNetwork {
  using Format = services::AdFormat;

  std::string Name() const override { return "FakeAds"; }
  void Initialize(std::string_view) override { initialized.Emit(); }
  void Load(Format format, std::string_view) override {
    // Failed loads count as well, so a test can see retries. The format becomes ready before the
    // signal, so a listener that asks IsReady at once gets true.
    ++loads[format];
    if (hasAds) ready.insert(format);
    (hasAds ? loaded : loadFailed).Emit(format);
  }
  bool IsReady(Format format, std::string_view) const override { return ready.contains(format); }
  void Show(Format format, std::string_view) override {
    // A shown ad is used up, and the format needs another Load before it is ready again.
    ready.erase(format);
    showing = format;
  }

  /// The player watches the ad on screen to its end, or closes it early.
  void Finish() {
    // The reward comes before the ad is hidden, and `showing` is still set while its listeners
    // run.
    if (showing == Format::Rewarded) rewardReceived.Emit();
    Skip();
  }
  // `showing` is cleared before the signal goes out, so a listener may show the next ad straight
  // away. With no ad on screen, value() throws.
  void Skip() { hidden.Emit(std::exchange(showing, {}).value()); }
  void FailToDisplay() { displayFailed.Emit(std::exchange(showing, {}).value()); }

  bool hasAds = true;
  std::set<Format> ready;
  std::map<Format, int> loads;
  std::optional<Format> showing;
};

struct FakeAnalytics : services::Analytics {
  void CheckDependencies(std::function<void(std::optional<std::string>)> done) override {
    // The callback is called before it is moved into `answer`, as it would be empty afterwards.
    // With answersAtOnce false, the test calls `answer` when it wants the reply to arrive.
    if (answersAtOnce) done(std::nullopt);
    answer = std::move(done);
  }
  void LogEvent(std::string_view name, std::span<const services::Parameter> parameters) override {
    // Throws before anything is recorded, so a failed event leaves no trace in `events`.
    if (throws) throw std::runtime_error("analytics is broken");
    events.emplace_back(name);
    // Copied, because a span does not keep its elements alive. Just the latest event's parameters
    // are kept.
    lastParameters.assign(parameters.begin(), parameters.end());
  }
  void SetUserProperty(std::string_view name, std::string_view value) override {
    properties.push_back(std::string(name) + '=' + std::string(value));
  }

  bool answersAtOnce = true;
  bool throws = false;
  std::function<void(std::optional<std::string>)> answer;
  std::vector<std::string> events;
  std::vector<services::Parameter> lastParameters;
  std::vector<std::string> properties;
};

struct FakeRemoteConfig : services::RemoteConfig {
  // The defaults are ignored: GetValue reads `values` directly, so edits to it show at once,
  // without a fetch or an activation.
  void SetDefaults(const Values&, engine::Action done) override { done(); }
  void Fetch(std::chrono::seconds, std::function<void(services::FetchResult)> done) override {
    ++fetches;
    done({status});
  }
  void Activate(engine::Action done) override { done(); }
  std::string GetValue(std::string_view key) const override {
    const auto found = values.find(key);
    return found == values.end() ? "" : found->second;
  }

  Values values{
      {"time_watchads", "30"},       {"rewarded_win", "1"},      {"level_show_inter", "5"},
      {"num_rewarded_fail", "3"},    {"num_rewarded_item", "3"}, {"num_rewarded_life", "3"},
      {"purchase_to_rewarded", "0"}, {"google_fee", "15"},       {"apple_fee", "15"}};
  services::FetchStatus status = services::FetchStatus::Success;
  int fetches = 0;
};

struct FakeAttribution : services::Attribution {
  void Start(std::string_view) override {}
  void TrackEvent(std::string_view token,
                  const std::optional<services::Revenue>& revenue) override {
    if (throws) throw std::runtime_error("attribution is broken");
    tokens.emplace_back(token);
    // Events without revenue add a token but no entry here, so the two lists do not line up by
    // index.
    if (revenue) revenues.push_back(*revenue);
  }
  void TrackAdRevenue(const services::AdRevenue& record) override { adRevenues.push_back(record); }

  bool throws = false;
  std::vector<std::string> tokens;
  std::vector<services::Revenue> revenues;
  std::vector<services::AdRevenue> adRevenues;
};

struct FakeNotifications : services::Notifications {
  void RegisterChannel(const services::NotificationChannel& added) override { channel = added; }
  void Send(const services::Notification& notification, std::string_view channelId) override {
    // A notification for a channel other than the registered one is dropped. Permission plays no
    // part here.
    if (channelId == channel.id) pending.push_back(notification);
  }
  void CancelAll() override { pending.clear(); }
  bool HasPermission(std::string_view) const override { return isPermitted; }
  // The request is counted but not granted; the test sets isPermitted itself.
  void RequestPermission(std::string_view) override { ++permissionRequests; }

  services::NotificationChannel channel;
  std::vector<services::Notification> pending;
  bool isPermitted = false;
  int permissionRequests = 0;
};

struct FakeReview : services::Review {
  void RequestTicket(std::function<void(std::optional<Ticket>)> done) override {
    // With failingRequests at 2, the first two requests get no ticket and the third does. The
    // counter then goes below zero, and requests keep succeeding.
    done(failingRequests-- > 0 ? std::nullopt : std::optional<Ticket>("ticket"));
  }
  void Launch(const Ticket&, std::function<void(bool)> done) override {
    // Counted even when canLaunch is false, so attempts can be told from successes.
    ++launches;
    done(canLaunch);
  }

  int failingRequests = 0;
  bool canLaunch = true;
  int launches = 0;
};

/// Notes each page: an address as it is, a packaged page as "packaged PATH", the store's as
/// "store page".
struct FakeBrowser : services::Browser {
  bool OpenUrl(std::string_view url) override {
    opened.emplace_back(url);
    return true;
  }
  bool OpenPackagedPage(std::string_view page) override {
    opened.push_back("packaged " + std::string(page));
    return true;
  }
  bool OpenStorePage() override {
    opened.emplace_back("store page");
    return true;
  }

  std::vector<std::string> opened;
};

struct FakeProviders {
  // The result leads back to these members, so this object has to outlive whatever uses it.
  services::Providers All() {
    return {store, adNetwork, analytics, remoteConfig, attribution, notifications, review, browser};
  }

  FakeStore store;
  FakeAdNetwork adNetwork;
  FakeAnalytics analytics;
  FakeRemoteConfig remoteConfig;
  FakeAttribution attribution;
  FakeNotifications notifications;
  FakeReview review;
  FakeBrowser browser;
};

}  // namespace support
