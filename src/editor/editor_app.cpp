#include "editor/editor_app.h"

#include "editor/editor_scene.h"
#include "engine/core/log.h"
#include "ui/sound_controller.h"

namespace editor {

namespace {

/// The tool answers in its log, which its window shows.
std::uint64_t EnableLog(std::uint64_t seed) {
  engine::SetLogEnabled(true);
  return seed;
}

}  // namespace

EditorApp::EditorApp(engine::Stage& stage, const engine::Device& device, const EditorSetup& setup)
    : random_(EnableLog(setup.seed)),
      soundNode_(stage.Root()),
      ui_{stage,
          soundNode_->Add<ui::SoundController>(device.audio, device.haptics, device.preferences),
          {}},
      tool_(device.preferences, ProjectFolder(setup.project), random_, stopwatch_),
      root_(stage.Root()),
      scene_(&root_->Add<EditorScene>(ui_, tool_, device.clock)) {}

}  // namespace editor
