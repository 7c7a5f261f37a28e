#include "editor/editor_app.h"

#include "editor/editor_scene.h"
#include "engine/core/log.h"
#include "ui/sound_controller.h"

namespace editor {

namespace {

/// As many as the solver is meant to manage in a millisecond.
constexpr int kSearchStepsPerMillisecond = 50;

std::unique_ptr<solver::Stopwatch> MakeStopwatch(bool countsSearchSteps) {
  if (countsSearchSteps) {
    return std::make_unique<solver::CountingStopwatch>(kSearchStepsPerMillisecond);
  }
  return std::make_unique<solver::SteadyStopwatch>();
}

}  // namespace

EditorApp::EditorApp(engine::Stage& stage, const engine::Device& device, const EditorSetup& setup)
    : random_(setup.seed),
      stopwatch_(MakeStopwatch(setup.countsSearchSteps)),
      soundNode_(stage.Root()),
      ui_{stage,
          soundNode_->Add<ui::SoundController>(device.audio, device.haptics, device.preferences),
          {}},
      tool_(device.preferences, ProjectFolder(setup.project), random_, *stopwatch_),
      root_(stage.Root()) {
  // The tool answers in its log, which its window shows.
  engine::SetLogEnabled(true);
  scene_ = &root_->Add<EditorScene>(ui_, tool_, device.clock);
}

}  // namespace editor
