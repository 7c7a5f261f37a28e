#pragma once

#include "app/game.h"
#include "engine/device/system_info.h"
#include "platform/services/stand_ins.h"

namespace app {

/// The game as a desktop runs it, in a window or under the play-test driver: on the settings of the
/// data folder, with the stand-ins for the phone's services.
struct DesktopGame {
  struct Options {
    std::uint64_t seed = 0;
    /// As in `GameSetup`.
    std::optional<std::string> levelJson;
    /// Without one, no web page opens.
    platform::UrlOpener urlOpener;
  };

  DesktopGame(platform::Runtime& runtime, const Options& options);

  engine::SystemInfo system;
  platform::StandIns standIns;
  Game game;
};

}  // namespace app
