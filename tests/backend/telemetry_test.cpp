/*
 * Covers what the client reports after a login: the device, the start of the session and the
 * periods of focus. A login reply that asks for it starts the collection; focus changes then queue
 * events, which leave in batches on a loss of focus, on quitting or as Update counts the seconds.
 * The tests set clock_ by hand, emit the signals of appEvents_ and read the events back from the
 * bodies the server has seen. Drain has to run before those are looked at.
 */
#include "backend/client_fixture.h"

namespace backend {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kBatchPath = "/log/WriteEvents";
constexpr const char* kReportPath = "/user/ReportDeviceInfo";
// A piece of the login reply's data, spliced in before other members, hence the comma at its end.
constexpr const char* kGatherAll =
    R"("SettingsForUser":{"GatherDeviceInfo":true,"GatherFocusInfo":true},)";

std::vector<EventContents> EventsOf(const SeenRequest& batch) {
  return DeserializeObject<WriteEventsRequest>(batch.body).Events.value();
}

// Nothing is checked here: the payload must be an object that holds the name.
JsonValue Fact(const EventContents& event, const char* name) {
  return *event.Payload.As<JsonObject>()->Find(name);
}

TEST_OVER_BOTH_TRANSPORTS(TelemetryTest);

TEST_P(TelemetryTest, ALoginThatAsksGetsTheDeviceReportAndTheSessionStart) {
  server_->On(kLoginPath, {LoginReply(kGatherAll)});
  // The report is refused with a message that repeats the device id, to show that the log masks it
  // and that the session start goes out all the same.
  server_->On(kReportPath, {R"({"code":400,"errorMessage":"Who is device-1234?"})"});
  LogIn();

  const SeenRequest report = server_->Seen(kReportPath).at(0);
  EXPECT_EQ(report.headers.at("X-Authorization"), "ticket-1234");
  const JsonObject info = DeserializeObject<DeviceInfoRequest>(report.body).Info.value();
  // The size and three positions pin the order of the facts, not just their values.
  EXPECT_EQ(info.size(), 28u);
  EXPECT_EQ(info.At(0), JsonObject::Entry("ProductName", "Quendrix"));
  EXPECT_EQ(info.At(15), JsonObject::Entry("DeviceUniqueId", "device-1234"));
  EXPECT_EQ(info.At(22), JsonObject::Entry("ProcessorCount", 8));
  EXPECT_THAT(LogText(), HasSubstr("OnGatherFail: /ReportDeviceInfo: Who is ***?"));

  const SeenRequest batch = server_->Seen(kBatchPath).at(0);
  EXPECT_EQ(batch.headers.at("X-EntityToken"), "token-1234");
  // The whole body is compared, which pins the order of members and the nulls. ClientSessionID
  // can't be known beforehand, so it is taken from the batch itself.
  EXPECT_EQ(
      batch.body,
      R"({"CustomTags":null,"Events":[{"CustomTags":null,"Entity":{"Id":"E1","Type":"player"},)"
      R"("EventNamespace":"com.zubeno.events.sessions","Name":"client_session_start",)"
      R"("OriginalId":null,"OriginalTimestamp":"2027-03-10T00:00:00Z","Payload":{"UserID":"U1",)"
      R"("DeviceType":"Desktop","DeviceModel":"PC","OS":"Debian","ClientSessionID":")" +
          ToDisplayText(Fact(EventsOf(batch).at(0), "ClientSessionID")) +
          R"("},"PayloadJSON":null}],"AuthenticationContext":null})");
}

TEST_P(TelemetryTest, NothingIsSentUnaskedOrAgainstTheSettings) {
  const std::string withoutEntity =
      R"({"code":200,"data":{)" + std::string(kGatherAll) + R"("SessionTicket":"ticket-1234"}})";
  const struct {
    std::string reply;
    bool disableDeviceInfo;
    bool disableFocusTime;
  } cases[] = {// The server asks for nothing.
               {LoginReply(), false, false},
               // It asks, but the login names no entity to count the time of.
               {withoutEntity, true, false},
               // It asks, and the settings refuse.
               {LoginReply(kGatherAll), true, true}};
  for (const auto& [reply, disableDeviceInfo, disableFocusTime] : cases) {
    SCOPED_TRACE(&reply - &cases[0].reply);
    server_->On(kLoginPath, {reply});
    Settings().DisableDeviceInfo = disableDeviceInfo;
    // Set anew in each round, because the login of the round before may have turned it on.
    Settings().DisableFocusTimeCollection = disableFocusTime;
    EXPECT_THAT(LogIn().errors, IsEmpty());
    // Where the settings let it be, the answer turns the collection off for good.
    EXPECT_TRUE(disableFocusTime || Settings().DisableFocusTimeCollection);
    // A loss of focus, ten seconds of updates and quitting are the occasions on which queued
    // events would leave.
    appEvents_.focusChanged.Emit(false);
    client_->Update(10);
    appEvents_.quitting.Emit();
    Drain();
    EXPECT_THAT(server_->Seen(kReportPath), IsEmpty());
    EXPECT_THAT(server_->Seen(kBatchPath), IsEmpty());
  }
}

