/*
 * Covers what draws a player back or asks something of them: links that tag a user, reminders, the
 * notification permission, the review prompt and the settings behind them. Tests emit device
 * events such as an opened link or a lost focus, then compare preferences, pending notifications
 * and opened pages. Several launch the game more than once, because the rules concern what is
 * remembered between runs.
 */
#include <nlohmann/json.hpp>

#include "support/services_fixture.h"
#include "support/source_file.h"

namespace services {
namespace {

using Engagement = ServicesFixture;

TEST(DeepLinks, OnlyAWellFormedUserLinkStoresAnything) {
  const std::pair<const char*, const char*> cases[] = {{"quendrix://abc?x=1", "abc"},
                                                       {"myquendrix2://a://b?c?d", "a://b"},
                                                       {"quendrix://abc", nullptr},
                                                       {"Quendrix://abc?x", nullptr},
                                                       {"https://quendrix?x", nullptr},
                                                       {"quendrix://myevent1?x", nullptr},
                                                       {"quendrix?x://abc?y", nullptr},
                                                       {"quendrix?", nullptr},
                                                       {"quendrix://?x", nullptr},
                                                       {"quendrix://?", nullptr},
                                                       {"", nullptr}};
  for (const auto& [url, tag] : cases) {
    ServicesRig rig;
    rig.preferences.SetString("DeeplinkUser", "earlier");
    rig.Launch();
    // Taken after the launch so that its own writes are included. Comparing the whole store then
    // also catches a stray key, and the earlier tag shows whether a refused link overwrote
    // anything.
    auto expected = rig.preferences.All();
    if (tag) {
      expected["DeeplinkUser"] = tag;
      expected["DeepLinkUpdated"] = 1;
    }
    rig.events.linkOpened.Emit(url);
    EXPECT_EQ(rig.preferences.All(), expected) << url;
  }
}

TEST_F(Engagement, ATagWaitsForTheConfigurationAndOneIsReportedEachRun) {
  fake.remoteConfig.status = FetchStatus::Error;
  Launch();
  // This tag arrives in a run whose fetch fails, so it is kept in the preferences and goes out in
  // the next run.
  fake.attribution.deferredLink.Emit("quendrix://ann?");
  Frames(10);
  EXPECT_THAT(fake.analytics.properties, IsEmpty());

  fake.remoteConfig.status = FetchStatus::Success;
  Launch();
  events.linkOpened.Emit("quendrix://bob?");
  Wait(5);
  Frames(10);
  // The second link is stored in the same run but has to wait, as one tag has already been
  // reported.
  EXPECT_THAT(fake.analytics.properties, ElementsAre("DeeplinkUser=ann"));
  EXPECT_EQ(fake.remoteConfig.fetches, 3);

  Launch();
  // Opening a link with the tag already reported does not cause another report in the following
  // run.
  events.linkOpened.Emit("quendrix://bob?again");
  Launch();
  EXPECT_THAT(fake.analytics.properties, ElementsAre("DeeplinkUser=ann", "DeeplinkUser=bob"));
}

TEST_F(Engagement, LeavingReplacesTheRemindersAndAStartCancelsThem) {
  // Day 1 has two variants to choose from, day 3 has none and so yields no reminder, and day 7 has
  // one. That makes two pending notifications.
  settings.offlineDayNoticeMessages = {{1, {{"a", "1"}, {"b", "2"}}}, {3, {}}, {7, {{"c", "3"}}}};
  Launch();
  const auto& pending = fake.notifications.pending;
  events.focusChanged.Emit(true);
  EXPECT_THAT(pending, IsEmpty());

  std::set<std::string> texts;
  for (int i = 0; i < 20; ++i) {
    // Leaving can raise both events. The count must stay at two, so the second event replaces the
    // reminders of the first.
    events.focusChanged.Emit(false);
    events.pauseChanged.Emit(true);
    ASSERT_EQ(pending.size(), 2u);
    texts.insert(pending[0].title + pending[0].text);
  }
  // Title and text come from the same variant, so a2 would be wrong. If both variants are equally
  // likely, twenty rounds miss one of them about once in half a million.
  EXPECT_THAT(texts, ElementsAre("a1", "b2"));
  EXPECT_EQ(pending[1].fireTime, clock.LocalNow() + std::chrono::days(7));

  Launch();
  EXPECT_THAT(pending, IsEmpty());
  events.quitting.Emit();
  EXPECT_EQ(pending.size(), 2u);
  // With notifications switched off, leaving still clears what was pending and schedules nothing
  // new.
  preferences.SetInt("NotifyOn", 0);
  events.quitting.Emit();
  EXPECT_THAT(pending, IsEmpty());
}

TEST_F(Engagement, ThePermissionIsAskedForOnlyWhileItIsMissing) {
  Launch();
  game->notifications.RequestAuthNoti();
  fake.notifications.isPermitted = true;
  game->notifications.RequestAuthNoti();
  EXPECT_EQ(fake.notifications.permissionRequests, 1);
}

TEST(ReviewPrompt, ComesOnceAndFallsBackOnTheStorePage) {
  // One failed request is retried and the review still launches; two failures open the store page
  // instead. A review that cannot launch is tried once and then falls back too. If the player was
  // asked before, nothing happens.
  const struct {
    int asked, failingRequests;
    bool canLaunch;
    int launches;
    std::size_t pages;
  } cases[] = {{0, 0, true, 1, 0},
               {0, 1, true, 1, 0},
               {0, 2, true, 0, 1},
               {0, 0, false, 1, 1},
               {1, 0, true, 0, 0}};
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    ServicesRig rig;
    rig.preferences.SetInt("ShowRating", test.asked);
    rig.fake.review.failingRequests = test.failingRequests;
    rig.fake.review.canLaunch = test.canLaunch;
    // The counts cover both runs, so a prompt that came back in the second run would show up as a
    // higher number.
    for (int run = 0; run < 2; ++run) {
      rig.Launch();
      rig.game->rating.RateAndReview();
      rig.Frames(5);
    }
    EXPECT_EQ(rig.fake.review.launches, test.launches);
    EXPECT_EQ(rig.fake.browser.opened.size(), test.pages);
  }

