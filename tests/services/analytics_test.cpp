/*
 * Checks what reaches analytics and attribution, and how remote configuration feeds into it. A
 * test launches the game over fakes, decides when and how each service answers, and reads back the
 * recorded events, properties and revenues. Launching again within a test starts a new run over
 * the same preferences, which is how values that must outlast a run are checked.
 */
#include <thread>

#include "support/services_fixture.h"

namespace services {
namespace {

using Reports = ServicesFixture;

TEST_F(Reports, OnlyEventsWithParametersGoBeforeAWorkerThreadHasReportedTheStart) {
  fake.analytics.answersAtOnce = false;
  Launch();
  AnalyticsController& analytics = game->analytics;
  // A plain event sent before the start is dropped and not queued, as it is still missing after
  // the service has answered. Events with parameters pass straight through.
  analytics.OnEvent("early");
  analytics.OnEvent("early_count", "count", 1);
  analytics.OnAdImpression("network", AdInfo{.revenue = 0.02, .adFormat = "REWARDED"}, "USD");
  analytics.UpdatePlayLevelUserProperty(3);
  EXPECT_THAT(fake.analytics.events, ElementsAre("early_count", "ad_impression"));
  ASSERT_EQ(fake.analytics.lastParameters.size(), 6u);
  EXPECT_EQ(fake.analytics.lastParameters[4].name, "value");
  EXPECT_EQ(std::get<double>(fake.analytics.lastParameters[4].value), 0.02);

  // The answer comes from another thread, and frames have to run before the controller counts as
  // started. An empty answer means no error.
  std::thread worker([this] { fake.analytics.answer(std::nullopt); });
  while (!analytics.IsStarted()) Frames(1);
  // A std::thread destroyed while joinable ends the program, so it is joined even though the start
  // has been seen.
  worker.join();
  analytics.OnEvent("late");
  EXPECT_THAT(fake.analytics.events, ElementsAre("early_count", "ad_impression", "late"));
  // A level passed in before the start must not be stored as reported, or its property could be
  // withheld later.
  EXPECT_FALSE(preferences.HasKey("play_level_user_property"));
}

// An ad's revenue report comes from the ad service's own callback, which a throw would break.
TEST_F(Reports, AFailingServiceFailsNoCallerWhateverTheEventsForm) {
  Launch();
  Frames(5);
  AnalyticsController& analytics = game->analytics;
  ASSERT_TRUE(analytics.IsStarted());
  // Set after the start has succeeded, so that it is the reporting itself that throws.
  fake.analytics.throws = true;
  EXPECT_NO_THROW(analytics.OnEvent("plain"));
  EXPECT_NO_THROW(analytics.OnEvent("counted", "count", 1));
  EXPECT_NO_THROW(analytics.OnAdImpression("network", AdInfo{.revenue = 0.02}, "USD"));
}

TEST_F(Reports, AnUnavailableServiceStaysSilentAndALateAnswerIsHarmless) {
  fake.analytics.answersAtOnce = false;
  Launch();
  fake.analytics.answer("Missing");
  Frames(10);
  game->analytics.OnEvent("event");
  EXPECT_THAT(fake.analytics.events, IsEmpty());

  // The callback outlives the game that registered it. Answering now must neither touch the
  // destroyed game nor begin a fetch.
  game.reset();
  fake.analytics.answer(std::nullopt);
  Frames(10);
  EXPECT_EQ(fake.remoteConfig.fetches, 0);
}

TEST_F(Reports, ANewLevelBucketIsReportedOnceAndFetchedForFiveSecondsLater) {
  Launch();
  // A bucket includes its lower bound: 9 falls in 1-10, 10 and 14 in 10-15, and 15 in 15-25. The
  // repeated 9 and the 14 add no report because the bucket is unchanged.
  for (const int level : {9, 9, 10, 14, 15, 999, 1000}) {
    game->analytics.UpdatePlayLevelUserProperty(level);
  }
  EXPECT_THAT(fake.analytics.properties,
              ElementsAre("play_level=1-10", "play_level=10-15", "play_level=15-25",
                          "play_level=900-1000", "play_level=1000+"));
  // Changed after the launch, so it is the later fetch that brings it in. The old value holds at
  // 4.9 seconds and gives way at 5.
  fake.remoteConfig.values["rewarded_win"] = "0";
  Wait(4.9f);
  Frames(10);
  EXPECT_EQ(game->tuning.Rewarded_Win, 1);
  Wait(0.1f);
  Frames(10);
  EXPECT_EQ(game->tuning.Rewarded_Win, 0);
}

TEST(RemoteNumbers, AreCutTowardZeroAndTheFirstUnsoundOneEndsTheApplication) {
  // The fraction is dropped before the range is checked, so 2147483647.9 becomes INT_MAX while
  // 2147483648 is refused. Surrounding spaces, one sign and an exponent are accepted; a decimal
  // comma, hexadecimal and words are not.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"45.9", 45},       {"-1.5", -1}, {" +7 ", 7},  {"1e2", 100}, {"2147483647.9", INT_MAX},
      {"2147483648", {}}, {"-3e9", {}}, {"nan", {}},  {"inf", {}},  {"1e999", {}},
      {"", {}},           {"1,5", {}},  {"0x10", {}}, {"true", {}}, {"+-1", {}}};
  for (const auto& [text, number] : cases) {
    SCOPED_TRACE(text);
    ServicesRig rig;
    rig.fake.remoteConfig.values["time_watchads"] = "12";
    rig.fake.remoteConfig.values["level_show_inter"] = text;
    rig.Launch();
    const Tuning& tuning = rig.game->tuning;
    // Values are applied in order up to the first bad one. The 12 read before it stays in memory,
    // LevelShowInter keeps its 5, and Num_Rewarded_Life, which comes later, stays at 0. Nothing is
    // stored and the configuration does not count as loaded.
    EXPECT_EQ(tuning.durationLoadInterstitial, 12);
    EXPECT_EQ(tuning.LevelShowInter, number.value_or(5));
    EXPECT_EQ(tuning.Num_Rewarded_Life, number ? 3 : 0);
    EXPECT_EQ(rig.preferences.GetFloat("time_watchads"), number ? 12 : 0);
    EXPECT_EQ(rig.game->analytics.IsRemoteConfigLoaded(), number.has_value());
  }
}

TEST_F(Reports, PurchaseRevenueIsNetOfAFeeThatOutlastsTheRun) {
  fake.remoteConfig.status = FetchStatus::Throttled;
  fake.remoteConfig.values["google_fee"] = "30";
  Launch();
  game->attribution.LogIAPEvent(4.99, "EUR");
  fake.remoteConfig.status = FetchStatus::Success;
  Launch();
  fake.remoteConfig.status = FetchStatus::Error;
  Launch();
  game->attribution.LogIAPEvent(10, "USD");

  const auto& revenues = fake.attribution.revenues;
  ASSERT_THAT(fake.attribution.tokens, ElementsAre("iap", "iap"));
  // With no fee fetched yet, 15 percent is withheld. The factor is 0.85 in float precision, and
  // the tolerance is tight enough to tell it from 0.85 as a double.
  EXPECT_NEAR(revenues[0].amount, 4.99 * 0.85000002384, 1e-10);
  EXPECT_EQ(revenues[0].currency, "EUR");
  // The fee of 30 fetched in the second run still applies in the third, whose fetch failed: 10
  // less 30 percent is 7.
  EXPECT_NEAR(revenues[1].amount, 7, 1e-6);
}

TEST_F(Reports, APurchaseCanBeReportedAsARewardedAd) {
  fake.remoteConfig.values["purchase_to_rewarded"] = "1";
  Launch();
  game->attribution.LogIAPEvent(10, "EUR");
  // The purchase replaces its usual token with ad revenue, still net of the fee: 10 times 0.85 is
  // 8.5.
  EXPECT_THAT(fake.attribution.tokens, IsEmpty());
  ASSERT_EQ(fake.attribution.adRevenues.size(), 1u);
  EXPECT_EQ(fake.attribution.adRevenues[0].network, "Zubeno");
  EXPECT_NEAR(fake.attribution.adRevenues[0].revenue.amount, 8.5, 1e-6);
  ASSERT_THAT(fake.analytics.events, ElementsAre("ad_impression"));
  EXPECT_EQ(fake.analytics.lastParameters.back(), (Parameter{"currency", "EUR"}));
}

TEST_F(Reports, AMilestoneIsSentOnceAnInstallation) {
  // Level 35 is no milestone here, and the second 10 is held back by the flag the first run
  // stored.
  for (const int level : {10, 35, 10}) {
    Launch();
    game->attribution.LogCompleteLevel(level);
  }
  EXPECT_THAT(fake.attribution.tokens, ElementsAre("ten"));
  EXPECT_EQ(preferences.GetInt("AdjustEvent_WinLevel_10"), 1);
}

}  // namespace
}  // namespace services
