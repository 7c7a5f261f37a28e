#pragma once

#include "backend/models/entity_models.h"

/// Player events, telemetry events and telemetry keys.
namespace backend {

struct WriteClientPlayerEventRequest : ZubenoRequestCommon {
  ZUBENO_MEMBERS((Map<JsonValue>, Body), (Map<std::string>, CustomTags), (Text, EventName),
                 (Nullable<DateTime>, Timestamp));
};

struct WriteEventResponse : ZubenoResultCommon {
  ZUBENO_MEMBERS((Text, EventId));
};

struct EventContents : ZubenoBaseModel {
  ZUBENO_MEMBERS((Map<std::string>, CustomTags), (Nullable<EntityKey>, Entity),
                 (Text, EventNamespace), (Text, Name), (Text, OriginalId),
                 (Nullable<DateTime>, OriginalTimestamp), (JsonValue, Payload),
                 (Text, PayloadJSON));
};

struct WriteEventsRequest : ZubenoRequestCommon {
  ZUBENO_MEMBERS((Map<std::string>, CustomTags), (List<EventContents>, Events));
};

struct WriteEventsResponse : ZubenoResultCommon {
  ZUBENO_MEMBERS((List<std::string>, AssignedEventIds));
};

struct TelemetryKeyDetails : ZubenoBaseModel {
  ZUBENO_MEMBERS((DateTime, CreateTime), (bool, IsActive), (Text, KeyValue),
                 (DateTime, LastUpdateTime), (Text, Name));
};

struct CreateTelemetryKeyRequest : ZubenoRequestCommon {
  ZUBENO_MEMBERS((Map<std::string>, CustomTags), (Nullable<EntityKey>, Entity), (Text, KeyName));
};

struct CreateTelemetryKeyResponse : ZubenoResultCommon {
  ZUBENO_MEMBERS((Nullable<TelemetryKeyDetails>, NewKeyDetails));
};

struct DeleteTelemetryKeyRequest : ZubenoRequestCommon {
  ZUBENO_MEMBERS((Map<std::string>, CustomTags), (Nullable<EntityKey>, Entity), (Text, KeyName));
};

struct DeleteTelemetryKeyResponse : ZubenoResultCommon {
  ZUBENO_MEMBERS((bool, WasKeyDeleted));
};

struct GetTelemetryKeyRequest : ZubenoRequestCommon {
  ZUBENO_MEMBERS((Map<std::string>, CustomTags), (Nullable<EntityKey>, Entity), (Text, KeyName));
};

struct GetTelemetryKeyResponse : ZubenoResultCommon {
  ZUBENO_MEMBERS((Nullable<TelemetryKeyDetails>, KeyDetails));
};

struct ListTelemetryKeysRequest : ZubenoRequestCommon {
  ZUBENO_MEMBERS((Map<std::string>, CustomTags), (Nullable<EntityKey>, Entity));
};

struct ListTelemetryKeysResponse : ZubenoResultCommon {
  ZUBENO_MEMBERS((List<TelemetryKeyDetails>, KeyDetails));
};

struct SetTelemetryKeyActiveRequest : ZubenoRequestCommon {
  ZUBENO_MEMBERS((bool, Active), (Map<std::string>, CustomTags), (Nullable<EntityKey>, Entity),
                 (Text, KeyName));
};

struct SetTelemetryKeyActiveResponse : ZubenoResultCommon {
  ZUBENO_MEMBERS((Nullable<TelemetryKeyDetails>, KeyDetails), (bool, WasKeyUpdated));
};

}  // namespace backend
