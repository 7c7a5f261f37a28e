/*
 * Declares the notification service as an interface, with the plain records that describe a
 * channel and a single notice.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/wall_clock.h"

namespace services {

// The numbers are those of Android's own importance levels, which is why 1 is skipped.
enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
enum class LockScreenVisibility { Secret = -1, Private = 0, Public = 1 };

// Filled by position where the channel is registered, so the order of the first four fields must
// be kept. Fields left out take the defaults here.
struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Default;
  bool canBypassDnd = false;
  bool canShowBadge = false;
  bool enableLights = false;
  bool enableVibration = false;
  LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;
};

struct Notification {
  std::string title;
  std::string text;
  // A point in time on the device's local clock, not a delay.
  engine::LocalTime fireTime;
  std::string largeIcon;
};

/// The platform's local notifications, and the permission that they need.
class Notifications {
 public:
  virtual ~Notifications() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Send(const Notification& notification, std::string_view channelId) = 0;
  /// Both the scheduled ones and those on show.
  virtual void CancelAll() = 0;

  virtual bool HasPermission(std::string_view permission) const = 0;
  virtual void RequestPermission(std::string_view permission) = 0;
};

}  // namespace services
