#pragma once

#include <string>
#include <vector>

#include "playtest/program.h"

namespace app {
class Game;
}

namespace platform {
struct StandIns;
}

namespace playtest {

class Driver;

/// The game as `quendrix` runs it, but that it opens no browser: it notes the addresses.
Launcher GameLauncher();

/// These start the program, and throw `Error` when that is not the game. What they give ends with
/// the run: ask again after a restart.
app::Game& GameOf(Driver& driver);
platform::StandIns& StandInsOf(Driver& driver);
/// What the browser was asked to open, in order.
const std::vector<std::string>& OpenedPagesOf(Driver& driver);

}  // namespace playtest
