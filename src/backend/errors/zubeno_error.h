#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/json/json_value.h"

namespace backend {

/// The backend may also send a number that is not listed.
enum class ZubenoErrorCode : int {
#define ZUBENO_ERROR(name, number) name = (number),
#include "backend/errors/error_codes.inc"
#undef ZUBENO_ERROR
};

/// The code's name, or its number when it has none.
std::string ToString(ZubenoErrorCode code);

/// How a call failed. The message may quote the reply, so it is shown only through `ClientLog`.
struct ZubenoError {
  std::string ApiEndpoint;
  int HttpCode = 0;
  std::string HttpStatus;
  ZubenoErrorCode Error = ZubenoErrorCode::Success;
  std::string ErrorMessage;
  std::optional<OrderedMap<std::vector<std::string>>> ErrorDetails;
  JsonValue CustomData;
  /// Only reported: the client never retries.
  std::optional<std::uint32_t> RetryAfterSeconds;

  std::string GenerateErrorReport() const;
};

/// From an error envelope, or from any other text that tells of a failure.
ZubenoError GenerateZubenoError(std::string apiEndpoint, std::string json, JsonValue customData);

enum class ZubenoExceptionCode {
  AuthContextRequired,
  BuildError,
  DeveloperKeyNotSet,
  EntityTokenNotSet,
  NotLoggedIn,
  TitleNotSet,
};

/// Misuse, found before anything is sent.
class ZubenoException : public std::runtime_error {
 public:
  ZubenoException(ZubenoExceptionCode code, const std::string& message)
      : std::runtime_error(message), Code(code) {}

  const ZubenoExceptionCode Code;
};

}  // namespace backend
