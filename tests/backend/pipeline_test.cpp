/*
 * Runs client calls from end to end over both transports: the checks made before sending, the
 * headers and credentials sent, and the events and callbacks raised on the answer. A test scripts
 * the server's replies with On, makes a call, then checks what the callbacks heard, what was
 * logged and which requests the server has seen. LogIn and WriteEvent return what their callbacks
 * heard, whereas a call made straight on the API needs Drain before its outcome can be checked.
 * Other tests need a login first, since player events are refused without a session ticket.
 */
#include <cmath>
#include <optional>

#include "backend/api/events_api.h"
#include "backend/busy_threads.h"
#include "backend/client_fixture.h"
#include "backend/head_recorder.h"

namespace backend {
namespace {

using namespace std::string_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::Not;
using testing::StartsWith;
using testing::Throws;

// The matcher runs the callable itself, so the statement under test has to be handed over as a
// lambda and not be called beforehand.
auto IsRefusedWith(ZubenoExceptionCode code) {
  return Throws<ZubenoException>(testing::Field(&ZubenoException::Code, code));
}

TEST_OVER_BOTH_TRANSPORTS(PipelineTest);

TEST_P(PipelineTest, MisuseIsThrownBeforeAnythingIsSent) {
  // Run twice, first with nobody logged in and last with an empty TitleId, so that the exception's
  // code tells the two refusals apart.
  const auto write = [&] { client_->Api().WritePlayerEvent({}, {}); };
  EXPECT_THAT(write, IsRefusedWith(ZubenoExceptionCode::NotLoggedIn));
  EXPECT_THAT([&] { ZubenoEventsInstanceAPI(client_->Http(), nullptr); },
              IsRefusedWith(ZubenoExceptionCode::AuthContextRequired));

  // A session ticket alone is no login for the events API, whose calls go out with an entity
  // token, so both calls below are still refused.
  client_->Settings().staticPlayer->ClientSessionTicket = "ticket-1234";
  ZubenoEventsInstanceAPI events(client_->Http(), client_->Settings().staticPlayer);
  EXPECT_THAT([&] { events.WriteEvents({}, {}); }, IsRefusedWith(ZubenoExceptionCode::NotLoggedIn));
  EXPECT_THAT([&] { events.WriteTelemetryEventsWithTelemetryKey({}, {}); },
              IsRefusedWith(ZubenoExceptionCode::NotLoggedIn));
  Settings().TitleId = "";
  // With the ticket in place, the empty title is the reason left for refusing the call.
  EXPECT_THAT(write, IsRefusedWith(ZubenoExceptionCode::TitleNotSet));
  EXPECT_FALSE(client_->Http().IsInitialized());
}

TEST_P(PipelineTest, EveryFailedLoginEndsInItsErrorCallback) {
  // A code of 200 is not enough for success: a login without a session ticket must end in the
  // error callback.
  server_->On(kLoginPath, {R"({"code":200,"data":{"UserId":"U1","SessionTicket":""}})"});
  EXPECT_THAT(LogIn().errors.at(0).ErrorMessage, HasSubstr("no session ticket"));

  // A date that can't be read spoils the whole reply, and the error then carries the reply's text,
  // ticket included. Logging its report shows that the ticket is masked there.
  server_->On(kLoginPath, {LoginReply(R"("LastLoginTime":"yesterday",)")});
  client_->Log().Error(LogIn().errors.at(0).GenerateErrorReport());
  EXPECT_THAT(LogText(), HasSubstr(R"("SessionTicket":"***")"));

  Settings().ProductionApiHost = "";
  EXPECT_EQ(LogIn().errors.at(0).ErrorMessage, "Service 'user' not found in ServiceEndpoints.");

  // The address look-up comes before the login, so its failure ends the login with nothing sent to
  // the login path. The report starts with a bare colon, as no API path belongs to this error.
  server_->On("/ip", {"busy", 503});
  const ZubenoError lookup = LogIn().errors.at(0);
  EXPECT_EQ(lookup.GenerateErrorReport(), ": Failed to get client IP: HTTP status 503");
  EXPECT_EQ(lookup.HttpCode, 0);
  EXPECT_EQ(lookup.CustomData, JsonValue("mine"));
  // A failed look-up must not say `Success`, which is all that a record holds by default.
  EXPECT_EQ(lookup.Error, ZubenoErrorCode::ConnectionError);

  // Of the four logins, the first two got as far as the login path; the third had no host and the
  // fourth failed in the look-up.
  EXPECT_EQ(server_->Seen(kLoginPath).size(), 2u);
  EXPECT_FALSE(client_->Api().IsClientLoggedIn());
}

TEST_P(PipelineTest, TheLookedUpTextIsSentAsTheClientsAddress) {
  // Only the worker's client sends a header without a value; the engine's leaves it out and says
  // so.
  const std::optional<std::string> empty =
      IsWorker() ? std::optional<std::string>("") : std::nullopt;
  // Each pair holds the look-up's answer and the header value expected at the login, nullopt
  // meaning no header. White space at the ends is trimmed, but a line break or NUL inside drops
  // the header whole instead of cutting the text there. The s suffix keeps the bytes after the
  // NUL, which a plain literal would lose on conversion.
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"2001:db8::1", "2001:db8::1"},
      {"\t203.0.113.7\r\n", "203.0.113.7"},
      {"<html> a page </html>", "<html> a page </html>"},
      {"", empty},
      {" \n", empty},
      {"1.2.3.4\r\nX-Evil: 1", std::nullopt},
      {"1.2.3.4\nX-Evil: 1", std::nullopt},
      {"1.2.3.4\0junk"s, std::nullopt}};
  // The login goes where every header line is seen as it was sent.
  const HeadRecorder backend(LoginReply());
  // Just the API host moves to the recorder; the look-up still goes to server_, where the loop
  // scripts its answers.
  Settings().ProductionApiHost = backend.Url();
  for (const auto& [body, sent] : cases) {
    SCOPED_TRACE(testing::PrintToString(body));
    server_->On("/ip", {body});
    // The caller's own header differs in letter case. It must give way to the looked-up address,
    // and must not step in when that is left out.
    EXPECT_EQ(LogIn({{"x-client-ip", "mine"}}).results.size(), 1u);
    const std::string head = backend.Heads().back();
    EXPECT_THAT(head, StartsWith("POST /user/LoginWithCustomID?"));
    EXPECT_EQ(HeaderLine(head, "X-Client-IP"), sent);
    EXPECT_THAT(head, Not(HasSubstr("mine")));
    EXPECT_THAT(head, Not(HasSubstr("X-Evil")));
  }
  // Compares two truths: the message is in the log exactly when the engine's transport is in use.
  EXPECT_EQ(LogText().find("Null header: X-Client-IP = \n") != std::string::npos, !IsWorker());
  EXPECT_THAT(LogText(), HasSubstr(R"(Invalid header left out: "X-Client-IP")"));
}

