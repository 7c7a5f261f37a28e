#include "app/desktop_game.h"

#include <nlohmann/json.hpp>

#include "platform/runtime.h"
#include "platform/storage/storage.h"
#include "platform/system_info.h"

namespace app {

DesktopGame::DesktopGame(platform::Runtime& runtime, const Options& options)
    : system(platform::ReadSystemInfo(runtime.GetStorage().Folder().Path())),
      standIns(runtime, options.urlOpener, {system.assetFolder, system.packageId}),
      game(runtime.GetStage(), runtime.GetDevice(),
           {.providers = standIns.Providers(),
            .settings = runtime.GetStorage().LoadSettings(),
            .seed = options.seed,
            .levelJson = options.levelJson,
            .system = system,
            .dataFolder = runtime.GetStorage().Folder().Path()}) {}

}  // namespace app
