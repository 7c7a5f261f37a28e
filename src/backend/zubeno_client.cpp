/*
 * Wires the parts of the backend client together and drives them from the main thread. Device
 * events reach the telemetry through the three connections, Update moves the timers, the calls and
 * the log forwarder on once a frame, and a pause or quit keeps pumping the calls for a short
 * while.
 */
#include "backend/zubeno_client.h"

namespace backend {

ZubenoClient::ZubenoClient(const ClientDevice& device, engine::SystemInfo system,
                           ZubenoSharedSettings settings)
    : system_(std::move(system)),
      deviceId_(DeviceUniqueIdentifier(device.preferences)),
      gatherer_(system_, deviceId_),
      settings_(std::move(settings), system_.engineVersion, system_.platform),
      http_(device.http, settings_, log_),
      api_(http_),
      deviceUtil_(http_, device.clock, system_, gatherer_, log_),
      onFocus_(device.appEvents.focusChanged.Connect(
          [this](bool isFocused) { deviceUtil_.OnApplicationFocus(isFocused); })),
      onPause_(device.appEvents.pauseChanged.Connect([this](bool isPaused) {
        if (isPaused) LetCallsLeave();
      })),
      onQuit_(device.appEvents.quitting.Connect([this] {
        // Comes first, so that the last screen time batch is among the calls that LetCallsLeave
        // waits for.
        deviceUtil_.OnApplicationQuit();
        LetCallsLeave();
      })) {
  log_.AddSecret(deviceId_);
}

void ZubenoClient::Update(float unscaledDeltaTime) {
  deviceUtil_.Update(unscaledDeltaTime);
  http_.Update();
  if (logger_) logger_->Update();
}

void ZubenoClient::InitializeLogger(std::unique_ptr<LogUploader> uploader) {
  if (logger_) throw std::logic_error("Once initialized, the logger cannot be reset.");
  if (!uploader) uploader = std::make_unique<LogUploader>();
  logger_ = std::make_unique<ZubenoLogger>(std::move(uploader), *settings_.staticSettings, log_,
                                           gatherer_.GenerateReport());
}

// No frame follows a pause or the end, so the last batch gets a moment of its own to leave the
// device.
void ZubenoClient::LetCallsLeave() {
  using namespace std::chrono_literals;
  // Blocks the main thread for about half a second at most, and not at all when nothing is
  // pending.
  const auto deadline = std::chrono::steady_clock::now() + 500ms;
  while (http_.GetPendingMessages() > 0 && std::chrono::steady_clock::now() < deadline) {
    http_.Update();
    std::this_thread::sleep_for(1ms);
  }
}

}  // namespace backend
