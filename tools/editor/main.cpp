#include <filesystem>
#include <random>

#include <CLI/CLI.hpp>

#include "editor/editor_app.h"
#include "engine/core/log.h"
#include "platform/desktop.h"
#include "platform/start_error.h"
#include "platform/storage/data_folder.h"

// An exception that nothing handles ends the program without unwinding, so that the save's
// destructor does not commit the half-done writes of the frame in which it was thrown.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
  std::string project = std::filesystem::current_path().string();
  std::string dataDir;
  bool isVerbose = false;

  CLI::App cli(
      "The Quendrix level tool: edit, fill, check, try and save levels. It reads base levels from "
      "PROJECT/assets/LevelsQuendrix and saves into PROJECT/assets/Resources/LevelsJson.");
  cli.add_option("--project", project, "The project folder that it reads and writes")
      ->capture_default_str()
      ->check(CLI::ExistingDirectory);
  cli.add_option("--data-dir", dataDir,
                 "The folder of its own preferences (default: ~/.local/share/quendrix-editor)");
  cli.add_flag("--verbose", isVerbose, "Write the log to the standard error stream as well");
  CLI11_PARSE(cli, argc, argv);
  // The window shows the log; it is the tool's way of answering.
  engine::SetLogEnabled(true);
  engine::SetLogEcho(isVerbose);

  try {
    if (dataDir.empty()) dataDir = platform::DataFolder::DefaultPath("quendrix-editor");
    platform::Desktop desktop(
        dataDir, {.title = "Quendrix level tool", .width = 1600, .height = 900, .maxAspect = {}},
        editor::kEditorCanvas);
    editor::EditorApp tool(desktop.GetRuntime().GetStage(), desktop.GetRuntime().GetDevice(),
                           {.project = project, .seed = std::random_device()()});
    desktop.Run();
  } catch (const platform::StartError& error) {
    platform::ReportStartError("Quendrix level tool", error);
    return 1;
  }
  return 0;
}