TEST_P(TelemetryTest, FocusPeriodsAreMeasuredAndSentOnLoss) {
  server_->On(kLoginPath, {LoginReply(kGatherAll)});
  LogIn();
  // The clock moves before each change. The gain after 7 s is recorded with a duration of 0, and
  // the loss 90 s later with 90. Then the clock goes back an hour, which must count as 0 and not
  // as -3600.
  for (const auto& [wait, isFocused] : {std::pair(7s, true), {90s, false}, {-3600s, true}}) {
    clock_.Advance(wait);
    appEvents_.focusChanged.Emit(isFocused);
    Drain();
  }
  // Batch 0 is the session start. The loss of focus sends the queued gain along with it, without
  // waiting for an Update.
  const std::vector<EventContents> period = EventsOf(server_->Seen(kBatchPath).at(1));
  ASSERT_EQ(period.size(), 2u);
  EXPECT_EQ(Fact(period[0], "FocusStateDuration"), 0);
  EXPECT_EQ(Fact(period[1], "FocusStateDuration"), 90);
  EXPECT_EQ(Fact(period[1], "FocusState"), false);
  // A gain and the loss that ends it share one id; the next gain starts a new one.
  EXPECT_EQ(Fact(period[1], "FocusID"), Fact(period[0], "FocusID"));

  // Quitting sends at once what is still queued, here the gain after the clock went back.
  appEvents_.quitting.Emit();
  Drain();
  const EventContents back = EventsOf(server_->Seen(kBatchPath).at(2)).at(0);
  EXPECT_EQ(Fact(back, "FocusStateDuration"), 0);
  EXPECT_NE(Fact(back, "FocusID"), Fact(period[0], "FocusID"));
}

TEST_P(TelemetryTest, BatchesOfTenLeaveEveryFiveSecondsAndAFailedOneIsDropped) {
  server_->On(kLoginPath, {LoginReply(kGatherAll)});
  LogIn();
  server_->On(kBatchPath, {"down", 503});
  // Gains of focus only queue, so all 23 events wait for the timer.
  for (int i = 0; i < 23; ++i) appEvents_.focusChanged.Emit(true);

  std::vector<std::size_t> sizes;
  for (int second = 1; second <= 20; ++second) {
    const std::size_t before = server_->Seen(kBatchPath).size();
    client_->Update(1);
    Drain();
    const std::vector<SeenRequest> batches = server_->Seen(kBatchPath);
    // Nothing left in this second; the check below is for the seconds in which a batch did.
    if (batches.size() == before) continue;
    EXPECT_EQ(second % 5, 0);
    sizes.push_back(EventsOf(batches.back()).size());
  }
  // The batches leave at 5, 10 and 15 s. Had a failed one been kept, its events would be sent
  // again and there would be a further batch by 20 s.
  EXPECT_THAT(sizes, ElementsAre(10, 10, 3));
  EXPECT_THAT(LogText(), HasSubstr("Failed to send session data. Error: /WriteEvents: "));
}

TEST_P(TelemetryTest, EventsWaitWithinABoundUntilTheyCanBeSent) {
  server_->On(kLoginPath, {LoginReply(kGatherAll)});
  LogIn();
  // A loss of focus would send at once, but without an entity token the events can only queue, and
  // beyond the bound they are not kept.
  client_->Settings().staticPlayer->EntityToken = "";
  for (int i = 0; i < 500; ++i) appEvents_.focusChanged.Emit(false);
  client_->Settings().staticPlayer->EntityToken = "token-1234";
  // Now the token is back but the service has no host. An attempt that can't be made must leave
  // the events queued, unlike a batch that was sent and failed.
  Settings().ProductionApiHost = "";
  client_->Update(5);

  Settings().ProductionApiHost = server_->Url();
  // Thirty rounds of ten events make room for 300, so kMaxQueuedEvents must not exceed that, or
  // the count below falls short.
  for (int i = 0; i < 30; ++i) {
    client_->Update(5);
    Drain();
  }
  std::size_t sent = 0;
  for (const SeenRequest& batch : server_->Seen(kBatchPath)) sent += EventsOf(batch).size();
  // The 1 is the session start, sent at the login.
  EXPECT_EQ(sent, 1 + ScreenTimeTracker::kMaxQueuedEvents);
}

}  // namespace
}  // namespace backend
