/*
 * Runs the game, and the backend panel by itself, against a local server and checks what they send
 * and what they show. A test that talks to the server writes the settings first and starts the
 * program afterwards, then runs frames until the awaited request or text has come. These waits are
 * limited by the wall clock, while the replies are canned texts registered by path.
 */
#include <chrono>

#include "app/backend_panel.h"
#include "engine/core/files.h"
#include "support/game_fixture.h"
#include "support/loopback_server.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

/// The server comes first, so that it outlives the connections of whoever uses it.
struct Served {
  Served() {
    server.On("/ip", {"203.0.113.7"});
    server.On("/LoginWithCustomID", {R"({"code":200,"data":{"SessionTicket":"t","UserId":"U1"}})"});
  }

  // Names this server both as the backend and as the place to ask for the public address. Call it
  // before the program starts. A failed ASSERT leaves just this function, so the calling test
  // would still go on.
  void PointAtServer(const support::TempFolder& dataFolder) const {
    const nlohmann::json settings = {
        {"backend",
         {{"ProductionEnvironmentUrl", server.Url()}, {"PublicIpUrl", server.Url() + "/ip"}}}};
    ASSERT_TRUE(engine::WriteFile(dataFolder / "settings.json", settings.dump()));
  }

  /// Game time says nothing about how long a real server takes.
  static bool RunUntil(playtest::Driver& driver, const std::function<bool()>& condition) {
    // A steady clock is not moved by changes of the system time, so the limit stays one minute.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      // One frame at a time, so that the condition is looked at again after each.
      driver.RunFrames(1);
    }
    return true;
  }

  support::LoopbackServer server;
};

// Bases are destroyed in reverse order, so the game goes before the server does.
class Backend : public Served, public support::GameFixture {};

TEST_F(Backend, TheGameLogsInAsOneDeviceAndReportsThePlayersState) {
  PointAtServer(dataFolder);
  StartAtHome(12, {{"Coin", 900}, {"CountBoosterGetHumanAroundHole", 5}, {"LogWinStreak", 3}});
  // A report is dropped until the login has ended.
  ASSERT_TRUE(RunUntil(*this, [&] {
    // Emitted anew at each check until one gets through. More than one report may arrive that way,
    // so the test reads the first and does not count them.
    Context().services.purchases.purchaseReported.Emit("pack", "Shop");
    return !server.Seen("/WritePlayerEvent").empty();
  }));
  // The level, the coins, the 5 of the second booster and the win streak of 3 are the values
  // stored above; the other two boosters were not set and stand at 2.
  EXPECT_THAT(
      server.Seen("/WritePlayerEvent")[0].body,
      HasSubstr(R"({"level":12,"IdIAP":"pack","Coin":900,"CountBooster1":2,)"
                R"("CountBooster2":5,"CountBooster3":2,"LogLoseStreak":0,"LogWinStreak":3,)"
                R"("CurrentTreasureIsland":0,"CurrentWinStreak100":0,"PositionBuy":"Shop"})"));

  Relaunch();
  ASSERT_TRUE(RunUntil(*this, [&] { return server.Seen("/Login").size() == 2; }));
  // Equal bodies mean that the second run logged in under the same identity as the first.
  EXPECT_EQ(server.Seen("/Login")[0].body, server.Seen("/Login")[1].body);
}

