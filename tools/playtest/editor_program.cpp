/*
 * Lets the driver run the level tool: the launcher builds the program on a runtime, and `EditorOf`
 * casts the driver's program back to reach the tool.
 */
#include "playtest/editor_program.h"

#include "editor/editor_app.h"
#include "platform/runtime.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

// Two bases, so that the driver can own it as a `Program` while callers use it as an `EditorApp`.
struct EditorProgram final : Program, editor::EditorApp {
  EditorProgram(platform::Runtime& runtime, const Options& options)
      : EditorApp(runtime.GetStage(), runtime.GetDevice(),
                  {.project = options.project, .seed = options.seed, .countsSearchSteps = true}) {}
};

}  // namespace

Launcher EditorLauncher() {
  return {
      .start =
          [](platform::Runtime& runtime, const Options& options) {
            return std::make_unique<EditorProgram>(runtime, options);
          },
      .scaler = editor::kEditorCanvas,
      .window = {.title = "Quendrix level tool", .width = 1600, .height = 900, .maxAspect = {}}};
}

// The reference ends with the run, so ask again after a restart.
editor::EditorApp& EditorOf(Driver& driver) {
  auto* program = dynamic_cast<EditorProgram*>(&driver.GetProgram());
  if (!program) throw Error("only the level tool has that");
  return *program;
}

}  // namespace playtest
