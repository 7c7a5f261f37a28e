#include <iostream>
#include <random>

#include <CLI/CLI.hpp>

#include "app/desktop_game.h"
#include "engine/core/log.h"
#include "platform/desktop.h"
#include "platform/start_error.h"

int main(int argc, char** argv) {
  std::string dataDir;
  std::string link;
  bool isVerbose = false;

  CLI::App cli("Quendrix: lead the fruit into the blenders and fill every cup.");
  cli.add_option("link", link, "A link to open the game with");
  cli.add_option("--data-dir", dataDir,
                 "The folder of the save and the settings (default: ~/.local/share/quendrix)");
  cli.add_flag("--verbose", isVerbose, "Write the debug log to the standard error stream");
  CLI11_PARSE(cli, argc, argv);
  engine::SetLogEnabled(isVerbose);

  try {
    if (dataDir.empty()) dataDir = platform::DataFolder::DefaultPath("quendrix");
    platform::Desktop desktop(dataDir, {});
    app::DesktopGame game(desktop.GetRuntime(), {.seed = std::random_device()(),
                                                 .urlOpener = platform::OpenInSystemBrowser});
    if (!link.empty()) desktop.GetRuntime().GetDevice().events.linkOpened.Emit(link);
    desktop.Run();
  } catch (const platform::StartError& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  return 0;
}
