/*
 * Runs HTTP requests in two ways: Start gives a transfer that goes forward as it is polled, and
 * Perform blocks until its request is done. The started transfers share one multi handle without a
 * lock, so Start, Poll and the transfers' destruction belong on one thread, and the CurlHttp must
 * outlive them. Perform draws on a locked pool of idle handles, so several threads may call it at
 * once.
 */
#include "platform/net/curl_http.h"

#include <mutex>
#include <vector>

#include "platform/net/curl_exchange.h"

namespace platform {
namespace {

constexpr long kConnectionsKept = 10;

// The global set-up runs once, whatever its outcome. If it failed, each call gives null, which
// Prepare turns into CURLE_FAILED_INIT.
CurlHandle NewHandle() {
  static const CURLcode setUp = curl_global_init(CURL_GLOBAL_DEFAULT);
  return CurlHandle(setUp == CURLE_OK ? curl_easy_init() : nullptr);
}

class CurlTransfer final : public engine::HttpTransfer {
 public:
  CurlTransfer(CURLM* multi, CurlHandle handle, engine::HttpRequest request,
               const std::string& trustedRootsFile)
      : multi_(multi), exchange_(std::move(request)), handle_(std::move(handle)) {
    if (const CURLcode error = exchange_.Prepare(handle_.get(), trustedRootsFile)) {
      result_ = error;
      return;
    }
    // AdvanceAll gets from a finished handle back to its transfer through this pointer, so the
    // object must not move.
    curl_easy_setopt(handle_.get(), CURLOPT_PRIVATE, this);
    if (curl_multi_add_handle(multi_, handle_.get()) != CURLM_OK) result_ = CURLE_FAILED_INIT;
  }
  ~CurlTransfer() override { curl_multi_remove_handle(multi_, handle_.get()); }

  std::optional<engine::HttpResponse> Poll() override {
    if (!result_) AdvanceAll();
    if (!result_) return std::nullopt;
    return exchange_.Finish(handle_.get(), *std::exchange(result_, std::nullopt));
  }

 private:
  // The transfers share one multi handle, so polling one may end any of them.
  void AdvanceAll() {
    int count = 0;
    if (curl_multi_perform(multi_, &count) != CURLM_OK) result_ = CURLE_FAILED_INIT;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
      if (message->msg != CURLMSG_DONE) continue;
      void* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      // This may be another transfer, which finds its result at its next Poll.
      static_cast<CurlTransfer*>(transfer)->result_ = message->data.result;
    }
  }

  CURLM* multi_;
  // Declared before handle_, so that the handle is freed while what it points to still exists.
  CurlExchange exchange_;
  CurlHandle handle_;
  std::optional<CURLcode> result_;
};

class CurlHttp final : public engine::Http {
 public:
  explicit CurlHttp(std::string trustedRootsFile)
      : trustedRootsFile_(std::move(trustedRootsFile)) {}

  std::unique_ptr<engine::HttpTransfer> Start(engine::HttpRequest request) override {
    CurlHandle handle = NewHandle();
    // After NewHandle, as curl's global set-up has to come before the multi handle.
    if (!multi_) multi_.reset(curl_multi_init());
    return std::make_unique<CurlTransfer>(multi_.get(), std::move(handle), std::move(request),
                                          trustedRootsFile_);
  }

  engine::HttpResponse Perform(engine::HttpRequest request, std::stop_token stop) override {
    CurlHandle handle = TakeIdleHandle();
    CurlExchange exchange(std::move(request), std::move(stop));
    CURLcode result = exchange.Prepare(handle.get(), trustedRootsFile_);
    if (result == CURLE_OK) {
      curl_easy_setopt(handle.get(), CURLOPT_MAXCONNECTS, kConnectionsKept);
      result = curl_easy_perform(handle.get());
    }
    engine::HttpResponse response = exchange.Finish(handle.get(), result);
    if (handle) KeepIdle(std::move(handle));
    return response;
  }

 private:
  CurlHandle TakeIdleHandle() {
    const std::scoped_lock lock(idleMutex_);
    if (idleHandles_.empty()) return NewHandle();
    // The handle used last is the likeliest to have connections still open.
    CurlHandle handle = std::move(idleHandles_.back());
    idleHandles_.pop_back();
    return handle;
  }

  // A blocking handle owns its open connections, so keeping it is what keeps them alive.
  void KeepIdle(CurlHandle handle) {
    // The options point into an exchange that is about to end. Resetting clears them but leaves
    // the connections open.
    curl_easy_reset(handle.get());
    const std::scoped_lock lock(idleMutex_);
    idleHandles_.push_back(std::move(handle));
  }

  const std::string trustedRootsFile_;
  std::unique_ptr<CURLM, FreeWith<curl_multi_cleanup>> multi_;
  std::mutex idleMutex_;
  std::vector<CurlHandle> idleHandles_;
};

}  // namespace

std::unique_ptr<engine::Http> MakeCurlHttp(std::string trustedRootsFile) {
  return std::make_unique<CurlHttp>(std::move(trustedRootsFile));
}

}  // namespace platform
