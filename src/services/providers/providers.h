#pragma once

namespace services {

class AdNetwork;
class Analytics;
class Attribution;
class Browser;
class Notifications;
class RemoteConfig;
class Review;
class Store;

/// The outside services that a platform supplies. All of them outlive the game.
struct Providers {
  Store& store;
  AdNetwork& adNetwork;
  Analytics& analytics;
  RemoteConfig& remoteConfig;
  Attribution& attribution;
  Notifications& notifications;
  Review& review;
  Browser& browser;
};

}  // namespace services
