/*
 * Keeps header names unique whatever their letter case, and sorts replies into success, failure
 * text or exception.
 */
#include "backend/http/call.h"

#include "backend/models/login_facts.h"
#include "backend/text.h"

namespace backend {
namespace {

constexpr int kSuccessCode = 200;

}  // namespace

void SetHeader(Headers& headers, std::string_view name, std::string value) {
  // Setting "Accept" when "accept" is present leaves one entry, not two.
  RemoveHeader(headers, name);
  headers.Set(name, std::move(value));
}

void RemoveHeader(Headers& headers, std::string_view name) {
  headers.RemoveIf([&](std::string_view other) { return EqualsIgnoringCase(name, other); });
}

std::optional<std::string> ReadReply(const std::string& reply, CallRequestContainer& call) {
  const JsonValue parsed = DeserializeObject(reply);
  const auto& envelope = mapping::Expect<JsonObject>(parsed, "an envelope");
  // An envelope without a code keeps the 0 and so counts as a failure.
  int code = 0;
  TryReadMember(envelope, "code", code);
  if (code != kSuccessCode) return reply;

  const JsonValue* data = envelope.Find("data");
  // Code 200 without data is a misfit, not an empty result.
  if (!data) mapping::ThrowMisfit("data");
  ZubenoResultCommon& result = *call.ApiResult;
  result.ReadMembers(mapping::Expect<JsonObject>(*data, "an object"), JsonStrategy::Api);
  result.Request = call.ApiRequest;
  result.CustomData = call.CustomData;

  const std::optional<LoginFacts> login = FindLoginFacts(result);
  // A login can fail here despite its code 200.
  if (login && !login->credentials.IsClientLoggedIn())
    return "The login reply has no session ticket";
  return std::nullopt;
}

}  // namespace backend
