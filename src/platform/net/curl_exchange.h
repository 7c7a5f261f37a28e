#pragma once

#include <memory>
#include <stop_token>
#include <string>

#include <curl/curl.h>

#include "engine/device/http.h"

namespace platform {

template <auto Free>
struct FreeWith {
  void operator()(auto* handle) const { Free(handle); }
};

using CurlHandle = std::unique_ptr<CURL, FreeWith<curl_easy_cleanup>>;

/// One request on a curl handle: everything that the handle points to while it runs.
class CurlExchange {
 public:
  explicit CurlExchange(engine::HttpRequest request, std::stop_token stop = {});
  CurlExchange(const CurlExchange&) = delete;
  CurlExchange& operator=(const CurlExchange&) = delete;

  /// Sets the handle up. A request that cannot be sent safely gives an error.
  CURLcode Prepare(CURL* handle, const std::string& trustedRootsFile);
  engine::HttpResponse Finish(CURL* handle, CURLcode result);

 private:
  void SetMessage(CURL* handle);
  CURLcode SetTrust(CURL* handle, const std::string& trustedRootsFile);
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self);
  static int CheckStop(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

  engine::HttpRequest request_;
  std::stop_token stop_;
  std::unique_ptr<curl_slist, FreeWith<curl_slist_free_all>> headerLines_;
  std::string body_;
};

}  // namespace platform
