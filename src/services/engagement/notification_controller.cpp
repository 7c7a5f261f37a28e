/*
 * Schedules reminders when the player leaves and clears them when the controller is built. Pause,
 * loss of focus and quitting all lead to the same step, which cancels everything and then sends
 * one notice for each configured day that has messages. The player's setting is consulted at the
 * moment of sending.
 */
#include "services/engagement/notification_controller.h"

#include "engine/core/random.h"
#include "engine/device/device.h"
#include "player/stored_values.h"
#include "services/providers/notifications.h"

namespace services {
namespace {

constexpr const char* kChannelId = "notification_channel";
constexpr std::string_view kPermission = "android.permission.POST_NOTIFICATIONS";
constexpr std::string_view kNotifyOnKey = "NotifyOn";

}  // namespace

NotificationController::NotificationController(engine::Scheduler& scheduler,
                                               const engine::Device& device, engine::Random& random,
                                               Notifications& notifications,
                                               std::vector<OfflineDayNoticeMessage> messageData)
    : preferences_(device.preferences),
      clock_(device.clock),
      random_(random),
      notifications_(notifications),
      messageData_(std::move(messageData)),
      scope_(scheduler) {
  // One departure may raise several of these events. That is harmless because each registration
  // starts by cancelling, so the reminders are replaced and do not pile up.
  scope_.Listen(device.events.pauseChanged, [this](bool isPaused) {
    if (isPaused) RegisterNotification();
  });
  scope_.Listen(device.events.focusChanged, [this](bool hasFocus) {
    if (!hasFocus) RegisterNotification();
  });
  scope_.Listen(device.events.quitting, [this] { RegisterNotification(); });
  BehaviourStart();
}

void NotificationController::RequestAuthNoti() {
  if (!notifications_.HasPermission(kPermission)) notifications_.RequestPermission(kPermission);
}

void NotificationController::RegisterNotification() {
  // Runs even when notices are switched off, so the next departure after switching them off clears
  // what was scheduled and adds nothing.
  notifications_.CancelAll();
  OfflineDayNoticeSetup();
}

void NotificationController::OfflineDayNoticeSetup() {
  for (const OfflineDayNoticeMessage& entry : messageData_) {
    if (entry.messageVariants.empty()) continue;
    // The variant is picked anew at each registration, so the text for a day can differ from one
    // departure to the next.
    ScheduleNotification(random_.Pick(entry.messageVariants), std::chrono::days(entry.day));
  }
}

void NotificationController::BehaviourStart() {
  notifications_.CancelAll();
  // Registered before anything is sent, under the id that each notice is sent with: Android 8 and
  // later drop a notification whose channel does not exist.
  notifications_.RegisterChannel(
      {kChannelId, "Notification Channel", "Generic Notification Channel", Importance::High});
}

void NotificationController::ScheduleNotification(const NoticeMessage& notice,
                                                  std::chrono::days delay) {
  // Counts as on until the player has stored a choice.
  if (!player::GetBool(preferences_, kNotifyOnKey, true)) return;
  // The time is counted from the departure: an entry for day 2 fires 48 hours after it.
  notifications_.Send({notice.title, notice.message, clock_.LocalNow() + delay, "icon_0"},
                      kChannelId);
}

}  // namespace services
