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
  int GetPendingMessages() const override { return requests_.Count(); }

 private:
  /// Gets the decoded body, or else the error text.
  using Done = std::function<void(bool isSuccess, const std::string& bodyOrText)>;

  void Send(engine::HttpRequest request, bool askForGzip, Done done);
  void OnResponse(const std::string& reply, CallRequestContainer& call);
  void OnError(std::string text, const CallRequestContainer& call);

  const ZubenoApiSettings& sharedSettings_;
  const ClientLog& log_;
  CallCompletion& completion_;
  PolledRequests requests_;
};

}  // namespace backend
