#pragma once

#include <gmock/gmock.h>

#include "backend/zubeno_client.h"
#include "engine/device/preferences.h"
#include "platform/net/curl_http.h"
#include "support/loopback_server.h"

namespace backend {

using support::Answer;
using support::LoopbackServer;
using support::SeenRequest;

/// The real HTTP client, with a say in each request.
class WatchedHttp final : public engine::Http {
 public:
  std::unique_ptr<engine::HttpTransfer> Start(engine::HttpRequest request) override {
    before(request);
    return real->Start(std::move(request));
  }
  engine::HttpResponse Perform(engine::HttpRequest request, std::stop_token stop) override {
    before(request);
    return real->Perform(std::move(request), std::move(stop));
  }

  std::unique_ptr<engine::Http> real = platform::MakeCurlHttp();
  std::function<void(engine::HttpRequest&)> before = [](engine::HttpRequest&) {};
};

/// Everything that the callbacks of calls were given.
template <class Result>
struct Heard {
  Reply<Result> Callbacks(Headers extraHeaders = {}) {
    return {[this](const Result& result) { Hear(results, result); },
            [this](const ZubenoError& error) { Hear(errors, error); }, "mine",
            std::move(extraHeaders)};
  }
  std::size_t Count() const { return results.size() + errors.size(); }

  void Hear(auto& list, const auto& outcome) {
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    list.push_back(outcome);
  }

  std::vector<Result> results;
  std::vector<ZubenoError> errors;
  std::thread::id mainThread = std::this_thread::get_id();
};

/// A client against a server on loopback, over the transport that the parameter names.
class ClientFixture : public testing::TestWithParam<WebRequestType> {
 protected:
  static constexpr const char* kLoginPath = "/user/LoginWithCustomID";
  static constexpr const char* kEventPath = "/log/WritePlayerEvent";

  ClientFixture();
  ~ClientFixture() override;

  static bool IsWorker() { return GetParam() == WebRequestType::HttpWebRequest; }
  /// `more` holds further members of the result, each followed by a comma.
  static std::string LoginReply(const std::string& more = {});

  ZubenoSharedSettings& Settings() { return *client_->Settings().staticSettings; }
  /// Runs frames, of no game time, until the condition holds.
  void PumpUntil(const std::function<bool()>& condition);
  void Drain();
  /// These run one call to its end, and expect exactly one callback.
  Heard<LoginResult> LogIn(Headers extraHeaders = {});
  Heard<WriteEventResponse> WriteEvent(Headers extraHeaders = {});
  /// Runs a simple call to its end: "got " and the bytes it was given, or "failed".
  std::string SimpleCall(engine::HttpMethod method, const std::string& url,
                         const std::string& payload = {});
  std::string LogText();

  std::unique_ptr<LoopbackServer> server_ = std::make_unique<LoopbackServer>();
  WatchedHttp http_;
  engine::Preferences preferences_;
  engine::ManualClock clock_{std::chrono::sys_days(std::chrono::year(2027) / 3 / 10)};
  engine::AppEvents appEvents_;
  std::unique_ptr<ZubenoClient> client_;

 private:
  std::mutex logMutex_;
  std::string logText_;
  engine::Connection logListener_;
};

#define TEST_OVER_BOTH_TRANSPORTS(Suite)                                                         \
  using Suite = ClientFixture; /* NOLINT(bugprone-macro-parentheses): a name, not a value */     \
  INSTANTIATE_TEST_SUITE_P(                                                                      \
      , Suite, testing::Values(WebRequestType::QentzWebRequest, WebRequestType::HttpWebRequest), \
      [](const auto& test) { return test.index == 0 ? "Engine" : "Worker"; })

}  // namespace backend
