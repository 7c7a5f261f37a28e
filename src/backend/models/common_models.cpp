#include "backend/models/common_models.h"

namespace backend {

void ZubenoRequestCommon::WriteCommonMembers(JsonObject& object, JsonStrategy) const {
  object.Set("AuthenticationContext", {});
}

void ZubenoResultCommon::WriteCommonMembers(JsonObject& object, JsonStrategy strategy) const {
  object.Set("Request", Request ? JsonValue(Request->ToObject(strategy)) : JsonValue());
  object.Set("CustomData", CustomData);
}

void ZubenoLoginResultCommon::WriteCommonMembers(JsonObject& object, JsonStrategy strategy) const {
  object.Set("AuthenticationContext", {});
  ZubenoResultCommon::WriteCommonMembers(object, strategy);
}

}  // namespace backend
