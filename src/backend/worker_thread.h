#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace backend {

/// Runs jobs in order on one thread, which starts with a job and ends after a while without any.
/// Destruction signals the running job's token, drops the waiting jobs and joins the thread.
class WorkerThread {
 public:
  /// A job must not throw.
  using Job = std::function<void(std::stop_token)>;

  explicit WorkerThread(std::chrono::milliseconds idleTimeout = std::chrono::seconds(60))
      : idleTimeout_(idleTimeout) {}

  /// Safe from any thread.
  void Post(Job job);
  bool IsRunning() const;

 private:
  void Run(const std::stop_token& stop);

  const std::chrono::milliseconds idleTimeout_;
  mutable std::mutex mutex_;
  std::condition_variable_any jobAdded_;
  std::deque<Job> jobs_;
  bool isRunning_ = false;
  // Last, so that it is joined before anything that it uses ends.
  std::jthread thread_;
};

}  // namespace backend
