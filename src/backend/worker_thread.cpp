#include "backend/worker_thread.h"

namespace backend {

void WorkerThread::Post(Job job) {
  const std::scoped_lock lock(mutex_);
  if (!isRunning_) {
    // The assignment joins an earlier thread, which has left the lock for good.
    thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    isRunning_ = true;
  }
  jobs_.push_back(std::move(job));
  jobAdded_.notify_one();
}

bool WorkerThread::IsRunning() const {
  const std::scoped_lock lock(mutex_);
  return isRunning_;
}

void WorkerThread::Run(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (jobAdded_.wait_for(lock, stop, idleTimeout_, [this] { return !jobs_.empty(); }) &&
         !stop.stop_requested()) {
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    job(stop);
    job = nullptr;
    lock.lock();
  }
  // Under the same lock as the last look at the queue: a job posted now starts a new thread.
  isRunning_ = false;
}

}  // namespace backend
