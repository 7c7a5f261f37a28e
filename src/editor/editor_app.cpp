#include "editor/editor_app.h"

#include "editor/editor_scene.h"
#include "engine/core/log.h"
#include "ui/sound_controller.h"

namespace editor {

EditorApp::EditorApp(engine::Stage& stage, const engine::Device& device, const EditorSetup& setup)
    : random_(setup.seed),
      soundNode_(stage.Root()),
      ui_{stage,
          soundNode_->Add<ui::SoundController>(device.audio, device.haptics, device.preferences),
          {}},
      tool_(device.preferences, ProjectFolder(setup.project), random_, stopwatch_),
      root_(stage.Root()) {
  // The tool answers in its log, which its window shows.
  engine::SetLogEnabled(true);
  scene_ = &root_->Add<EditorScene>(ui_, tool_, device.clock);
}

}  // namespace editor
