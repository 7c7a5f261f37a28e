/*
 * Keeps a queue of session events and hands them to the events API, oldest first. The start of a
 * session and each focus change go through Record, which only queues; Send takes up to one batch,
 * and only while both the client and its entity are logged in. Events may therefore pile up before
 * a login, and they receive the entity key at sending, not at recording.
 */
#include "backend/telemetry/screen_time_tracker.h"

#include "backend/http/zubeno_http.h"

namespace backend {

ScreenTimeTracker::ScreenTimeTracker(ZubenoHttp& http, const engine::WallClock& clock,
                                     const engine::SystemInfo& system, const ClientLog& log)
    : clock_(clock),
      system_(system),
      log_(log),
      eventApi_(http, http.Settings().staticPlayer),
      focusOnDateTime_(clock.UtcNow()),
      focusOffDateTime_(focusOnDateTime_) {}

void ScreenTimeTracker::ClientSessionStart(const std::string& entityId,
                                           const std::string& entityType,
                                           const std::string& zubenoUserId) {
  entityKey_.Id = entityId;
  entityKey_.Type = entityType;
  Record("client_session_start", clock_.UtcNow(),
         {{"UserID", zubenoUserId},
          {"DeviceType", system_.deviceType},
          {"DeviceModel", system_.deviceModel},
          {"OS", system_.operatingSystem},
          {"ClientSessionID", ToJsonValue(gameSessionId_)}});
}

void ScreenTimeTracker::OnApplicationFocus(bool isFocused) {
  const DateTime now = clock_.UtcNow();
  // The time since the opposite change: focus gained at 10:00:00 and lost at 10:00:30 gives 30
  // seconds. A clock that was set back would give a negative span, which becomes zero, and a first
  // gain has no earlier loss to count from.
  TimeSpan duration = now - (isFocused ? focusOffDateTime_ : focusOnDateTime_);
  if (duration < TimeSpan::zero() || (isFocused && initialFocus_)) duration = {};
  (isFocused ? focusOnDateTime_ : focusOffDateTime_) = now;
  // A loss carries the id of the period that it ends.
  if (isFocused || initialFocus_) focusId_ = Guid::New();
  initialFocus_ = false;

  Record("client_focus_change", now,
         {{"FocusID", ToJsonValue(focusId_)},
          {"FocusState", isFocused},
          {"FocusStateDuration", ToJsonValue(duration)},
          {"EventTimestamp", ToJsonValue(now)},
          {"ClientSessionID", ToJsonValue(gameSessionId_)}});
  if (!isFocused) Send();
}

void ScreenTimeTracker::Send() {
  if (isSending_ || events_.empty()) return;
  if (!eventApi_.IsClientLoggedIn() || !eventApi_.IsEntityLoggedIn()) return;

  // With 23 events queued, three calls take 10, 10 and 3.
  const auto count = static_cast<std::ptrdiff_t>(std::min(events_.size(), kMaxBatchSizeInEvents));
  WriteEventsRequest request;
  request.Events.emplace(events_.begin(), events_.begin() + count);
  // Only now: an event from before the login did not know its entity.
  for (EventContents& event : *request.Events) event.Entity = entityKey_;
  const auto warn = [&log = log_](const ZubenoError& error) {
    log.Warning("Failed to send session data. Error: " + error.GenerateErrorReport());
  };

  // The flag turns away a nested Send, which would copy the same events again. The erase comes
  // after the call, so if WriteEvents throws, the batch stays queued for another try.
  isSending_ = true;
  log_.Guard([&] {
    eventApi_.WriteEvents(std::move(request), {.errorCallback = warn});
    events_.erase(events_.begin(), events_.begin() + count);
  });
  isSending_ = false;
}

void ScreenTimeTracker::Record(const char* name, DateTime now, JsonObject payload) {
  if (events_.size() == kMaxQueuedEvents) events_.pop_front();
  EventContents& event = events_.emplace_back();
  event.EventNamespace = "com.zubeno.events.sessions";
  event.Name = name;
  event.OriginalTimestamp = now;
  event.Payload = std::move(payload);
}

}  // namespace backend