  // Without an address of its own, the platform's page of the application.
  ServicesRig rig;
  rig.settings.storePageUrl.clear();
  rig.fake.review.canLaunch = false;
  rig.Launch();
  rig.game->rating.RateAndReview();
  rig.Frames(5);
  EXPECT_THAT(rig.fake.browser.opened, testing::ElementsAre("store page"));
}

TEST(Settings, ThePackagedOnesAreCompleteAndGarbageReadsAsNothing) {
  using nlohmann::json;
  const Settings packaged =
      ReadSettings(json::parse(support::ReadSourceFile("assets/settings.json")));
  // A set drops duplicates, so a token entered for two milestones would lower the count.
  std::set<std::string> tokens{packaged.tokens.purchase};
  for (const auto& milestone : packaged.tokens.milestones) tokens.insert(milestone.second);
  EXPECT_EQ(tokens.size(), 13u);
  EXPECT_NE(packaged.adIds.interstitialId, packaged.adIds.rewardedId);
  EXPECT_THAT(packaged.offlineDayNoticeMessages.at(0).messageVariants.at(0).message,
              testing::Not(IsEmpty()));

  // Sections and values of the wrong type are read as if they were absent. The 7 still takes a
  // place in the list, which puts the real reminder at index 1. Its huge day is limited to 3650,
  // and of the four variants the one with a text message remains, even without a title.
  const Settings garbage = ReadSettings(json::parse(
      R"({"ads": [], "review": {"StorePageUrl": 1}, "reminders": [7, {"day": 99999999999,
          "messageVariants": ["x", {"title": "Hi"}, {"message": 5}, {"message": "Back?"}]}]})"));
  EXPECT_EQ(garbage.storePageUrl, "");
  EXPECT_EQ(garbage.offlineDayNoticeMessages.at(1).day, 3650);
  ASSERT_EQ(garbage.offlineDayNoticeMessages.at(1).messageVariants.size(), 1u);
  EXPECT_EQ(garbage.offlineDayNoticeMessages.at(1).messageVariants[0].message, "Back?");
}

}  // namespace
}  // namespace services
