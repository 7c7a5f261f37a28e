#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/worker_thread.h"
#include "engine/core/log.h"

namespace backend {

class ClientLog;
struct ZubenoSharedSettings;

/// Where forwarded lines go; by itself it drops them. It is called on the forwarder's thread, once
/// each pass, also when the pass found no line.
class LogUploader {
 public:
  virtual ~LogUploader() = default;

  virtual void BeginUploadLog() {}
  virtual void UploadLog(const std::string& /*message*/) {}
  virtual void EndUploadLog() {}
};

/// The kinds of lines that the forwarder tells apart. The engine's log writes no `Assert`.
enum class LogType { Error, Assert, Warning, Log, Exception };

/// The forwarder's clock and its way of waiting, both on its own thread.
class LoggerPace {
 public:
  using Time = std::chrono::steady_clock::time_point;

  virtual ~LoggerPace() = default;

  virtual Time Now() { return std::chrono::steady_clock::now(); }
  /// Returns early once `stop` is signalled.
  virtual void Sleep(std::chrono::milliseconds span, const std::stop_token& stop);
};

/// Collects the engine's log lines, masked, and hands them to an uploader from a thread of its own,
/// in one batch every ten seconds. The thread ends a minute after the last line that it took, or
/// when the uploader throws, and the next line starts another. It listens while `LoggerHost` and
/// `EnableRealTimeLogging` are both set.
class ZubenoLogger {
 public:
  static constexpr std::chrono::milliseconds kLogCacheInterval{10'000};
  static constexpr std::chrono::seconds kThreadKillTimeout{60};

  /// `firstText` goes out ahead of the first line.
  ZubenoLogger(std::unique_ptr<LogUploader> uploader, const ZubenoSharedSettings& settings,
               const ClientLog& log, const std::string& firstText,
               std::unique_ptr<LoggerPace> pace = std::make_unique<LoggerPace>());

  /// Each frame, on the main thread: follows the settings, which no other thread may read.
  void Update();

  /// Queues one line, and starts the thread if none runs. An error or an exception also gets
  /// `stackTrace` and the stack of the caller; an assertion is not queued, but starts the thread
  /// all the same. Safe from any thread.
  void HandleQentzLog(std::string_view message, std::string_view stackTrace, LogType type);
  /// Whether a thread is at work on the lines. Safe from any thread.
  bool IsWorking() const;

 private:
  void WriteLogThreadWorker(const std::stop_token& stop);

  const std::unique_ptr<LogUploader> uploader_;
  const ZubenoSharedSettings& settings_;
  const ClientLog& log_;
  const std::unique_ptr<LoggerPace> pace_;

  mutable std::mutex mutex_;
  std::vector<std::string> queue_;
  bool isWorking_ = false;

  // They end in the opposite order: first the listening, then the thread, then what both use.
  WorkerThread worker_{std::chrono::milliseconds(0)};
  std::optional<engine::Connection> listening_;
};

}  // namespace backend
