/*
 * Checks what calls look like on the wire, and what broken, slow, packed or refused exchanges
 * become for the caller, over the worker's transport and the engine's. IsWorker tells which of
 * them a case runs on, as their messages, headers and time limits differ. The server plays
 * scripted answers, while http_ lets a test see or change a request through before, or swap the
 * client underneath through real. A failed exchange must end in one error; a call abandoned at
 * shutdown ends in no callback at all.
 */
#include <future>

#include "backend/client_fixture.h"
#include "support/temp_folder.h"

namespace backend {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* kEventReply = R"({"code":200,"data":{"EventId":"7"}})";

TEST_OVER_BOTH_TRANSPORTS(TransportTest);

TEST_P(TransportTest, AnErrorEnvelopeFillsTheError) {
  LogIn();
  server_->On(kEventPath, {R"({"code":429,"status":"Slow","errorCode":1199,"errorMessage":"Wait",)"
                           R"("errorDetails":{"Body":["a","b"]},"retryAfterSeconds":30})"});
  const ZubenoError error = WriteEvent().errors.at(0);
  // Each text in the list under "Body" gets a line of its own in the report.
  EXPECT_EQ(error.GenerateErrorReport(), "/WritePlayerEvent: Wait\nBody: a\nBody: b");
  // Code and status are those written in the envelope.
  EXPECT_EQ(error.HttpCode, 429);
  EXPECT_EQ(error.HttpStatus, "Slow");
  EXPECT_EQ(error.Error, ZubenoErrorCode::APIClientRequestRateLimitExceeded);
  EXPECT_EQ(error.RetryAfterSeconds, 30u);
  EXPECT_EQ(error.CustomData, JsonValue("mine"));
}

TEST_P(TransportTest, EveryUnusableReplyEndsInOneError) {
  LogIn();
  // In turn: empty, not JSON, JSON that is no object, a code other than 200, data missing, data
  // null, and a member of the wrong type. The body itself becomes the error's message, so it stays
  // visible to the caller.
  for (const char* body :
       {"", "<html>", "null", "[]", R"({"code":201,"data":{}})", R"({"code":200})",
        R"({"code":200,"data":null})", R"({"code":200,"data":{"EventId":[]}})"}) {
    server_->On(kEventPath, {body});
    const ZubenoError error = WriteEvent().errors.at(0);
    EXPECT_EQ(error.ErrorMessage, body);
    EXPECT_EQ(error.Error, ZubenoErrorCode::ServiceUnavailable);
  }

  // Here the HTTP status fails as well. The message is then the transport's own, and the
  // envelope's 500 doesn't reach HttpCode.
  server_->On(kEventPath, {R"({"code":500,"errorCode":1110})", 500});
  const ZubenoError error = WriteEvent().errors.at(0);
  EXPECT_EQ(error.HttpCode, 400);
  EXPECT_THAT(error.ErrorMessage,
              StartsWith(IsWorker() ? "Unhandled exception in ProcessHttpResponse : http"
                                    : "HTTP status 500"));
}

TEST_P(TransportTest, EveryBrokenExchangeEndsInOneError) {
  LogIn();
  server_->On(kEventPath, {.body = kEventReply, .manner = Answer::Manner::CutShort});
  EXPECT_EQ(WriteEvent().errors.size(), 1u);

  // Leading spaces are valid JSON, so only the size of over 9 MiB can make this reply fail.
  server_->On(kEventPath, {std::string(9 << 20, ' ') + kEventReply});
  EXPECT_EQ(WriteEvent().errors.size(), 1u);

  // Nothing is expected to listen on this port, so the connection itself fails.
  Settings().ProductionApiHost = "http://127.0.0.1:1";
  EXPECT_THAT(WriteEvent().errors.at(0).ErrorMessage,
              StartsWith(IsWorker() ? "ConnectFailure: WebException making http request to: http"
                                    : "Couldn't connect"));

  // The same client must still work after all these failures.
  Settings().ProductionApiHost = server_->Url();
  server_->On(kEventPath, {kEventReply});
  EXPECT_EQ(WriteEvent().results.at(0).EventId, "7");
}

TEST_P(TransportTest, EachRequestCarriesItsTimeOutAndKeepAlive) {
  struct Carried {
    std::string url;
    std::chrono::milliseconds timeout;
    bool keepAlive;
  };
  std::mutex mutex;
  std::vector<Carried> carried;
  // The worker's requests are made on its thread.
  http_.before = [&](engine::HttpRequest& request) {
    const std::scoped_lock lock(mutex);
    carried.push_back({request.url, request.timeout, request.keepAlive});
  };
  // The second round changes both values, which shows that settings are read for each call and not
  // once at the start.
  const std::pair<int, bool> cases[] = {{1234, false}, {4321, true}};
  for (const auto& [timeout, keepAlive] : cases) {
    Settings().RequestTimeout = timeout;
    Settings().RequestKeepAlive = keepAlive;
    carried.clear();
    LogIn();
    WriteEvent();
    // The three are the address look-up, the login and the event, in this order.
    ASSERT_EQ(carried.size(), 3u);
    // The look-up goes by the engine's client in both cases, so it doesn't follow the settings.
    EXPECT_THAT(carried[0].url, StartsWith(server_->Url() + "/ip?"));
    EXPECT_EQ(carried[0].timeout, 60s);
    EXPECT_TRUE(carried[0].keepAlive);
    // Only the worker's transport follows the settings; the engine's allows a minute.
    for (const Carried& call : {carried[1], carried[2]}) {
      EXPECT_EQ(call.timeout, IsWorker() ? std::chrono::milliseconds(timeout) : 60s) << call.url;
      EXPECT_EQ(call.keepAlive, IsWorker() ? keepAlive : true) << call.url;
    }
    // The header goes out just when the worker is told not to keep the connection alive.
    EXPECT_EQ(server_->Seen(kEventPath).back().headers.contains("Connection"),
              IsWorker() && !keepAlive);
  }
}

TEST_P(TransportTest, ASilentServerTimesOut) {
  LogIn();
  // What allows a minute is cut short, to keep the test quick.
  Settings().RequestTimeout = 50;
  http_.before = [](engine::HttpRequest& request) {
    // The worker's calls already carry the 50 ms of the settings. This catches the look-up, and
    // the calls of the engine's transport, which carry a minute.
    if (request.timeout == 60s) request.timeout = 50ms;
  };
  server_->On(kEventPath, {.manner = Answer::Manner::Silent});
  EXPECT_THAT(WriteEvent().errors.at(0).ErrorMessage, StartsWith("Timeout"));
  server_->On("/ip", {.manner = Answer::Manner::Silent});
  EXPECT_THAT(LogIn().errors.at(0).ErrorMessage, StartsWith("Failed to get client IP: Timeout"));
}

TEST_P(TransportTest, ShutdownAbandonsCallsInFlight) {
  LogIn();
  // An hour for the worker's calls, so that a shutdown which waited for the answer would be
  // noticed.
  Settings().RequestTimeout = 3'600'000;
  server_->On(kEventPath, {.manner = Answer::Manner::Silent});
  // Declared before the client is reset and so still there if a callback were wrongly made during
  // the shutdown.
  Heard<WriteEventResponse> heard;
  for (int i = 0; i < 3; ++i) client_->Api().WritePlayerEvent({}, heard.Callbacks());
  // Goes on once the server has at least one of the calls, or the client might end before anything
  // is in flight.
  PumpUntil([&] { return !server_->Seen(kEventPath).empty(); });
  client_.reset();
  // Counts results and errors alike: an abandoned call reports neither.
  EXPECT_EQ(heard.Count(), 0u);
}

TEST_P(TransportTest, ManyCallsEachEndOnce) {
  LogIn();
  constexpr int kCalls = 5;
  Heard<WriteEventResponse> heard;
  for (int i = 0; i < kCalls; ++i) {
    client_->Api().WritePlayerEvent({}, heard.Callbacks({{"X-Number", std::to_string(i)}}));
  }
  Drain();
  EXPECT_EQ(heard.results.size(), kCalls);
  // The worker sends calls in the order they were made. The condition skips the loop for the
  // engine's transport, where no order is checked.
  for (int i = 0; IsWorker() && i < kCalls; ++i) {
    EXPECT_EQ(server_->Seen(kEventPath).at(i).headers.at("X-Number"), std::to_string(i));
  }
}

TEST_P(TransportTest, GzipIsDecodedWheneverItWasAskedFor) {
  Settings().CompressResponses = true;
  LogIn();
  // Only the engine's transport asks for gzip, so the rest of the test is left out for the worker.
  EXPECT_EQ(server_->Seen(kLoginPath).at(0).headers.contains("Accept-Encoding"), !IsWorker());
  if (IsWorker()) return;

  // The login's reply was plain, which must not switch the decoding off.
  const std::string packed = support::Gzip(kEventReply);
  server_->On(kEventPath, {packed});
  EXPECT_EQ(WriteEvent().results.at(0).EventId, "7");
  // A gzip stream ends in a trailer of 8 bytes. Cutting 9 takes the last byte of the packed data
  // too, so the reply is incomplete and must not be passed on in part.
  server_->On(kEventPath, {packed.substr(0, packed.size() - 9)});
  EXPECT_THAT(WriteEvent().errors.at(0).ErrorMessage, HasSubstr("damaged"));
  // The spaces pack down to a small fraction of their 9 MiB, so the limit has to be applied to the
  // unpacked size.
  server_->On(kEventPath, {support::Gzip(std::string(9 << 20, ' ') + kEventReply)});
  EXPECT_THAT(WriteEvent().errors.at(0).ErrorMessage, HasSubstr("too large"));

  // Simple calls follow the shared settings; a put asks for no encoding.
  server_->On("/file", {support::Gzip("bytes")});
  const std::string url = server_->Url() + "/file";
  EXPECT_EQ(SimpleCall(engine::HttpMethod::Get, url), "got bytes");
  EXPECT_EQ(SimpleCall(engine::HttpMethod::Post, url, "{}"), "got bytes");
  // The put asked for no encoding, so the packed bytes come back untouched.
  EXPECT_EQ(SimpleCall(engine::HttpMethod::Put, url, "new"), "got " + support::Gzip("bytes"));

  // Asked for but not unpacked, the reply goes on as it came: here it is no envelope.
  Settings().DecompressWithDownloadHandler = false;
  server_->On(kEventPath, {packed});
  EXPECT_EQ(WriteEvent().errors.at(0).ErrorMessage, packed);
  EXPECT_EQ(server_->Seen(kEventPath).back().headers.at("Accept-Encoding"), "gzip");
  EXPECT_EQ(SimpleCall(engine::HttpMethod::Get, url), "got " + support::Gzip("bytes"));
  std::string asked;
  // Taken by value because the brackets need a map that can be changed: they add an empty text
  // where the header is missing, which gives "PUT:" with nothing after it.
  for (SeenRequest request : server_->Seen("/file")) {
    asked += request.method + ":" + request.headers["Accept-Encoding"] + " ";
  }
  EXPECT_EQ(asked, "GET:gzip POST:gzip PUT: GET:gzip ");
}

TEST_P(TransportTest, SimpleCallsKeepTheirMethodAndReportFailures) {
  server_->On("/file", {"bytes"});
  server_->On("/gone", {"", 404});
  EXPECT_EQ(SimpleCall(engine::HttpMethod::Get, server_->Url() + "/file"), "got bytes");
  EXPECT_EQ(SimpleCall(engine::HttpMethod::Put, server_->Url() + "/file", "new"), "got bytes");
  EXPECT_EQ(SimpleCall(engine::HttpMethod::Post, server_->Url() + "/file"), "got bytes");
  // A 404 counts as a failure even for a simple call.
  EXPECT_EQ(SimpleCall(engine::HttpMethod::Put, server_->Url() + "/gone", "new"), "failed");
  // A file URL must fail instead of handing out a file of the device.
  EXPECT_EQ(SimpleCall(engine::HttpMethod::Get, "file:///etc/passwd"), "failed");

  std::string seen;
  for (const SeenRequest& request : server_->Seen("/file")) seen += request.method + request.body;
  // Method and body are strung together without a separator, so only the put shows a body, "new".
  EXPECT_EQ(seen, "GETPUTnewPOST");
}

TEST_P(TransportTest, CertificateAndHostNameAreAlwaysVerified) {
  // A certificate is accepted only if it is both trusted and made out to the address called; the
  // other two cases each lack one of these.
  const struct {
    const char* subject;
    bool isTrusted;
    bool isAccepted;
  } cases[] = {{"IP:127.0.0.1", true, true},
               {"IP:127.0.0.1", false, false},
               {"DNS:other.example", true, false}};
  // Set by hand, since a login would have to be scripted on each new server.
  client_->Settings().staticPlayer->ClientSessionTicket = "ticket-1234";
  CertificateValidation& validation = client_->Http().certificateValidation;
  // Asked to skip the validation, yet the cases below must come out the same.
  validation.SkipCertificateValidation();

  for (const auto& [subject, isTrusted, isAccepted] : cases) {
    const support::TempFolder folder;
    const support::TestCertificate certificate(folder.Path(), subject);
    const LoopbackServer server(&certificate);
    Settings().ProductionApiHost = server.Url();
    // The server's own certificate serves as the trusted one, or the client gets none for it.
    http_.real = platform::MakeCurlHttp(isTrusted ? certificate.certificateFile : "");

    validation.CustomCertValidationHook = nullptr;
    EXPECT_EQ(WriteEvent().errors.empty(), isAccepted) << subject;
    // A hook that accepts the key must not rescue a certificate that fails the other checks.
    validation.CustomCertValidationHook = PinnedKeyCertificateHandler(certificate.publicKey);
    EXPECT_EQ(WriteEvent().errors.empty(), isAccepted) << subject;
    if (IsWorker()) {
      // The reverse: a key other than the certificate's refuses the call even where the
      // certificate is trusted.
      validation.CustomCertValidationHook = PinnedKeyCertificateHandler("04AB");
      EXPECT_THAT(WriteEvent().errors.at(0).ErrorMessage, StartsWith("TrustFailure"));
    }
    // The calls without a hook and with the right key arrive, which makes 2. A refused call must
    // fail before its request, ticket included, reaches the server.
    EXPECT_EQ(server.Seen("/").size(), isAccepted ? 2u : 0u);
    // The server waits for open connections to end.
    http_.real = platform::MakeCurlHttp();
  }
}

using ChosenTransportTest = ClientFixture;
// The setting has more values than there are transports; this one must not end up on the worker.
INSTANTIATE_TEST_SUITE_P(, ChosenTransportTest, testing::Values(WebRequestType::CustomHttp));

TEST_P(ChosenTransportTest, OnlyTheWorkerThreadTransportIsChosenByItsNumber) {
  LogIn();
  // Only the worker-thread transport names itself to the server.
  EXPECT_FALSE(server_->Seen(kLoginPath).at(0).headers.contains("User-Agent"));
}

using WorkerTransportTest = ClientFixture;
INSTANTIATE_TEST_SUITE_P(, WorkerTransportTest, testing::Values(WebRequestType::HttpWebRequest));

TEST_P(WorkerTransportTest, AWorkerThatFailsStillEndsItsCall) {
  LogIn();
  // Thrown on the worker's own thread, where it has to be turned into an error for the caller.
  http_.before = [](engine::HttpRequest&) { throw std::runtime_error("out of sockets"); };
  EXPECT_THAT(WriteEvent().errors.at(0).ErrorMessage, StartsWith("Unhandled exception in Post : "));
  // The worker must have survived the exception to serve this next call.
  http_.before = [](engine::HttpRequest&) {};
  EXPECT_THAT(WriteEvent().errors, IsEmpty());
}

TEST(WorkerThreadTest, AJobPostedWhileTheThreadIsEndingIsServed) {
  // With no idle time the thread ends as soon as it runs out of jobs, so the repeated posts are
  // likely to meet one that is just ending.
  WorkerThread worker(0ms);
  for (int i = 0; i < 300; ++i) {
    // The job shares the promise, which thus lives until the job has run, even if the test has
    // already left the loop.
    const auto done = std::make_shared<std::promise<void>>();
    const std::future<void> served = done->get_future();
    worker.Post([done](const std::stop_token&) { done->set_value(); });
    // A lost job shows as a failure after a minute instead of hanging the test.
    ASSERT_EQ(served.wait_for(60s), std::future_status::ready);
  }
  while (worker.IsRunning()) std::this_thread::yield();
}

}  // namespace
}  // namespace backend
