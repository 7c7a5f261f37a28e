/*
 * Requests a review ticket ahead of time and spends it when a rating is asked for. If no ticket is
 * held by then, a forced request fetches one and launches on its answer; a failure of either step
 * opens the store page instead.
 */
#include "services/engagement/app_rating.h"

#include "engine/device/preferences.h"

namespace services {

AppRating::AppRating(engine::Scheduler& scheduler, Review& review, Browser& browser,
                     engine::Preferences& preferences, std::string storePageUrl)
    : review_(review),
      browser_(browser),
      preferences_(preferences),
      storePageUrl_(std::move(storePageUrl)),
      mailbox_(scheduler),
      scope_(scheduler) {
  scope_.Delay(0, [this] { InitReview(false); });
}

void AppRating::RateAndReview() {
  if (preferences_.GetInt(kShowRatingKey) != 0) return;
  // Set before the outcome is known, so a failed review is not tried again by a later call.
  preferences_.SetInt(kShowRatingKey, 1);
  if (ticket_) {
    LaunchReview();
  } else {
    InitReview(true);
  }
}

bool AppRating::DirectlyOpen() {
  return storePageUrl_.empty() ? browser_.OpenStorePage() : browser_.OpenUrl(storePageUrl_);
}

// Only a forced request goes on to the prompt, so a late answer to the first one does no harm.
void AppRating::InitReview(bool force) {
  using Answer = std::optional<Review::Ticket>;
  review_.RequestTicket(mailbox_.OnMainThread<Answer>([this, force](const Answer& ticket) {
    ticket_ = ticket;
    if (!force) return;
    if (ticket_) {
      LaunchReview();
    } else {
      DirectlyOpen();
    }
  }));
}

void AppRating::LaunchReview() {
  // Needs a ticket in hand, as both callers check. The exchange empties the member because a
  // ticket is good for one launch.
  review_.Launch(*std::exchange(ticket_, {}), mailbox_.OnMainThread<bool>([this](bool isLaunched) {
    if (!isLaunched) DirectlyOpen();
  }));
}

}  // namespace services
