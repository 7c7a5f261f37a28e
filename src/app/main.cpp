/*
 * Reads the command line, opens the desktop platform on a data folder and runs either the game or
 * the backend's test panel until the desktop's loop ends. A platform that cannot start is reported
 * to the user and gives exit code 1.
 */
#include <random>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "app/backend_panel.h"
#include "app/desktop_game.h"
#include "engine/core/log.h"
#include "platform/desktop.h"
#include "platform/start_error.h"
#include "platform/system_info.h"

namespace {

// `panel` is a local, so it lives exactly as long as the loop below and is gone before the desktop
// is.
void RunBackendPanel(platform::Desktop& desktop) {
  platform::Runtime& runtime = desktop.GetRuntime();
  platform::Storage& storage = runtime.GetStorage();
  app::BackendPanel panel(runtime.GetStage(), runtime.GetDevice(), storage.LoadSettings(),
                          platform::ReadSystemInfo(storage.Folder().Path()));
  desktop.Run();
}

}  // namespace

// An exception that nothing handles ends the program without unwinding, so that the save's
// destructor does not commit the half-done writes of the frame in which it was thrown.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
  std::string dataDir;
  std::string link;
  bool isVerbose = false;
  bool isBackendPanel = false;

  CLI::App cli("Quendrix: lead the fruit into the blenders and fill every cup.");
  cli.add_option("link", link, "A link to open the game with");
  cli.add_option("--data-dir", dataDir,
                 "The folder of the save and the settings (default: ~/.local/share/quendrix)");
  cli.add_flag("--verbose", isVerbose, "Write the debug log to the standard error stream");
  cli.add_flag("--backend-panel", isBackendPanel, "Open the backend's test panel, not the game");
  // Returns from `main` by itself on a bad argument and after `--help`, so nothing has been opened
  // by then.
  CLI11_PARSE(cli, argc, argv);
  engine::SetLogEnabled(isVerbose);

  try {
    if (dataDir.empty()) dataDir = platform::DataFolder::DefaultPath("quendrix");
    platform::Desktop desktop(dataDir, {});
    if (isBackendPanel) {
      RunBackendPanel(desktop);
      return 0;
    }
    app::DesktopGame game(desktop.GetRuntime(), {.seed = std::random_device()(),
                                                 .urlOpener = platform::OpenInSystemBrowser});
    // Emitted once the game is constructed, so that whatever in it listens for links can hear this
    // one, and before the loop starts.
    if (!link.empty()) desktop.GetRuntime().GetDevice().events.linkOpened.Emit(link);
    desktop.Run();
  } catch (const platform::StartError& error) {
    platform::ReportStartError("Quendrix", error);
    return 1;
  }
  return 0;
}
