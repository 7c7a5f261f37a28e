#pragma once

#include <string>
#include <utility>
#include <vector>

#include "services/providers/notifications.h"

namespace platform {

class SystemLayer;

/// Keeps the pending reminders, and the player's answer to the permission request, in a file.
/// Nothing is ever shown on the desktop.
class FileNotifications final : public services::Notifications {
 public:
  FileNotifications(SystemLayer& layer, std::string path);

  void RegisterChannel(const services::NotificationChannel& channel) override;
  void Send(const services::Notification& notification, std::string_view channelId) override;
  void CancelAll() override;
  bool HasPermission(std::string_view /*permission*/) const override { return isPermitted_; }
  void RequestPermission(std::string_view permission) override;

 private:
  void Write() const;

  SystemLayer& layer_;
  std::string path_;
  bool isPermitted_;
  std::string channelId_;
  std::vector<services::Notification> pending_;
};

}  // namespace platform
