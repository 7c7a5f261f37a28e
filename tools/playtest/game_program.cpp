/*
 * Lets the driver run the game: the launcher builds a `GameProgram`, and the accessors go through
 * `ProgramOf`, which starts the program if need be and checks its type.
 */
#include "playtest/game_program.h"

#include "app/desktop_game.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

// The URL opener holds `this`, so the object must stay where it was made. The base is built before
// `openedPages`, so the opener may be called only once construction is over.
struct GameProgram final : Program, app::DesktopGame {
  GameProgram(platform::Runtime& runtime, const playtest::Options& options)
      : DesktopGame(runtime, {.seed = options.seed,
                              .levelJson = options.levelJson,
                              .urlOpener = [this](const std::string& url) {
                                openedPages.push_back(url);
                                return true;
                              }}) {}

  std::vector<std::string> openedPages;
};

GameProgram& ProgramOf(Driver& driver) {
  auto* program = dynamic_cast<GameProgram*>(&driver.GetProgram());
  if (!program) throw Error("only the game has that");
  return *program;
}

}  // namespace

// Scaler and window keep the defaults of their types.
Launcher GameLauncher() {
  return {.start = [](platform::Runtime& runtime, const Options& options) {
    return std::make_unique<GameProgram>(runtime, options);
  }};
}

app::Game& GameOf(Driver& driver) { return ProgramOf(driver).game; }

platform::StandIns& StandInsOf(Driver& driver) { return ProgramOf(driver).standIns; }

const std::vector<std::string>& OpenedPagesOf(Driver& driver) {
  return ProgramOf(driver).openedPages;
}

}  // namespace playtest
