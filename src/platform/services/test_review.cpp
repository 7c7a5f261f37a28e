/*
 * Answers review requests after a short wait and shows a sheet in place of a phone's own. A
 * refused ticket comes back as nullopt.
 */
#include "platform/services/test_review.h"

#include "platform/services/latency.h"
#include "platform/services/system_layer.h"

namespace platform {

void TestReview::RequestTicket(std::function<void(std::optional<Ticket>)> done) {
  scope_.Delay(kLatencySeconds, [this, done = std::move(done)] {
    done(refusesTickets ? std::nullopt : std::optional<Ticket>("test"));
  });
}

void TestReview::Launch(const Ticket& /*ticket*/, std::function<void(bool)> done) {
  if (failsToLaunch) {
    scope_.Delay(kLatencySeconds, [done = std::move(done)] { done(false); });
    return;
  }
  const Sheet sheet{.title = "Test Review",
                    .picture = "icon/star",
                    .heading = "Enjoying Quendrix?",
                    .body = "Test review,\nnothing is sent.",
                    .accept = {"ReviewRate", "Rate"},
                    .decline = {"ReviewLater", "Not now"}};
  // Both buttons report true: the result says that the sheet was shown, and the caller does not
  // learn which button was pressed.
  layer_.Ask(sheet, [done = std::move(done)](bool) { done(true); });
}

}  // namespace platform