TEST_P(PipelineTest, HeadersAreRankedAndChecked) {
  LogIn();
  client_->Http().GlobalHeaderInjection = {{"X-Both", "global"}, {"X-Global", "global"}};
  // A caller's header beats a global one of the same name, but not those the client sets itself,
  // whatever their letter case. Values with a line break or a NUL are left out whole.
  WriteEvent({{"X-Both", "caller"},
              {"x-zubenosdk", "caller"},
              {"content-type", "text/plain"},
              {"X-Split", "a\r\nX-Evil: 1"},
              {"X-Nul", "a\0b"s},
              {"X-Empty", ""}});
  const auto headers = server_->Seen(kEventPath).at(0).headers;
  EXPECT_EQ(headers.at("X-Both"), "caller");
  EXPECT_EQ(headers.at("X-Global"), "global");
  EXPECT_EQ(headers.at("Content-Type"), "application/json");
  // Names are compared by exact spelling, so a lower-case content-type here would mean that the
  // caller's header went out beside the Content-Type checked above.
  for (const char* name : {"x-zubenosdk", "content-type", "X-Split", "X-Evil", "X-Nul"}) {
    EXPECT_THAT(headers, Not(Contains(Key(name))));
  }
  EXPECT_EQ(LogText().find("Null header: X-Empty = ") == std::string::npos, IsWorker());
}

TEST_P(PipelineTest, CredentialsGoOnlyWhereTheyBelong) {
  const Heard<LoginResult> login = LogIn();
  EXPECT_EQ(login.results.at(0).AuthenticationContext->EntityId, "E1");
  // The result does hold the context, as just checked, but its JSON has null in that place, which
  // keeps the credentials out of serialized results.
  EXPECT_THAT(*login.results[0].ToJson(), HasSubstr(R"("AuthenticationContext":null,"Request":{)"));

  // The same extra headers go into both calls, so that a credential which the first call added to
  // them would show up in the second, where the last check looks for it.
  const Reply<WriteEventResponse> reused{.extraHeaders = {{"X-Mine", "1"}}};
  WriteClientPlayerEventRequest request;
  request.AuthenticationContext = std::make_shared<ZubenoAuthenticationContext>();
  // A context in the request takes precedence over the logged-in player's. Its ticket travels in
  // the header and must not be repeated in the body.
  request.AuthenticationContext->ClientSessionTicket = "other-ticket";
  client_->Api().WritePlayerEvent(request, reused);
  Drain();
  const SeenRequest event = server_->Seen(kEventPath).at(0);
  EXPECT_EQ(event.headers.at("X-Authorization"), "other-ticket");
  EXPECT_THAT(event.body, Not(HasSubstr("other-ticket")));

  // An operation that names no service goes to that of the call before it.
  ZubenoEventsInstanceAPI(client_->Http(), client_->Settings().staticPlayer)
      .ListTelemetryKeys({}, {.extraHeaders = reused.extraHeaders});
  Drain();
  const SeenRequest list = server_->Seen("/log/Event/ListTelemetryKeys").at(0);
  EXPECT_EQ(list.headers.at("X-EntityToken"), "token-1234");
  EXPECT_THAT(list.headers, Not(Contains(Key("X-Authorization"))));
}

