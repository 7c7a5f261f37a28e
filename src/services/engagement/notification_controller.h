#pragma once

#include <chrono>
#include <vector>

#include "engine/flow/scope.h"
#include "services/settings.h"

namespace engine {
class Preferences;
class Random;
class WallClock;
struct Device;
}  // namespace engine

namespace services {

class Notifications;

/// Leaves reminders behind whenever the player leaves, and takes them back at the next start.
class NotificationController {
 public:
  NotificationController(engine::Scheduler& scheduler, const engine::Device& device,
                         engine::Random& random, Notifications& notifications,
                         std::vector<OfflineDayNoticeMessage> messageData);

  /// Asks for the permission, unless it is granted. For the win of level 6.
  void RequestAuthNoti();
  /// Replaces whatever is scheduled by one reminder for each configured day.
  void RegisterNotification();

 private:
  void BehaviourStart();
  void OfflineDayNoticeSetup();
  void ScheduleNotification(const NoticeMessage& notice, std::chrono::days delay);

  const engine::Preferences& preferences_;
  const engine::WallClock& clock_;
  engine::Random& random_;
  Notifications& notifications_;
  std::vector<OfflineDayNoticeMessage> messageData_;
  engine::Scope scope_;
};

}  // namespace services
