#pragma once

#include <atomic>
#include <list>

#include "backend/http/transport.h"
#include "backend/worker_thread.h"

namespace backend {

class ClientLog;
class ZubenoSettings;

/// How the worker-thread transport checks a server beyond the platform's own verification, which is
/// always in force.
struct CertificateValidation {
  /// Runs on the sending thread, and can only refuse more.
  engine::CertificateCheck CustomCertValidationHook;
  /// Says that the platform's verification is all that is wanted, which silences two warnings.
  void SkipCertificateValidation() { isPlatformCheckEnough = true; }

  bool isPlatformCheckEnough = false;
};

/// A hook that accepts only the server with this public key, in upper-case hexadecimal digits.
engine::CertificateCheck PinnedKeyCertificateHandler(std::string publicKey);

/// Sends API calls in order from one worker thread, and ends them on the main thread.
/// A simple call has a thread of its own, on which its callback runs.
class ZubenoWebRequest final : public ITransportPlugin {
 public:
  ZubenoWebRequest(engine::Http& http, const ZubenoSettings& settings,
                   const CertificateValidation& validation, const ClientLog& log,
                   CallCompletion& completion);

  void MakeApiCall(SharedCall call) override;
  void MakeSimpleCall(SimpleCall call) override;
  void Update() override;
  int GetPendingMessages() const override { return pendingCalls_; }

 private:
  struct Outcome {
    SharedCall call;
    std::optional<std::string> failure;
  };

  struct SimpleCallThread {
    std::atomic<bool> hasEnded = false;
    std::jthread thread;
  };

  /// Reads the settings here, on the main thread, so that no other thread has to.
  engine::HttpRequest NewRequest(engine::HttpMethod method, std::string url,
                                 std::string body) const;

  // These run on the worker, and give the failure's text or nothing.
  std::optional<std::string> Post(const engine::HttpRequest& request, CallRequestContainer& call,
                                  const std::stop_token& stop) const;
  std::optional<std::string> ProcessHttpResponse(const engine::HttpResponse& response,
                                                 CallRequestContainer& call) const;
  std::string Logged(std::string text, std::string_view cause) const;

  engine::Http& http_;
  const ZubenoSettings& settings_;
  const CertificateValidation& validation_;
  const ClientLog& log_;
  CallCompletion& completion_;
  int pendingCalls_ = 0;

  std::mutex outcomesMutex_;
  std::vector<Outcome> outcomes_;

  // Last, so that the threads are joined before anything that they use ends.
  std::list<SimpleCallThread> simpleCalls_;
  WorkerThread worker_;
};

}  // namespace backend
