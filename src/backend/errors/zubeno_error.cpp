/*
 * Turns the text of a failed call into a `ZubenoError`, and such an error into a readable report.
 * `GenerateZubenoError` starts from fixed defaults and overwrites them with what the envelope
 * holds, so text that is no JSON object still gives a complete error.
 */
#include "backend/errors/zubeno_error.h"

#include <fmt/core.h>

#include "backend/json/json_mapping.h"

namespace backend {
namespace {

constexpr int kBadRequest = 400;

struct NamedCode {
  int number;
  const char* name;
};

// Expands the same list as the enum in the header, so a code added there gets its name here as
// well.
constexpr NamedCode kNamedCodes[] = {
#define ZUBENO_ERROR(name, number) {number, #name},
#include "backend/errors/error_codes.inc"
#undef ZUBENO_ERROR
};

}  // namespace

std::string ToString(ZubenoErrorCode code) {
  // If two names share a number, the first one listed wins.
  for (const auto& [number, name] : kNamedCodes) {
    if (number == static_cast<int>(code)) return name;
  }
  return std::to_string(static_cast<int>(code));
}

std::string ZubenoError::GenerateErrorReport() const {
  std::string report = ApiEndpoint + ": " + ErrorMessage;
  // The codes are added only when there is no message to show.
  if (ErrorMessage.empty()) {
    report += fmt::format("Http Code: {}\nHttp Status: {}\nError: {}\n", HttpCode, HttpStatus,
                          ToString(Error));
  }
  if (!ErrorDetails) return report;
  for (const auto& [name, messages] : *ErrorDetails) {
    for (const std::string& message : messages) report += fmt::format("\n{}: {}", name, message);
  }
  return report;
}

ZubenoError GenerateZubenoError(std::string apiEndpoint, std::string json, JsonValue customData) {
  // Parsed before the text is moved into `ErrorMessage` below.
  const std::optional<JsonValue> reply = TryDeserializeObject(json);
  ZubenoError error{.ApiEndpoint = std::move(apiEndpoint),
                    .HttpCode = kBadRequest,
                    .HttpStatus = "BadRequest",
                    .Error = ZubenoErrorCode::ServiceUnavailable,
                    .ErrorMessage = std::move(json),
                    .CustomData = std::move(customData)};
  const JsonObject* envelope = reply ? reply->As<JsonObject>() : nullptr;
  if (!envelope) return error;

  // Read as a plain int, so a number that the enum does not list survives the cast back.
  int errorCode = static_cast<int>(error.Error);
  TryReadMember(*envelope, "errorCode", errorCode);
  error.Error = static_cast<ZubenoErrorCode>(errorCode);
  TryReadMember(*envelope, "code", error.HttpCode);
  TryReadMember(*envelope, "status", error.HttpStatus);
  TryReadMember(*envelope, "errorMessage", error.ErrorMessage);
  TryReadMember(*envelope, "errorDetails", error.ErrorDetails);
  TryReadMember(*envelope, "retryAfterSeconds", error.RetryAfterSeconds);
  return error;
}

}  // namespace backend
