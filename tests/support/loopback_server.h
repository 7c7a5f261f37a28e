#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace support {

struct SeenRequest {
  std::string method;
  /// The path with its query, as sent.
  std::string target;
  std::map<std::string, std::string> headers;
  std::string body;
};

struct Answer {
  enum class Manner { Whole, CutShort, Silent };

  std::string body;
  int status = 200;
  Manner manner = Manner::Whole;
};

/// A self-signed certificate with its key.
struct TestCertificate {
  /// `subject` is an alternative name such as "IP:127.0.0.1". The files go into `folder`.
  TestCertificate(const std::string& folder, const std::string& subject);

  std::string certificateFile;
  std::string keyFile;
  std::string publicKey;
};

/// A real server on a free port of 127.0.0.1. A path without an answer gets an empty success.
class LoopbackServer {
 public:
  explicit LoopbackServer(const TestCertificate* certificate = nullptr);
  ~LoopbackServer();

  std::string Url() const;
  void On(const std::string& path, Answer answer);
  /// The requests so far whose path begins so, oldest first.
  std::vector<SeenRequest> Seen(const std::string& path) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

std::string Gzip(std::string text);

}  // namespace support
