#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/worker_thread.h"
#include "engine/core/log.h"

namespace backend {

class ClientLog;
struct ZubenoSharedSettings;

/// Where forwarded lines go; by itself it drops them. It is called on the forwarder's thread.
class LogUploader {
 public:
  virtual ~LogUploader() = default;

  virtual void BeginUploadLog() {}
  virtual void UploadLog(const std::string& /*message*/) {}
  virtual void EndUploadLog() {}
};

/// Collects the engine's log lines, masked, and hands them to an uploader in batches, at most every
/// ten seconds. It listens while `LoggerHost` and `EnableRealTimeLogging` are both set.
class ZubenoLogger {
 public:
  /// `firstText` goes out ahead of the first line.
  ZubenoLogger(std::unique_ptr<LogUploader> uploader, const ZubenoSharedSettings& settings,
               const ClientLog& log, const std::string& firstText);

  /// Each frame, on the main thread: follows the settings, which no other thread may read.
  void Update();

 private:
  void HandleQentzLog(engine::LogLevel level, std::string_view message);
  void UploadBatch(const std::stop_token& stop);

  const std::unique_ptr<LogUploader> uploader_;
  const ZubenoSharedSettings& settings_;
  const ClientLog& log_;

  std::mutex mutex_;
  std::condition_variable_any pause_;
  std::vector<std::string> queue_;
  bool isBatchPosted_ = false;

  // They end in the opposite order: first the listening, then the thread, then what both use.
  WorkerThread worker_;
  std::optional<engine::Connection> listening_;
};

}  // namespace backend
