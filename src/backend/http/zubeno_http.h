#pragma once

#include <deque>
#include <memory>

#include "backend/client_log.h"
#include "backend/http/polled_requests.h"
#include "backend/http/worker_transport.h"
#include "backend/settings/zubeno_settings.h"
#include "backend/shared_signal.h"
#include "engine/core/signal.h"

namespace backend {

enum class ApiProcessingEventType { Pre, Post };

struct ApiProcessingEventArgs {
  std::string_view ApiEndpoint;
  ApiProcessingEventType EventType;
  const ZubenoRequestCommon& Request;
  /// Null for `Pre`.
  const ZubenoResultCommon* Result;
};

/// The road of every call: the body, the headers, the transport, and the way back to the caller.
/// Nothing is retried. Main thread only.
class ZubenoHttp final : private CallCompletion {
 public:
  ZubenoHttp(engine::Http& http, ZubenoSettings& settings, ClientLog& log);

  /// Throws when no URL can be built or no title id is set; then no callback runs.
  void MakeApiCall(SharedCall call);
  /// Throws when no title id is set.
  void MakeSimpleCall(SimpleCall call);
  /// A request beside the transport, which `Update` ends.
  void StartRequest(engine::HttpRequest request, PolledRequests::Done done);
  /// Has the next `Update` run an action.
  void InjectInQentzThread(engine::Action action);

  /// The pump; once a frame.
  void Update();

  /// Whether the transport has been chosen, which the first call does.
  bool IsInitialized() const { return transport_ != nullptr; }
  int GetPendingMessages() const { return transport_ ? transport_->GetPendingMessages() : 0; }
  ZubenoSettings& Settings() const { return settings_; }

  /// Before each call, and after each that succeeds; and after each that fails. Listeners may
  /// connect and disconnect on any thread, and hear the events on the main thread. What a listener
  /// throws is logged.
  SharedSignal<const ApiProcessingEventArgs&> ApiProcessingEventHandler;
  SharedSignal<const ZubenoRequestCommon&, const ZubenoError&> ApiProcessingErrorEventHandler;
  void ClearAllEvents();

  /// After a successful call's credentials are captured, and before anyone else hears of it.
  engine::Signal<const CallRequestContainer&> resultCaptured;

  /// Added to every call that has no header of the name.
  Headers GlobalHeaderInjection;
  CertificateValidation certificateValidation;

 private:
  void InitializeHttp();
  void AddHeaders(CallRequestContainer& call) const;
  void OnZubenoApiResult(CallRequestContainer& call);
  void KeepSecret(const ZubenoAuthenticationContext& context);
  void SendEvent(const CallRequestContainer& call, ApiProcessingEventType type) const;
  void Succeed(CallRequestContainer& call) override;
  void Fail(const CallRequestContainer& call, std::string text) override;

  engine::Http& http_;
  ZubenoSettings& settings_;
  ClientLog& log_;
  std::deque<engine::Action> injectedActions_;
  PolledRequests sideRequests_;
  std::unique_ptr<ITransportPlugin> transport_;
};

}  // namespace backend
