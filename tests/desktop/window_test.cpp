// The real program in a real window, on a display of its own.

#include <chrono>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sqlite3.h>

#include "desktop/process.h"
#include "platform/storage/data_folder.h"
#include "platform/system_clock.h"
#include "playtest/driver.h"
#include "playtest/game_program.h"
#include "support/temp_folder.h"

namespace desktop {
namespace {

using testing::HasSubstr;

/// Wide enough for bars at the sides, so that a click finds its button only if they are allowed
/// for.
constexpr engine::Vec2 kWindowSize{1000, 640};
/// Only a failing test waits this long.
constexpr std::chrono::seconds kPatience{90};

struct WindowTest : testing::Test {
  /// With no display but the one named, and no sound.
  static std::vector<std::string> On(const std::string& display, std::vector<std::string> command) {
    command.insert(command.begin(), {"env", "-u", "SDL_VIDEODRIVER", "DISPLAY=" + display,
                                     "WAYLAND_DISPLAY=none", "SDL_AUDIODRIVER=none"});
    return command;
  }

  Process StartGame(const std::string& display, const std::vector<std::string>& options = {}) {
    std::vector<std::string> command = {QUENDRIX_PROGRAM, "--data-dir", save.Path()};
    command.insert(command.end(), options.begin(), options.end());
    return Process(On(display, std::move(command)));
  }

  /// Leaves the save of a player who starts on the home screen, and gives the xdotool commands that
  /// click from there to the music switch. The driver finds the buttons, wherever they are put.
  std::string PlanClicks() {
    playtest::Driver game(playtest::GameLauncher(), {.dataDir = save.Path(),
                                                     .now = platform::SystemClock().UtcNow(),
                                                     .windowSize = kWindowSize});
    game.Preferences().SetInt("FirstTimePlayGame", 1);
    game.Wait(5);
    const engine::Vec2 tab = game.Aim("TabSettings");
    game.Press("TabSettings");
    game.Wait(1);
    const engine::Vec2 music = game.Aim("Music");
    return fmt::format(
        "mousemove {:.0f} {:.0f} click 1 sleep 0.6 mousemove {:.0f} {:.0f} click 1 sleep 0.6",
        tab.x, tab.y, music.x, music.y);
  }

  /// Reads the save beside the running game.
  bool IsMusicOff() {
    sqlite3* database = nullptr;
    sqlite3_open_v2((save / "preferences.db").c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    const auto stopAtFirstRow = [](void*, int, char**, char**) { return 1; };
    const int result =
        sqlite3_exec(database, "SELECT 1 FROM preferences WHERE key = 'MusicOn' AND value = 0",
                     stopAtFirstRow, nullptr, nullptr);
    sqlite3_close(database);
    return result == SQLITE_ABORT;
  }

  support::TempFolder save;
};

/// Xvfb writes the number of the display that it took once that is ready, perhaps after warnings.
std::string DisplayOf(Process& server) {
  while (const auto line = server.ReadLine()) {
    if (!line->empty() && line->find_first_not_of("0123456789") == line->npos) return ':' + *line;
  }
  throw std::runtime_error("Xvfb did not start");
}

TEST_F(WindowTest, ClicksInAResizedWindowSwitchTheMusicOffInTheSave) {
  const std::string clicks = PlanClicks();
  ASSERT_FALSE(IsMusicOff());
  Process server({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-noreset"});
  const std::string display = DisplayOf(server);
  Process game = StartGame(display, {"--verbose"});

  // Nothing tells the outside when the window is up or the loading screen gone, so it keeps trying.
  const std::string attempt = fmt::format(
      "xdotool search --onlyvisible --name '^Quendrix$' windowmove 0 0 windowsize {} {} {} || "
      "sleep 0.1",
      kWindowSize.x, kWindowSize.y, clicks);
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  bool isMusicOff = false;
  while (!isMusicOff && std::chrono::steady_clock::now() < deadline) {
    Process(On(display, {"sh", "-c", attempt})).Wait();
    isMusicOff = IsMusicOff();
  }
  EXPECT_TRUE(isMusicOff);
  const int exitCode = game.Terminate();
  const std::string output = game.ReadAll();
  EXPECT_EQ(exitCode, 0) << output;
  // The display has no sound, and the debug log says what the game makes of that.
  EXPECT_THAT(output, HasSubstr("No audio device, so the game is silent"));
}

TEST_F(WindowTest, WithoutADisplayOrOnAFolderInUseItSaysSoAndFails) {
  Process blind = StartGame("");
  EXPECT_THAT(blind.ReadAll(), HasSubstr("no display"));
  EXPECT_EQ(blind.Wait(), 1);

  const platform::DataFolder inUse(save.Path());
  Process second = StartGame("");
  EXPECT_THAT(second.ReadAll(), HasSubstr("already running"));
  EXPECT_EQ(second.Wait(), 1);
}

}  // namespace
}  // namespace desktop