TEST_F(Backend, APurchaseIsReportedWithThePlayersStateAfterItsGrant) {
  // A login that asks for the device report: the client sends it before the game hears that the
  // login has succeeded, so the report's arrival says that purchases are reported from now on.
  server.On("/LoginWithCustomID", {R"({"code":200,"data":{"SessionTicket":"t","UserId":"U1",)"
                                   R"("SettingsForUser":{"GatherDeviceInfo":true}}})"});
  PointAtServer(dataFolder);
  StartAtHome(12, {{"Coin", 900}, {"CountBoosterGetHumanAroundHole", 5}});
  ASSERT_TRUE(RunUntil(*this, [&] { return !server.Seen("/ReportDeviceInfo").empty(); }));

  Tap("TabShop");
  Tap("BuyNoadsbundle");
  ASSERT_EQ(providers.store.asked.back(), "zubeno.game.tarvel.kesh.noadsbundle");
  providers.store.Pay(providers.store.asked.back());
  ASSERT_TRUE(RunUntil(*this, [&] { return !server.Seen("/WritePlayerEvent").empty(); }));

  // The bundle gives 2000 coins and five of each booster.
  EXPECT_EQ(Context().wallet.Coin(), 2900);
  const nlohmann::json event = nlohmann::json::parse(server.Seen("/WritePlayerEvent")[0].body);
  EXPECT_EQ(event["EventName"], "LogEventIAP");
  EXPECT_EQ(event["Body"]["IdIAP"], "zubeno.game.tarvel.kesh.noadsbundle");
  // The state is read after the grant: 900 + 2000 = 2900 coins, and the boosters go from 2, 5 and
  // 2 to 7, 10 and 7.
  EXPECT_EQ(event["Body"]["Coin"], 2900);
  EXPECT_EQ(event["Body"]["CountBooster1"], 7);
  EXPECT_EQ(event["Body"]["CountBooster2"], 10);
  EXPECT_EQ(event["Body"]["CountBooster3"], 7);
  EXPECT_EQ(server.Seen("/WritePlayerEvent").size(), 1u);
}

TEST_F(Backend, AnUnusableSettingIsShownAndTheGamePlaysOn) {
  // A negative timeout has to be told to the player by the setting's name, without keeping the
  // game from reaching home.
  ASSERT_TRUE(
      engine::WriteFile(dataFolder / "settings.json", R"({"backend":{"RequestTimeout":-1}})"));
  StartAtHome(3);
  EXPECT_THAT(Texts(), Contains(HasSubstr("RequestTimeout")));
}

// Makes the panel a program that the driver can run without the game. It loads its settings from
// the runtime's storage, and so from the data folder given to the driver.
struct PanelProgram : playtest::Program, app::BackendPanel {
  explicit PanelProgram(platform::Runtime& runtime)
      : BackendPanel(runtime.GetStage(), runtime.GetDevice(), runtime.GetStorage().LoadSettings(),
                     {}) {}
};

TEST(BackendPanel, ShowsTheLoginAndWhatAButtonBringsBackWithoutItsSecrets) {
  Served served;
  served.server.On("/GetLeaderboard", {R"({"code":200,"data":{"Leaderboard":[{"UserId":"U7"}]}})"});
  served.server.On(
      "/GetAccountInfo",
      {R"({"code":200,"data":{"AccountInfo":{"CustomIdInfo":{"CustomId":"device-12"}}}})"});
  // Declared before the driver, the folder and the server both outlive the program that uses them.
  const support::TempFolder dataFolder;
  served.PointAtServer(dataFolder);
  playtest::Driver driver(
      {.start = [](platform::Runtime& runtime,
                   const playtest::Options&) { return std::make_unique<PanelProgram>(runtime); }},
      {.dataDir = dataFolder.Path()});
  // The same id as in the canned account reply, so that the last check has a known text to look
  // for.
  driver.Preferences().SetString("DeviceUniqueIdentifier", "device-12");
  const auto comesToShow = [&](const char* text) {
    return Served::RunUntil(
        driver, [&] { return testing::Value(driver.Texts(), Contains(HasSubstr(text))); });
  };

  ASSERT_TRUE(comesToShow("Login successfully UserID = U1"));
  EXPECT_EQ(driver.Buttons().size(), 8u);
  driver.Press("GetLeaderboard2");
  EXPECT_TRUE(comesToShow(R"("UserId":"U7")"));
  driver.Press("GetAccountInfo");
  EXPECT_TRUE(comesToShow(R"({"CustomId":"***"})"));
  // Looks through the whole screen, so the id may not turn up beside the masked reply either.
  EXPECT_THAT(driver.Texts(), testing::Not(Contains(HasSubstr("device-12"))));
}

}  // namespace
