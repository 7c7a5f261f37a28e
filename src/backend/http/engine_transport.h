#pragma once

#include "backend/http/polled_requests.h"
#include "backend/http/transport.h"

namespace backend {

class ClientLog;

/// The default transport: calls run side by side, are polled each frame and never block one.
class ZubenoQentzHttp final : public ITransportPlugin {
 public:
  ZubenoQentzHttp(engine::Http& http, const ZubenoApiSettings& sharedSettings, const ClientLog& log,
                  CallCompletion& completion);

  void MakeApiCall(SharedCall call) override;
  void MakeSimpleCall(SimpleCall call) override;
  void Update() override { requests_.Update(); }
  /// The calls in flight: on a pause and at the end, no frame follows to move them on, so the
  /// client moves them on itself for as long as this counts any.
  int GetPendingMessages() const override { return requests_.Count(); }

 private:
  /// What a request does about gzip replies.
  enum class Gzip { No, Ask, AskAndUnpack };

  /// Gets the decoded body, or else the error text.
  using Done = std::function<void(bool isSuccess, const std::string& bodyOrText)>;

  /// `DecompressWithDownloadHandler` of `settings` says whether what was asked for is unpacked.
  static Gzip GzipOf(const ZubenoApiSettings& settings, bool askForGzip);
  void Send(engine::HttpRequest request, Gzip gzip, Done done);
  void OnResponse(const std::string& reply, CallRequestContainer& call);
  void OnError(std::string text, const CallRequestContainer& call);

  const ZubenoApiSettings& sharedSettings_;
  const ClientLog& log_;
  CallCompletion& completion_;
  PolledRequests requests_;
};

}  // namespace backend
