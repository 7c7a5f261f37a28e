#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "platform/services/stand_ins.h"
#include "playtest/driver.h"
#include "playtest/game_program.h"
#include "support/temp_folder.h"

namespace {

/// The game as it ships: on the stand-ins and the packaged settings.
struct DesktopServices : testing::Test {
  DesktopServices() {
    game.Preferences().SetInt("FirstTimePlayGame", 1);
    game.Preferences().SetInt("CurrentLife", 0);
    game.Wait(4);
  }
  void PressAndWait(std::string_view button, double seconds) {
    game.Press(button);
    game.Wait(seconds);
  }
  std::string Read(std::string_view file) { return engine::ReadFile(save / file).value_or(""); }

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
  EXPECT_THAT(game.Buttons(), testing::ElementsAre("AdClose"));
  PressAndWait("AdClose", 1);
  EXPECT_EQ(game.Preferences().GetInt("CurrentLife"), 1);
  EXPECT_THAT(Read("analytics.jsonl"), testing::HasSubstr("Reward_Buy_Life"));
}

TEST_F(DesktopServices, ALinksTagIsReportedAndQuittingLeavesReminders) {
  game.Events().linkOpened.Emit("quendrix://friend?from=mail");
  game.Wait(1);
  game.Restart();
  EXPECT_THAT(Read("analytics.jsonl"), testing::HasSubstr(R"("value":"friend")"));
  EXPECT_THAT(Read("notifications.json"), testing::HasSubstr("2027-03-17T12:00"));
}

}  // namespace
