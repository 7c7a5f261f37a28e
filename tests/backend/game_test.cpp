#include "backend/client_fixture.h"
#include "backend/game/server_controller.h"
#include "backend/game/test_panel.h"

namespace backend {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Key;
using testing::Not;
using testing::Pair;

TEST_OVER_BOTH_TRANSPORTS(GameTest);

TEST_P(GameTest, LogsInAndReportsAPurchase) {
  ZubenoServerController controller(*client_);
  controller.OnLogCurrentStateUser("too.early", "Shop", {});
  PumpUntil([&] { return controller.IsLoggedIn(); });
  controller.OnLogCurrentStateUser("coin1", "Shop", {12, 900, 1, 2, 3, 4, 5, 6, 7});
  Drain();

  EXPECT_EQ(server_->Seen("/ip").at(0).target, "/ip?format=text");
  const SeenRequest login = server_->Seen(kLoginPath).at(0);
  EXPECT_EQ(login.method + " " + login.target,
            "POST /user/LoginWithCustomID?sdk=QentzSDK-2.196.240621&engine=1.0&platform=Linux");
  EXPECT_EQ(login.body,
            R"({"CreateAccount":true,"CustomId":"device-1234","CustomTags":null,)"
            R"("EncryptedRequest":null,"InfoRequestParameters":null,"PlayerSecret":null,)"
            R"("TitleId":"test","AuthenticationContext":null})");
  EXPECT_THAT(login.headers, IsSupersetOf({Pair("X-Client-IP", "203.0.113.7"),
                                           Pair("X-ReportErrorAsSuccess", "true"),
                                           Pair("X-ZubenoSDK", "QentzSDK-2.196.240621"),
                                           Pair("Content-Type", "application/json")}));
  EXPECT_THAT(login.headers, Not(Contains(Key("X-Authorization"))));
  if (IsWorker()) {
    EXPECT_EQ(login.headers.at("User-Agent"), "QentzEngine-Qentz; Version: 1.0");
  }
  // The worker-thread transport warns once that no check of its own was set up.
  const std::string log = LogText();
  const std::size_t warning = log.find("you have not set up a HttpWebRequest certificate");
  EXPECT_EQ(warning != std::string::npos, IsWorker());
  EXPECT_EQ(log.find("you have not set up", warning + 1), std::string::npos);

  const std::vector<SeenRequest> events = server_->Seen(kEventPath);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].headers.at("X-Authorization"), "ticket-1234");
  EXPECT_EQ(events[0].body,
            R"({"Body":{"level":12,"IdIAP":"coin1","Coin":900,"CountBooster1":1,"CountBooster2":2,)"
            R"("CountBooster3":3,"LogLoseStreak":4,"LogWinStreak":5,"CurrentTreasureIsland":6,)"
            R"("CurrentWinStreak100":7,"PositionBuy":"Shop"},"CustomTags":null,)"
            R"("EventName":"LogEventIAP","Timestamp":null,"AuthenticationContext":null})");
  EXPECT_THAT(LogText(), HasSubstr("Login successfully UserID = U1 NewlyCreated = True\n"
                                   "Success Log State Event\n"));

  client_->Api().ForgetAllCredentials();
  EXPECT_NO_THROW(controller.OnLogCurrentStateUser("coin1", "Shop", {}));
}

TEST_P(GameTest, APurchaseReportedJustBeforeAPauseOrTheEndStillLeaves) {
  ZubenoServerController controller(*client_);
  PumpUntil([&] { return controller.IsLoggedIn(); });
  // No frame follows either notice: the client itself moves on the calls that it counts in flight.
  const std::function<void()> notices[] = {[&] { appEvents_.pauseChanged.Emit(true); },
                                           [&] { appEvents_.quitting.Emit(); }};
  for (const auto& notice : notices) {
    controller.OnLogCurrentStateUser("coin1", "Shop", {});
    EXPECT_EQ(client_->Http().GetPendingMessages(), 1);
    notice();
    EXPECT_EQ(client_->Http().GetPendingMessages(), 0);
  }
  client_.reset();
  EXPECT_EQ(server_->Seen(kEventPath).size(), 2u);
  const std::string log = LogText();
  EXPECT_NE(log.find("Success Log State Event", log.find("Success Log State Event") + 1),
            std::string::npos);
}

TEST_P(GameTest, WithTheDefaultSettingsNothingIsSent) {
  Settings() = {};
  http_.before = [](engine::HttpRequest& request) { ADD_FAILURE() << request.url; };
  ZubenoServerController controller(*client_);
  client_->Update(0);
  controller.OnLogCurrentStateUser("coin1", "Shop", {});
  appEvents_.focusChanged.Emit(false);
  appEvents_.quitting.Emit();
  EXPECT_FALSE(controller.IsLoggedIn());
  EXPECT_THAT(LogText(), HasSubstr(": Failed to get client IP: "));
}

TEST_P(GameTest, ThePanelTriesEveryOperationAndShowsNoSecret) {
  server_->On(
      "/user/GetAccountInfo",
      {R"({"code":200,"data":{"AccountInfo":{"CustomIdInfo":{"CustomId":"device-1234"}}}})"});
  server_->On(kEventPath, {R"({"code":401,"errorMessage":"ticket-1234 has expired"})"});
  ZubenoTest panel(*client_);
  std::vector<std::string> lines;
  const engine::Connection listening =
      panel.reported.Connect([&](const std::string& line) { lines.push_back(line); });

  panel.Press(ZubenoTest::Buttons()[0]);
  PumpUntil([&] { return lines.size() == 2; });
  for (const ZubenoTest::Button& button : ZubenoTest::Buttons()) {
    panel.Press(button);
    Drain();
  }
  EXPECT_THAT(
      lines, testing::ElementsAre(
                 "Must be logged in to call this method", HasSubstr("Login successfully"),
                 HasSubstr(R"("CustomIdInfo":{"CustomId":"***"})"), "Update user info successfully",
                 "Update user info successfully", "/WritePlayerEvent: *** has expired",
                 HasSubstr(R"("CountryCode":"all")"), HasSubstr(R"("CountryCode":"local")"),
                 "Successfully submitted high score",
                 R"({"Player":null,"Request":{"AuthenticationContext":null},"CustomData":null})"));
  EXPECT_THAT(server_->Seen("/user/UpdatePlayerStatistics").at(0).body,
              HasSubstr(R"([{"StatisticName":"HighScore","Value":700,"Version":null}])"));
}

TEST_P(GameTest, APanelMayCloseBeforeItsLoginEnds) {
  { const ZubenoTest panel(*client_); }
  PumpUntil([&] { return client_->Api().IsClientLoggedIn(); });
  EXPECT_THAT(LogText(), Not(HasSubstr("Login successfully")));
  EXPECT_THAT(server_->Seen("/log"), IsEmpty());
}

}  // namespace
}  // namespace backend
