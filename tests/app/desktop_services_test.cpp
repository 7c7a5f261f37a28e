#include <filesystem>
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "app/game.h"
#include "engine/core/files.h"
#include "platform/services/stand_ins.h"
#include "playtest/driver.h"
#include "playtest/game_program.h"
#include "support/temp_folder.h"

namespace {

/// The game as it ships: on the stand-ins and the packaged settings.
struct DesktopServices : testing::Test {
  // Set before the first frames run, so that loading finds them. With no lives left, an ad has one
  // to pay; the four seconds outlast the loading screen.
  DesktopServices() {
    game.Preferences().SetInt("FirstTimePlayGame", 1);
    game.Preferences().SetInt("CurrentLife", 0);
    game.Wait(4);
  }
  void PressAndWait(std::string_view button, double seconds) {
    game.Press(button);
    game.Wait(seconds);
  }
  // A missing file reads as empty text, so the caller's check fails and shows that.
  std::string Read(std::string_view file) { return engine::ReadFile(save / file).value_or(""); }

  // Declared before the game, the folder is removed only after the game has ended.
  support::TempFolder save;
  playtest::Driver game{playtest::GameLauncher(), {.dataDir = save.Path()}};
};

TEST_F(DesktopServices, ATestAdCoversTheGameAndPaysALifeUnlessItFails) {
  PressAndWait("Lives", 1);
  playtest::StandInsOf(game).adNetwork.failsToDisplay = true;
  PressAndWait("LifeWatchAd", 1);
  EXPECT_EQ(game.Preferences().GetInt("CurrentLife"), 0);

  playtest::StandInsOf(game).adNetwork.failsToDisplay = false;
  PressAndWait("LifeWatchAd", 6);
  // No button of the game can be reached beneath the ad.
  EXPECT_THAT(game.Buttons(), testing::ElementsAre("AdClose"));
  PressAndWait("AdClose", 1);
  EXPECT_EQ(game.Preferences().GetInt("CurrentLife"), 1);
  EXPECT_THAT(Read("analytics.jsonl"), testing::HasSubstr("Reward_Buy_Life"));
}

TEST_F(DesktopServices, ALinksTagIsReportedAndQuittingLeavesReminders) {
  // The tag is what stands between the scheme and the query, here friend.
  game.Events().linkOpened.Emit("quendrix://friend?from=mail");
  game.Wait(1);
  // Restarting quits the first run, and quitting is what writes the reminders.
  game.Restart();
  EXPECT_THAT(Read("analytics.jsonl"), testing::HasSubstr(R"("value":"friend")"));
  EXPECT_THAT(Read("notifications.json"), testing::HasSubstr("2027-03-17T12:00"));
}

TEST_F(DesktopServices, ThePrivacyPolicyIsTheGamesOwnPageAndTheStorePageSaysWhatItWouldBe) {
  PressAndWait("TabSettings", 1);
  PressAndWait("PrivacyPolicy", 1);
  // A reference to the driver's own list, so the size check at the end would notice a page opened
  // later.
  const std::vector<std::string>& opened = playtest::OpenedPagesOf(game);
  ASSERT_EQ(opened.size(), 1u);
  const std::string prefix = "file://";
  ASSERT_TRUE(opened[0].starts_with(prefix)) << opened[0];
  EXPECT_THAT(engine::ReadFile(opened[0].substr(prefix.size())).value_or(""),
              testing::AllOf(testing::HasSubstr("sends nothing"),
                             testing::HasSubstr("What it sends, when a backend is configured"),
                             testing::HasSubstr("What it keeps on this computer")));

  // The review flow falls back on the store's page, which a desktop does not have.
  playtest::StandInsOf(game).review.failsToLaunch = true;
  playtest::GameOf(game).Context().services.rating.RateAndReview();
  game.Wait(1);
  EXPECT_THAT(game.Texts(), testing::Contains(testing::HasSubstr("zubeno.game.tarvel.kesh")));
  PressAndWait("StorePageClose", 1);
  EXPECT_EQ(opened.size(), 1u);
  EXPECT_FALSE(game.Shows("The page could not be opened"));
}

// A file of the data folder that the privacy page leaves out is one that a player is not told of.
TEST(DesktopDataFolder, ThePrivacyPolicyNamesEveryFileThatTheGameKeeps) {
  support::TempFolder save;
  // The game sets this unreadable save aside as preferences.db.damaged and tells the player, which
  // is the message that MessageOk closes below.
  ASSERT_TRUE(engine::WriteFile(save / "preferences.db", "not a database"));
  std::string page;
  {
    // The block ends the game before the folder is listed, so that files written on the way out
    // are counted too.
    playtest::Driver game(playtest::GameLauncher(), {.dataDir = save.Path()});
    game.Preferences().SetInt("FirstTimePlayGame", 1);
    game.Wait(4);
    game.Press("MessageOk");
    game.Wait(1);
    game.Press("TabSettings");
    game.Wait(1);
    game.Press("PrivacyPolicy");
    game.Wait(1);
    const std::string opened = playtest::OpenedPagesOf(game).at(0);
    page = engine::ReadFile(opened.substr(std::string_view("file://").size())).value_or("");
    ASSERT_FALSE(page.empty()) << "cannot read " << opened;
    game.Restart();
    game.Wait(1);
  }

  // A log's older half and a second damaged save go by the name of the first.
  const std::regex numbered(R"((\.1|-[0-9]+)$)");
  // The pattern strips a final .1 or a dash with digits: a name such as preferences.db.damaged-2
  // becomes preferences.db.damaged, and the set keeps it once.
  std::set<std::string> kept;
  for (const auto& entry : std::filesystem::directory_iterator(save.Path())) {
    kept.insert(std::regex_replace(entry.path().filename().string(), numbered, ""));
  }
  // Without this, a run that left few files would let the loop below pass with little to check.
  EXPECT_THAT(kept, testing::IsSupersetOf({"lock", "preferences.db", "preferences.db.damaged",
                                           "attribution.jsonl", "notifications.json"}));
  for (const std::string& file : kept) {
    EXPECT_THAT(page, testing::HasSubstr("<code>" + file + "</code>")) << file;
  }
}

}  // namespace
