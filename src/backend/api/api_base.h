#pragma once

#include <memory>
#include <string_view>

#include "backend/http/call.h"

namespace backend {

class ZubenoHttp;

/// What the API classes share. Their operations return at once and end as `Reply` says. One whose
/// credential is missing throws `ZubenoException` instead, and sends nothing.
class ApiBase {
 public:
  bool IsClientLoggedIn() const { return context_->IsClientLoggedIn(); }
  bool IsEntityLoggedIn() const { return context_->IsEntityLoggedIn(); }
  void ForgetAllCredentials() { context_->ForgetAllCredentials(); }

 protected:
  struct Operation {
    /// Empty for an operation that goes to the service of the call before it.
    std::string_view service;
    std::string_view path;
    AuthType authType;
  };

  /// Without `settings`, calls use the shared ones.
  ApiBase(ZubenoHttp& http, std::shared_ptr<ZubenoApiSettings> settings, SharedContext context)
      : http_(http), settings_(std::move(settings)), context_(std::move(context)) {}

  /// The call uses its request's own credentials if it has any, else this object's.
  void Send(const Operation& operation, SharedCall call) const;
  ZubenoHttp& Http() const { return http_; }

 private:
  ZubenoHttp& http_;
  std::shared_ptr<ZubenoApiSettings> settings_;
  SharedContext context_;
};

}  // namespace backend
