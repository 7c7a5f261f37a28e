#include "backend/http/engine_transport.h"

#include "backend/client_log.h"
#include "backend/http/gzip.h"

namespace backend {

ZubenoQentzHttp::ZubenoQentzHttp(engine::Http& http, const ZubenoApiSettings& sharedSettings,
                                 const ClientLog& log, CallCompletion& completion)
    : sharedSettings_(sharedSettings), log_(log), completion_(completion), requests_(http) {}

void ZubenoQentzHttp::MakeApiCall(SharedCall call) {
  // The request keeps the engine's time-out of a minute, whatever the settings say: a server that
  // never answers must not hold the call, and leave its caller waiting, for ever.
  engine::HttpRequest request{
      .method = engine::HttpMethod::Post, .url = call->FullUrl, .body = std::move(call->Payload)};
  for (const auto& [name, value] : call->RequestHeaders) {
    if (value.empty()) {
      log_.Warning(fmt::format("Null header: {} = ", name));
    } else {
      request.headers.emplace_back(name, value);
    }
  }
  Send(std::move(request), GzipOf(*call->settings, call->settings->CompressResponses),
       [this, call](bool isSuccess, const std::string& text) {
         isSuccess ? OnResponse(text, *call) : OnError(text, *call);
       });
}

void ZubenoQentzHttp::MakeSimpleCall(SimpleCall call) {
  engine::HttpRequest request{
      .method = call.method, .url = call.fullUrl, .body = std::move(call.payload)};
  if (call.method == engine::HttpMethod::Post) {
    request.headers.emplace_back("Content-Type", "application/json");
  }
  // A put asks for no encoding, whatever the settings say.
  const bool askForGzip =
      sharedSettings_.CompressResponses && call.method != engine::HttpMethod::Put;
  Send(std::move(request), GzipOf(sharedSettings_, askForGzip),
       [this, call](bool isSuccess, const std::string& text) {
         log_.Guard([&] { call.End(isSuccess, text); });
       });
}

ZubenoQentzHttp::Gzip ZubenoQentzHttp::GzipOf(const ZubenoApiSettings& settings, bool askForGzip) {
  if (!askForGzip) return Gzip::No;
  return settings.DecompressWithDownloadHandler ? Gzip::AskAndUnpack : Gzip::Ask;
}

void ZubenoQentzHttp::Send(engine::HttpRequest request, Gzip gzip, Done done) {
  if (gzip != Gzip::No) request.headers.emplace_back("Accept-Encoding", "gzip");
  const std::size_t maxSize = request.maxResponseSize;
  requests_.Start(std::move(request), [=](engine::HttpResponse response) {
    std::optional<std::string> errorText = ErrorTextOf(response);
    try {
      // A server may leave any reply plain, a short one above all; that one is taken as it came,
      // and the next is unpacked again.
      if (!errorText && gzip == Gzip::AskAndUnpack) {
        response.body = Gunzip(std::move(response.body), maxSize);
      }
    } catch (const std::exception& exception) {
      errorText = fmt::format("Unhandled error in ZubenoQentzHttp: {}", exception.what());
    }
    done(!errorText, errorText ? *errorText : response.body);
  });
}

void ZubenoQentzHttp::OnResponse(const std::string& reply, CallRequestContainer& call) {
  std::optional<std::string> failure;
  try {
    failure = ReadReply(reply, call);
  } catch (const std::exception& exception) {
    log_.Exception(exception.what());
    failure = reply;
  }
  failure ? OnError(std::move(*failure), call) : completion_.Succeed(call);
}

void ZubenoQentzHttp::OnError(std::string text, const CallRequestContainer& call) {
  // With this transport a failure that the caller does not ask about raises no error event either.
  if (call.ErrorCallback) completion_.Fail(call, std::move(text));
}

}  // namespace backend
