/*
 * Turns each telemetry operation into one call: `NewCall` packs the request and the callbacks, and
 * `Send` takes the result together with a path and the credential that the call needs. The methods
 * keep no state of their own; what differs between them is the path, the credential and the result
 * type that `Reply` names. Most ask for the entity token, and one asks for a telemetry key
 * instead.
 */
#include "backend/api/events_api.h"

namespace backend {

// The context goes to the base unmoved, because the body still has to test it afterwards. A null
// one ends the construction with an exception, so no object without a context comes into being.
ZubenoEventsInstanceAPI::ZubenoEventsInstanceAPI(ZubenoHttp& http, SharedContext context,
                                                 std::shared_ptr<ZubenoApiSettings> settings)
    : ApiBase(http, std::move(settings), context) {
  if (context) return;
  throw ZubenoException(
      ZubenoExceptionCode::AuthContextRequired,
      "Context cannot be null, create a ZubenoAuthenticationContext for each player in advance, or "
      "call <ZubenoClientInstanceAPI>.GetAuthenticationContext()");
}

void ZubenoEventsInstanceAPI::CreateTelemetryKey(CreateTelemetryKeyRequest request,
                                                 Reply<CreateTelemetryKeyResponse> reply) {
  Send({"", "/Event/CreateTelemetryKey", AuthType::EntityToken},
       NewCall(std::move(request), std::move(reply)));
}

void ZubenoEventsInstanceAPI::DeleteTelemetryKey(DeleteTelemetryKeyRequest request,
                                                 Reply<DeleteTelemetryKeyResponse> reply) {
  Send({"", "/Event/DeleteTelemetryKey", AuthType::EntityToken},
       NewCall(std::move(request), std::move(reply)));
}

void ZubenoEventsInstanceAPI::GetTelemetryKey(GetTelemetryKeyRequest request,
                                              Reply<GetTelemetryKeyResponse> reply) {
  Send({"", "/Event/GetTelemetryKey", AuthType::EntityToken},
       NewCall(std::move(request), std::move(reply)));
}

void ZubenoEventsInstanceAPI::ListTelemetryKeys(ListTelemetryKeysRequest request,
                                                Reply<ListTelemetryKeysResponse> reply) {
  Send({"", "/Event/ListTelemetryKeys", AuthType::EntityToken},
       NewCall(std::move(request), std::move(reply)));
}

void ZubenoEventsInstanceAPI::SetTelemetryKeyActive(SetTelemetryKeyActiveRequest request,
                                                    Reply<SetTelemetryKeyActiveResponse> reply) {
  Send({"", "/Event/SetTelemetryKeyActive", AuthType::EntityToken},
       NewCall(std::move(request), std::move(reply)));
}

void ZubenoEventsInstanceAPI::WriteEvents(WriteEventsRequest request,
                                          Reply<WriteEventsResponse> reply) {
  // Differs from its neighbours in both strings: it names "log" first, and its path has no
  // "/Event" in front.
  Send({"log", "/WriteEvents", AuthType::EntityToken},
       NewCall(std::move(request), std::move(reply)));
}

void ZubenoEventsInstanceAPI::WriteTelemetryEvents(WriteEventsRequest request,
                                                   Reply<WriteEventsResponse> reply) {
  Send({"", "/Event/WriteTelemetryEvents", AuthType::EntityToken},
       NewCall(std::move(request), std::move(reply)));
}

void ZubenoEventsInstanceAPI::WriteTelemetryEventsWithTelemetryKey(
    WriteEventsRequest request, Reply<WriteEventsResponse> reply) {
  // Path, request and result are those of `WriteTelemetryEvents`; only the credential differs. A
  // change to the path has to be made in both methods.
  Send({"", "/Event/WriteTelemetryEvents", AuthType::TelemetryKey},
       NewCall(std::move(request), std::move(reply)));
}

}  // namespace backend
