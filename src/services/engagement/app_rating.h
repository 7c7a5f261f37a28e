#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/mailbox.h"
#include "services/providers/review.h"

namespace engine {
class Preferences;
}

namespace services {

/// Not 0 once the player has been asked for a rating, in any way.
inline constexpr std::string_view kShowRatingKey = "ShowRating";

/// Asks for a rating through the store's review flow, or on its web page when that fails.
class AppRating {
 public:
  /// Asks for a review ticket in the next frame, so that the prompt need not wait for one.
  AppRating(engine::Scheduler& scheduler, Review& review, Browser& browser,
            engine::Preferences& preferences, std::string storePageUrl);

  /// Does something only once an installation. For the win of level 7.
  void RateAndReview();
  /// Opens the store's page: the configured address, else the platform's own page of this
  /// application. False when it cannot be opened.
  bool DirectlyOpen();

 private:
  void InitReview(bool force);
  void LaunchReview();

  Review& review_;
  Browser& browser_;
  engine::Preferences& preferences_;
  std::string storePageUrl_;
  std::optional<Review::Ticket> ticket_;
  Mailbox mailbox_;
  engine::Scope scope_;
};

}  // namespace services
