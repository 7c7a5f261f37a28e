#pragma once

#include <deque>
#include <string>

#include "backend/api/events_api.h"
#include "engine/core/wall_clock.h"
#include "engine/device/system_info.h"

namespace backend {

class ClientLog;

/// Records the session's start and each change of focus, and sends them in batches.
class ScreenTimeTracker {
 public:
  static constexpr std::size_t kMaxBatchSizeInEvents = 10;
  /// Beyond this the oldest event makes room, so a player who never logs in costs little memory.
  static constexpr std::size_t kMaxQueuedEvents = 200;

  ScreenTimeTracker(ZubenoHttp& http, const engine::WallClock& clock,
                    const engine::SystemInfo& system, const ClientLog& log);

  void ClientSessionStart(const std::string& entityId, const std::string& entityType,
                          const std::string& zubenoUserId);
  /// A loss of focus sends at once: the application may not run again.
  void OnApplicationFocus(bool isFocused);
  /// Sends the oldest events. They stay queued until they can be handed over; a batch that then
  /// fails is lost.
  void Send();

 private:
  void Record(const char* name, DateTime now, JsonObject payload);

  const engine::WallClock& clock_;
  const engine::SystemInfo& system_;
  const ClientLog& log_;
  ZubenoEventsInstanceAPI eventApi_;

  const Guid gameSessionId_ = Guid::New();
  Guid focusId_;
  bool initialFocus_ = true;
  bool isSending_ = false;
  DateTime focusOnDateTime_;
  DateTime focusOffDateTime_;
  EntityKey entityKey_;
  std::deque<EventContents> events_;
};

}  // namespace backend