TEST_P(PipelineTest, ListenersAndCallbacksThatThrowStopNothing) {
  LogIn();
  std::vector<std::string> steps;
  // Notes the step before throwing, so the order stays visible although the exception is swallowed
  // further up.
  const auto fail = [&](const char* step) {
    steps.push_back(step);
    throw std::runtime_error("thrown on purpose");
  };
  // Both connections are kept in variables, as a listener stays connected only while its
  // connection lives.
  const engine::Connection events =
      client_->Http().ApiProcessingEventHandler.Connect([&](const ApiProcessingEventArgs& event) {
        fail(event.EventType == ApiProcessingEventType::Pre ? "pre" : "post");
      });
  const engine::Connection errors = client_->Http().ApiProcessingErrorEventHandler.Connect(
      [&](const auto&, const auto&) { fail("error event"); });

  for (const char* reply : {R"({"code":200,"data":{}})", R"({"code":500})"}) {
    server_->On(kEventPath, {reply});
    client_->Api().WritePlayerEvent(
        {}, {[&](const auto&) { fail("result"); }, [&](const auto&) { fail("error"); }});
    Drain();
  }
  // The good reply gives "pre", "post", "result"; the one with code 500 gives "pre", "error
  // event", "error" and no "post".
  EXPECT_THAT(steps, ElementsAre("pre", "post", "result", "pre", "error event", "error"));
  EXPECT_THAT(LogText(), HasSubstr("thrown on purpose"));
}

TEST_P(PipelineTest, ListenersMayComeAndGoOnAnyThreadAndHearOnTheMainOne) {
  LogIn();
  server_->On(kEventPath, {R"({"code":500})"});
  ZubenoHttp& http = client_->Http();
  const std::thread::id mainThread = std::this_thread::get_id();
  int heard = 0;
  const auto hear = [&] {
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    ++heard;
  };
  engine::Connection events;
  engine::Connection errors;
  // The listeners connect on another thread but must be called on the main one. The join also
  // makes both assignments visible here before the first call.
  std::jthread([&] {
    events = http.ApiProcessingEventHandler.Connect([&](const auto&) { hear(); });
    errors = http.ApiProcessingErrorEventHandler.Connect([&](const auto&, const auto&) { hear(); });
  }).join();

  // Others keep connecting and disconnecting meanwhile, on threads of their own.
  auto others = std::make_optional<BusyThreads>(3, [&] {
    const engine::Connection event = http.ApiProcessingEventHandler.Connect([](const auto&) {});
    const engine::Connection error =
        http.ApiProcessingErrorEventHandler.Connect([](const auto&, const auto&) {});
  });
  constexpr int kCalls = 20;
  for (int i = 0; i < kCalls; ++i) WriteEvent();
  std::jthread([&] {
    events.Disconnect();
    errors.Disconnect();
  }).join();
  // Sent after the disconnection, so it must not count: the total stays at 2 * 20 = 40.
  WriteEvent();
  others.reset();
  // Each failed call raises the event before it, and the error event.
  EXPECT_EQ(heard, 2 * kCalls);
}

TEST_P(PipelineTest, ACallerThatTriesAgainAtOnceIsAnsweredOneFrameLater) {
  // Without an address service a login fails in the next frame, by an action handed to the pump.
  // One that a callback hands over waits for the frame after, or this frame would never end.
  Settings().PublicIpUrl = "";
  // Bounds the retries. If the pump ran handed-over actions within the same frame, the first
  // Update would count 100 failures and fail the check, where an unbounded retry would hang the
  // test.
  constexpr int kPatience = 100;
  int failures = 0;
  // The lambda calls itself through this variable, which must therefore outlive the frames below.
  std::function<void()> logIn = [&] {
    client_->Api().LoginWithCustomID({}, {{}, [&](const ZubenoError&) {
                                            if (++failures < kPatience) logIn();
                                          }});
  };
  logIn();
  for (int frame = 1; frame <= 3; ++frame) {
    client_->Update(0);
    EXPECT_EQ(failures, frame);
  }
}

TEST_P(PipelineTest, ARequestThatCannotBeWrittenFailsUnsent) {
  LogIn();
  WriteClientPlayerEventRequest request;
  // JSON has no form for NaN, so writing the body fails. That must reach the error callback once,
  // as an answer would, and not be thrown at the caller.
  request.Body = JsonObject{{"ratio", std::nan("")}};
  Heard<WriteEventResponse> heard;
  client_->Api().WritePlayerEvent(request, heard.Callbacks());
  Drain();
  EXPECT_EQ(heard.errors.size(), 1u);
  EXPECT_THAT(server_->Seen(kEventPath), IsEmpty());
}

}  // namespace
}  // namespace backend
