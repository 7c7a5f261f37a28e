#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct ServerCertificate {
  std::string der;
  /// The public key's bytes as upper-case hexadecimal digits.
  std::string publicKey;
};

/// Asked only about a certificate whose chain is trusted, so it can refuse more but never accept
/// more. It runs on the thread that drives the request.
using CertificateCheck = std::function<bool(const ServerCertificate&)>;

enum class HttpMethod { Get, Put, Post };

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  /// An http or https address. Redirections are not followed: headers may carry credentials.
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  /// For the whole exchange.
  std::chrono::milliseconds timeout = std::chrono::seconds(60);
  bool keepAlive = true;
  bool useSystemProxy = true;
  std::size_t maxResponseSize = std::size_t{8} << 20;
  CertificateCheck acceptCertificate;
};

enum class HttpFailure { BadRequest, NameResolution, Connect, Trust, Timeout, TooLarge, Transfer };

struct HttpResponse {
  /// Set when no complete reply arrived. A reply is no failure, whatever its status.
  std::optional<HttpFailure> failure;
  std::string failureText;
  int status = 0;
  /// As received: a content encoding is not undone.
  std::string body;
};

/// Whether a header can be sent without changing the meaning of the lines around it.
inline bool IsValidHeader(std::string_view name, std::string_view value) {
  using namespace std::string_view_literals;
  return !name.empty() && name.find_first_of("\r\n\0\t :;"sv) == std::string_view::npos &&
         value.find_first_of("\r\n\0"sv) == std::string_view::npos;
}

/// A request under way. Dropping it abandons the request; it must not outlive its `Http`.
class HttpTransfer {
 public:
  virtual ~HttpTransfer() = default;

  /// Moves the request on without blocking. Gives the response once, when it is complete.
  virtual std::optional<HttpResponse> Poll() = 0;
};

/// The device's HTTP client. It always verifies a server's certificate and host name.
class Http {
 public:
  virtual ~Http() = default;

  /// Main thread only.
  virtual std::unique_ptr<HttpTransfer> Start(HttpRequest request) = 0;
  /// Blocks until the request has ended or `stop` is signalled. Safe from any thread.
  virtual HttpResponse Perform(HttpRequest request, std::stop_token stop) = 0;
};

}  // namespace engine
