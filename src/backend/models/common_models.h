#pragma once

#include <memory>

#include "backend/json/json_mapping.h"
#include "backend/models/authentication_context.h"

namespace backend {

/// Shared, because a login fills the context of its call long after the call has returned.
using SharedContext = std::shared_ptr<ZubenoAuthenticationContext>;

struct ZubenoRequestCommon : ZubenoBaseModel {
  /// The credentials of this one call, in place of the operation's own. Always written as null.
  SharedContext AuthenticationContext;

 protected:
  void WriteCommonMembers(JsonObject& object, JsonStrategy strategy) const override;
};

struct ZubenoResultCommon : ZubenoBaseModel {
  std::shared_ptr<const ZubenoRequestCommon> Request;
  /// What the caller gave with the call.
  JsonValue CustomData;

 protected:
  void WriteCommonMembers(JsonObject& object, JsonStrategy strategy) const override;
};

struct ZubenoLoginResultCommon : ZubenoResultCommon {
  /// The credentials that the login gave. Always written as null.
  SharedContext AuthenticationContext;

 protected:
  void WriteCommonMembers(JsonObject& object, JsonStrategy strategy) const override;
};

}  // namespace backend
