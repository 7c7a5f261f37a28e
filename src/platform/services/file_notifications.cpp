/*
 * Keeps reminders in memory and rewrites the whole file after each change to them or to the
 * permission. Only the permission is read back at the start; the list of reminders begins empty.
 */
#include "platform/services/file_notifications.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/services/json_files.h"
#include "platform/services/system_layer.h"

namespace platform {

FileNotifications::FileNotifications(SystemLayer& layer, std::string path)
    : layer_(layer),
      path_(std::move(path)),
      isPermitted_(ReadJsonObject(path_)["permitted"] == true) {}

void FileNotifications::RegisterChannel(const services::NotificationChannel& channel) {
  // One channel is held at a time, so registering another makes Send drop what is meant for the
  // earlier one.
  channelId_ = channel.id;
}

// As on a phone, one sent on a channel that was never registered is lost.
void FileNotifications::Send(const services::Notification& notification,
                             std::string_view channelId) {
  if (channelId != channelId_) return;
  pending_.push_back(notification);
  Write();
}

void FileNotifications::CancelAll() {
  pending_.clear();
  Write();
}

void FileNotifications::RequestPermission(std::string_view /*permission*/) {
  const Sheet sheet{.title = "Reminders",
                    .picture = "icon/clock",
                    .heading = "Allow notifications?",
                    .body = "Test request: reminders are only\nwritten to a file here.",
                    .accept = {"PermissionAllow", "Allow"},
                    .decline = {"PermissionDeny", "No"}};
  // The earlier answer holds until the callback runs. It captures this object, which must still
  // exist then.
  layer_.Ask(sheet, [this](bool isAccepted) {
    isPermitted_ = isAccepted;
    Write();
  });
}

void FileNotifications::Write() const {
  nlohmann::json pending = nlohmann::json::array();
  for (const services::Notification& notification : pending_) {
    pending.push_back({{"channel", channelId_},
                       {"title", notification.title},
                       {"text", notification.text},
                       {"fireTime", TimeText(notification.fireTime.time_since_epoch())},
                       {"largeIcon", notification.largeIcon}});
  }
  // A failed write is only logged. Memory keeps the state, and the next change writes all of it
  // again.
  if (!WriteJson(path_, {{"permitted", isPermitted_}, {"pending", pending}})) {
    engine::LogWarning("Cannot write {}", path_);
  }
}

}  // namespace platform
