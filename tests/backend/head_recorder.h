#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace backend {

/// A server on 127.0.0.1 that gives every request the same reply and keeps each request's head as
/// it came: a server that parses headers hides some of them, such as one without a value.
class HeadRecorder {
 public:
  explicit HeadRecorder(std::string reply);
  ~HeadRecorder();

  std::string Url() const;
  /// The request line and the header lines of each request so far, oldest first.
  std::vector<std::string> Heads() const;

 private:
  void Serve(const std::stop_token& stop);

  const std::string reply_;
  int listener_ = -1;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<std::string> heads_;
  std::jthread thread_;
};

/// The value of the one header line of that name, or nothing when there is no such line.
std::optional<std::string> HeaderLine(const std::string& head, const std::string& name);

}  // namespace backend
