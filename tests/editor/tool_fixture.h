#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "editor/create_level.h"
#include "engine/core/random.h"
#include "engine/device/preferences.h"
#include "solver/stopwatch.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace editor {

/// The project's own folder, wherever the tests are started from.
inline std::filesystem::path SourceFolder() { return EDITOR_SOURCE_DIR; }

/// The fixtures of this folder's level files.
inline std::filesystem::path FixtureLevels() { return SourceFolder() / "tests/editor/levels"; }

/// The plain levels of the game's pack.
inline std::filesystem::path PackLevels() { return SourceFolder() / "assets/LevelsQuendrix"; }

/// Copies a level file to `target`; one that is not there fails the test by its name.
inline void CopyLevel(const std::filesystem::path& source, const std::filesystem::path& target) {
  ASSERT_TRUE(std::filesystem::is_regular_file(source)) << "no fixture at " << source;
  std::filesystem::create_directories(target.parent_path());
  std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing);
}

/// The tool on a project folder of its own, with the log captured.
class ToolFixture : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  /// Copies a fixture level into the project, under a path of the pack such as
  /// "LevelsJson/Level50".
  void AddBaseLevel(std::string_view fixture, std::string_view name) {
    CopyLevel(FixtureLevels() / fixture, ProjectFolder(project.Path()).BaseLevelPath(name));
  }

  /// Down, one frame held, up.
  void Click(MouseButton button, GridPoint cell) { Hold(button, cell, kFrame); }

  /// Holds the button over a cell for so long.
  void Hold(MouseButton button, GridPoint cell, float seconds) {
    tool.PointerDown(button);
    for (float held = 0; held < seconds - kFrame / 2; held += kFrame) {
      tool.PointerHeld(button, {.cell = cell}, kFrame);
    }
    tool.PointerUp(button);
  }

  void Select(TypeAction action) { tool.OnButtonAction(static_cast<int>(action) - 1); }

  /// Whether a line that the tool has logged so far holds this text.
  bool Logged(std::string_view part) {
    for (const std::string& line : log.Take()) lines_.push_back(line);
    const bool found = std::ranges::any_of(
        lines_, [part](const std::string& line) { return line.find(part) != std::string::npos; });
    return found;
  }

  support::LogCapture log;
  support::TempFolder project;
  engine::Preferences preferences;
  engine::Random random{7};
  solver::CountingStopwatch stopwatch{50};
  CreateLevel tool{preferences, ProjectFolder(project.Path()), random, stopwatch};

 private:
  std::vector<std::string> lines_;
};

}  // namespace editor
