/*
 * Checks when ads may be shown, what the caller gets back, and how failed loads and ad revenue are
 * handled. A fake network stands in for the ad service: tests ask the game for an ad, then emit
 * the network's events by hand and look at the time scale, the stored counters and the reports.
 * Simulated time drives the cooldown and the retries, so the waits are exact.
 */
#include "support/services_fixture.h"

namespace services {
namespace {

struct Ads : ServicesFixture {
  // Level 6 and 31 seconds put the game just past the level and cooldown limits, so tests start
  // with interstitials allowed.
  Ads() {
    wallet.SetCurrentlevel(6);
    Launch();
    Wait(31);
  }
  void ShowInterstitial() {
    game->ads.ShowInterstitial([this](bool wasShown) {
      // Time must be running again before the caller gets control back, whether or not an ad was
      // shown.
      EXPECT_EQ(scheduler.timeScale, 1);
      outcomes.push_back(wasShown);
    });
  }

  support::FakeAdNetwork& network = fake.adNetwork;
  std::vector<bool> outcomes;
};

TEST(PacingGate, OpensOnlyWhenEveryConditionHolds) {
  // The first row opens the gate and the others each spoil one condition. Level and cooldown are
  // strict limits: level 5 and 30 seconds are refused, while level 6 and 30.5 seconds pass. The
  // number of starts is inclusive, so 2 is enough when SessionInterAds is 2.
  const struct {
    const char* what;
    float seconds;
    int level, sessions;
    bool hasAds, removeAds, isOpen;
    bool isShowingAd = false;
  } cases[] = {
      {"all hold", 30.5f, 6, 2, true, false, true},
      {"exactly the cooldown", 30, 6, 2, true, false, false},
      {"exactly the level", 31, 5, 2, true, false, false},
      {"too few starts", 31, 6, 1, true, false, false},
      {"nothing loaded", 31, 6, 2, false, false, false},
      {"ads removed", 31, 6, 2, true, true, false},
      {"a rewarded ad on screen", 31, 6, 2, true, false, false, true},
  };
  for (const auto& test : cases) {
    ServicesRig rig;
    rig.settings.SessionInterAds = 2;
    rig.fake.adNetwork.hasAds = test.hasAds;
    rig.wallet.SetCurrentlevel(test.level);
    rig.preferences.SetInt("CountSessionPlay", test.sessions);
    rig.Launch();
    if (test.removeAds) rig.game->ads.BuyNoAdsSuccess();
    rig.Wait(test.seconds);
    if (test.isShowingAd) {
      ASSERT_TRUE(rig.game->ads.ShowRewardedVideo({}));
    }
    EXPECT_EQ(rig.game->ads.CheckInterAdsAvailable(), test.isOpen) << test.what;
  }
}

TEST_F(Ads, AnInterstitialHoldsTimeIsCountedAndRestartsTheCooldown) {
  ShowInterstitial();
  EXPECT_EQ(scheduler.timeScale, 0);
  // Read from the disk and not from memory, so the count has to be saved while the ad is still up.
  EXPECT_EQ(preferences.onDisk.at("CountShowInterAds"), engine::Preferences::Value(10));
  EXPECT_EQ(preferences.GetInt("FirstShowInterAds"), 1);
  EXPECT_THAT(fake.analytics.events, ElementsAre("ad_inter"));
  EXPECT_THAT(outcomes, IsEmpty());

  network.Finish();
  EXPECT_THAT(outcomes, ElementsAre(true));
  EXPECT_FALSE(game->ads.CheckInterAdsAvailable());
  Wait(31);
  EXPECT_TRUE(game->ads.CheckInterAdsAvailable());
  // The larger number leaves the gate open and the smaller one shuts it, so the argument does not
  // act as extra waiting time. With a 30-second cooldown, 40 passes and 10 does not.
  game->ads.DelayAd(40);
  EXPECT_TRUE(game->ads.CheckInterAdsAvailable());
  game->ads.DelayAd(10);
  EXPECT_FALSE(game->ads.CheckInterAdsAvailable());
}

TEST_F(Ads, TheCallerGetsControlBackExactlyOnceWhenNoInterstitialShows) {
  network.ready.clear();
  ShowInterstitial();
  EXPECT_THAT(outcomes, ElementsAre(false)) << "not ready";

  ShowInterstitial();
  EXPECT_FALSE(game->ads.ShowRewardedVideo({})) << "one ad at a time";
  // The network reports both a failed display and a hidden ad for one request, and the caller must
  // hear of it once.
  network.FailToDisplay();
  network.hidden.Emit(AdFormat::Interstitial);
  EXPECT_THAT(outcomes, ElementsAre(false, false)) << "failed to display";

  ShowInterstitial();
  // Waiting out the cooldown leaves the removal of ads as the reason for the last refusal.
  Wait(31);
  game->ads.BuyNoAdsSuccess();
  ShowInterstitial();
  EXPECT_THAT(outcomes, ElementsAre(false, false, false, false)) << "too soon, then removed";
}

TEST_F(Ads, ARewardIsPaidOnceAFrameAfterItIsEarned) {
  int rewards = 0;
  const auto show = [&] { return game->ads.ShowRewardedVideo([&rewards] { ++rewards; }); };
  ASSERT_TRUE(show());
  network.Skip();
  // A rewarded ad restarts the interstitial cooldown too, even when it was skipped without a
  // reward.
  EXPECT_FALSE(game->ads.CheckInterAdsAvailable());
  ASSERT_TRUE(show());
  network.FailToDisplay();
  Frames(2);
  EXPECT_EQ(scheduler.timeScale, 1);

  // Removing ads stops interstitials but leaves rewarded ads available.
  game->ads.BuyNoAdsSuccess();
  ASSERT_TRUE(show());
  network.hasAds = false;
  network.Skip();
  // The reward arrives after the ad has closed, and twice. It is paid once, on the next frame and
  // not inside the network's callback.
  network.rewardReceived.Emit();
  network.rewardReceived.Emit();
  EXPECT_EQ(rewards, 0);
  Frames(1);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(show());
  // Three ads were started, counting the one that failed to display; the refused fourth request
  // adds no event.
  EXPECT_THAT(fake.analytics.events, ElementsAre("rewarded_all", "rewarded_all", "rewarded_all"));
}

TEST_F(Ads, FailedLoadsBackOffForEachFormatAlone) {
  // Emits one failure and then lets the retries fail by themselves. For each wait it checks that
  // no load happens up to a quarter second before the due time and that exactly one has happened
  // when it is reached.
  const auto expectRetriesAfter = [this](AdFormat format, std::initializer_list<float> waits) {
    network.loadFailed.Emit(format);
    for (const float seconds : waits) {
      const int before = network.loads[format];
      Wait(seconds - 0.25f);
      EXPECT_EQ(network.loads[format], before) << seconds;
      Wait(0.25f);
      EXPECT_EQ(network.loads[format], before + 1) << seconds;
    }
  };
  network.hasAds = false;
  expectRetriesAfter(AdFormat::Interstitial, {2, 4, 8, 16, 32, 64, 64});
  // Starting at 2 although interstitials have already reached the 64-second ceiling shows that the
  // delays are counted per format.
  expectRetriesAfter(AdFormat::Rewarded, {2, 4, 8});
  network.hasAds = true;
  // Long enough for the pending retries of both formats to succeed, which sets the delay back to 2
  // seconds.
  Wait(64);
  expectRetriesAfter(AdFormat::Rewarded, {2});
}

TEST_F(Ads, RevenueGoesToAnalyticsAndAttribution) {
  const AdInfo ad{0.25, "Net", "unit", "REWARDED", "spot"};
  network.revenuePaid.Emit(AdFormat::Rewarded, ad);
  network.revenuePaid.Emit(AdFormat::MediumRectangle, ad);

  EXPECT_THAT(fake.analytics.events, ElementsAre("ad_impression", "ad_impression"));
  const std::vector<Parameter> expected{
      {"ad_platform", "FakeAds"}, {"ad_source", "Net"}, {"ad_unit_name", "unit"},
      {"ad_format", "REWARDED"},  {"value", 0.25},      {"currency", "USD"}};
  // The last report was for a MediumRectangle, yet its format reads REWARDED: the text comes from
  // the ad's own information. Attribution receives the rewarded ad and not the rectangle.
  EXPECT_EQ(fake.analytics.lastParameters, expected);
  EXPECT_THAT(fake.attribution.tokens, ElementsAre("RewardAll"));
  ASSERT_EQ(fake.attribution.adRevenues.size(), 1u);
  EXPECT_EQ(fake.attribution.adRevenues[0].placement, "spot");
}

}  // namespace
}  // namespace services
