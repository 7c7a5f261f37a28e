#include "backend/telemetry/log_forwarder.h"

#include "backend/client_log.h"
#include "backend/settings/shared_settings.h"

namespace backend {
namespace {

constexpr std::chrono::seconds kLogCacheInterval(10);

std::string_view NameOf(engine::LogLevel level) {
  constexpr std::string_view kNames[] = {"Log", "Warning", "Error", "Exception"};
  return kNames[static_cast<int>(level)];
}

}  // namespace

ZubenoLogger::ZubenoLogger(std::unique_ptr<LogUploader> uploader,
                           const ZubenoSharedSettings& settings, const ClientLog& log,
                           const std::string& firstText)
    : uploader_(std::move(uploader)), settings_(settings), log_(log), queue_{log.Mask(firstText)} {}

void ZubenoLogger::Update() {
  if (settings_.LoggerHost.empty() || !settings_.EnableRealTimeLogging) {
    listening_.reset();
  } else if (!listening_) {
    listening_ = engine::ListenToLog(
        [this](engine::LogLevel level, std::string_view line) { HandleQentzLog(level, line); });
  }
}

void ZubenoLogger::HandleQentzLog(engine::LogLevel level, std::string_view message) {
  std::string text = fmt::format("{}: {}", NameOf(level), log_.Mask(message));
  {
    const std::scoped_lock lock(mutex_);
    queue_.push_back(std::move(text));
    if (std::exchange(isBatchPosted_, true)) return;
  }
  worker_.Post([this](const std::stop_token& stop) { UploadBatch(stop); });
}

void ZubenoLogger::UploadBatch(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  const std::vector<std::string> batch = std::exchange(queue_, {});
  isBatchPosted_ = false;
  lock.unlock();

  log_.Guard([&] {
    uploader_->BeginUploadLog();
    for (const std::string& text : batch) uploader_->UploadLog(text);
    uploader_->EndUploadLog();
  });

  lock.lock();
  pause_.wait_for(lock, stop, kLogCacheInterval, [] { return false; });
}

}  // namespace backend
