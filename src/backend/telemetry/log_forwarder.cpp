#include "backend/telemetry/log_forwarder.h"

#if __has_include(<execinfo.h>)
#include <execinfo.h>
#endif

#include <cstdlib>

#include "backend/client_log.h"
#include "backend/settings/shared_settings.h"

namespace backend {
namespace {

std::string_view NameOf(LogType type) {
  constexpr std::string_view kNames[] = {"Error", "Assert", "Warning", "Log", "Exception"};
  return kNames[static_cast<int>(type)];
}

LogType TypeOf(engine::LogLevel level) {
  switch (level) {
    case engine::LogLevel::Info:
      break;
    case engine::LogLevel::Warning:
      return LogType::Warning;
    case engine::LogLevel::Error:
      return LogType::Error;
    case engine::LogLevel::Exception:
      return LogType::Exception;
  }
  return LogType::Log;
}

/// One frame a line, innermost first; empty where the C library cannot tell.
std::string CurrentStackTrace() {
  std::string trace;
#if __has_include(<execinfo.h>)
  constexpr int kMostFrames = 64;
  void* frames[kMostFrames];
  const int count = backtrace(frames, kMostFrames);
  const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames, count),
                                                           &std::free);
  for (int i = 0; names && i < count; ++i) (trace += names.get()[i]) += '\n';
#endif
  return trace;
}

}  // namespace

void LoggerPace::Sleep(std::chrono::milliseconds span, const std::stop_token& stop) {
  std::mutex mutex;
  std::condition_variable_any woken;
  std::unique_lock lock(mutex);
  woken.wait_for(lock, stop, span, [] { return false; });
}

ZubenoLogger::ZubenoLogger(std::unique_ptr<LogUploader> uploader,
                           const ZubenoSharedSettings& settings, const ClientLog& log,
                           const std::string& firstText, std::unique_ptr<LoggerPace> pace)
    : uploader_(std::move(uploader)),
      settings_(settings),
      log_(log),
      pace_(std::move(pace)),
      queue_{log.Mask(firstText)} {}

void ZubenoLogger::Update() {
  if (settings_.LoggerHost.empty() || !settings_.EnableRealTimeLogging) {
    listening_.reset();
  } else if (!listening_) {
    // The engine's log hands over no stack trace of its own.
    listening_ = engine::ListenToLog([this](engine::LogLevel level, std::string_view line) {
      HandleQentzLog(line, {}, TypeOf(level));
    });
  }
}

void ZubenoLogger::HandleQentzLog(std::string_view message, std::string_view stackTrace,
                                  LogType type) {
  std::optional<std::string> text;
  if (type == LogType::Error || type == LogType::Exception) {
    text = fmt::format("{}: {}\n{}{}", NameOf(type), message, stackTrace, CurrentStackTrace());
  } else if (type != LogType::Assert) {
    text = fmt::format("{}: {}", NameOf(type), message);
  }
  // An assertion is not forwarded, yet it too has the thread pass over what waits.
  if (text) text = log_.Mask(*text);
  {
    const std::scoped_lock lock(mutex_);
    if (text) queue_.push_back(std::move(*text));
    if (std::exchange(isWorking_, true)) return;
  }
  worker_.Post([this](const std::stop_token& stop) { WriteLogThreadWorker(stop); });
}

bool ZubenoLogger::IsWorking() const {
  const std::scoped_lock lock(mutex_);
  return isWorking_;
}

void ZubenoLogger::WriteLogThreadWorker(const std::stop_token& stop) {
  LoggerPace::Time killTime = pace_->Now() + kThreadKillTimeout;
  while (true) {
    std::unique_lock lock(mutex_);
    const std::vector<std::string> batch = std::exchange(queue_, {});
    lock.unlock();

    bool isUploaded = false;
    log_.Guard([&] {
      uploader_->BeginUploadLog();
      for (const std::string& text : batch) uploader_->UploadLog(text);
      uploader_->EndUploadLog();
      isUploaded = true;
    });

    lock.lock();
    // What an uploader throws ends the thread, and the next line starts another. The line that
    // tells of it is queued before the thread counts as ended, so it waits for that next line
    // rather than start a thread that would fail in turn, over and over.
    if (!isUploaded) {
      isWorking_ = false;
      return;
    }
    const LoggerPace::Time now = pace_->Now();
    if (!batch.empty()) killTime = now + kThreadKillTimeout;
    // Decided under the queue's lock, so that a line queued from now on starts another thread.
    if (stop.stop_requested() || (now > killTime && queue_.empty())) {
      isWorking_ = false;
      return;
    }
    lock.unlock();
    pace_->Sleep(kLogCacheInterval, stop);
  }
}

}  // namespace backend
