/*
 * Holds the controllers as direct members, so that they are built and destroyed together and can
 * refer to one another.
 */
#pragma once

#include "services/ads/ads_controller.h"
#include "services/analytics/analytics_controller.h"
#include "services/analytics/attribution_tracking.h"
#include "services/analytics/tuning.h"
#include "services/engagement/app_rating.h"
#include "services/engagement/deep_link_handler.h"
#include "services/engagement/notification_controller.h"
#include "services/providers/providers.h"
#include "services/settings.h"
#include "services/store/offers.h"
#include "services/store/purchase_controller.h"

namespace services {

/// Every controller, wired to the others and to its provider. They start with the next frame.
struct Services {
  // Controllers keep references to the preferences, the random source and the providers, so these
  // must outlive this object.
  Services(const engine::Device& device, engine::Scheduler& scheduler, engine::Random& random,
           player::GameResourceData& wallet, const Providers& providers, const Settings& settings);

  // Declared first, and so destroyed last, because controllers below hold a reference to it.
  Tuning tuning;
  AnalyticsController analytics;
  DeepLinkHandler deepLinks;
  AttributionTracking attribution;
  AdsController ads;
  Offers offers;
  PurchaseController purchases;
  NotificationController notifications;
  AppRating rating;
  // Not owned: the platform's browser, passed on for direct use.
  Browser& browser;
};

}  // namespace services
