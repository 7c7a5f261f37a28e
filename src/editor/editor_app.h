#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "editor/create_level.h"
#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/scene/owned_node.h"
#include "solver/stopwatch.h"
#include "ui/context.h"

namespace editor {

class EditorScene;

/// The canvas of the tool's landscape window.
inline constexpr engine::CanvasScaler kEditorCanvas{.referenceSize = {1920, 1080},
                                                    .matchHeightAbove = 1.7f};

struct EditorSetup {
  /// The folder that the tool reads its base levels from and saves into.
  std::filesystem::path project;
  std::uint64_t seed = 0;
  /// Whether the solver's time budget counts search steps instead of milliseconds, so that a run
  /// is the same on every machine: for play-tests.
  bool countsSearchSteps = false;
};

/// One run of the level tool on a stage. The preferences of the device keep only which base
/// levels have been used.
class EditorApp {
 public:
  EditorApp(engine::Stage& stage, const engine::Device& device, const EditorSetup& setup);

  CreateLevel& Tool() { return tool_; }
  EditorScene& Scene() const { return *scene_; }

 private:
  engine::Random random_;
  std::unique_ptr<solver::Stopwatch> stopwatch_;
  engine::OwnedNode soundNode_;
  ui::Context ui_;
  CreateLevel tool_;
  engine::OwnedNode root_;
  EditorScene* scene_ = nullptr;
};

}  // namespace editor
