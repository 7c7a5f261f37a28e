#pragma once

#include "playtest/program.h"

namespace editor {
class EditorApp;
}

namespace playtest {

class Driver;

/// The level tool as `quendrix-editor` runs it, in its landscape window, on the project folder of
/// `Options::project`; but its solver counts search steps for time, so that a seed repeats a run.
Launcher EditorLauncher();

/// Starts the program, and throws `Error` when that is not the level tool.
editor::EditorApp& EditorOf(Driver& driver);

}  // namespace playtest
