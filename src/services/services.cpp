/*
 * Builds the controllers in one initializer list, handing each the device parts, the provider and
 * the earlier controllers that it works with. Tuning comes first because analytics, attribution
 * and ads take it; purchases come after the offers, ads, analytics and attribution that they are
 * given.
 */
#include "services/services.h"

#include "engine/device/device.h"

namespace services {

// Members are initialized in the order of their declaration in the struct, whatever the order
// here, so the two lists should be changed together.
Services::Services(const engine::Device& device, engine::Scheduler& scheduler,
                   engine::Random& random, player::GameResourceData& wallet,
                   const Providers& providers, const Settings& settings)
    : tuning(device.preferences, settings.SessionInterAds),
      analytics(scheduler, providers.analytics, providers.remoteConfig, device.preferences, tuning),
      deepLinks(scheduler, device.events, providers.attribution, device.preferences, analytics),
      attribution(providers.attribution, providers.adNetwork, analytics, device.preferences, tuning,
                  settings.tokens),
      ads(scheduler,
          {providers.adNetwork, device.preferences, wallet, tuning, analytics, attribution},
          settings.adIds),
      offers(device.preferences, wallet, random),
      purchases(scheduler,
                {providers.store, device.preferences, wallet, offers, ads, analytics, attribution}),
      notifications(scheduler, device, random, providers.notifications,
                    settings.offlineDayNoticeMessages),
      rating(scheduler, providers.review, providers.browser, device.preferences,
             settings.storePageUrl),
      browser(providers.browser) {}

}  // namespace services
