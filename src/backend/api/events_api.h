/*
 * Declares the telemetry calls of one player, each taking its request by value and answering
 * through the callbacks in its `Reply`.
 */
#pragma once

#include "backend/api/api_base.h"
#include "backend/models/event_models.h"

namespace backend {

/// One player's telemetry events and telemetry keys.
class ZubenoEventsInstanceAPI : public ApiBase {
 public:
  /// Throws `ZubenoException` without a context.
  ZubenoEventsInstanceAPI(ZubenoHttp& http, SharedContext context,
                          std::shared_ptr<ZubenoApiSettings> settings = {});

  void CreateTelemetryKey(CreateTelemetryKeyRequest request,
                          Reply<CreateTelemetryKeyResponse> reply);
  void DeleteTelemetryKey(DeleteTelemetryKeyRequest request,
                          Reply<DeleteTelemetryKeyResponse> reply);
  void GetTelemetryKey(GetTelemetryKeyRequest request, Reply<GetTelemetryKeyResponse> reply);
  void ListTelemetryKeys(ListTelemetryKeysRequest request, Reply<ListTelemetryKeysResponse> reply);
  void SetTelemetryKeyActive(SetTelemetryKeyActiveRequest request,
                             Reply<SetTelemetryKeyActiveResponse> reply);
  // Shares its request and result types with the two telemetry variants below but goes to another
  // path, so swapping one for the other still compiles.
  void WriteEvents(WriteEventsRequest request, Reply<WriteEventsResponse> reply);
  void WriteTelemetryEvents(WriteEventsRequest request, Reply<WriteEventsResponse> reply);
  // For use with a telemetry key in place of the entity token that the other methods here ask for.
  void WriteTelemetryEventsWithTelemetryKey(WriteEventsRequest request,
                                            Reply<WriteEventsResponse> reply);
};

}  // namespace backend
