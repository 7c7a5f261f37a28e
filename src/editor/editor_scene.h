#pragma once

#include <array>
#include <vector>

#include "editor/create_level.h"
#include "engine/scene/component.h"
#include "ui/context.h"

namespace engine {
class Slider;
class Text;
class WallClock;
}  // namespace engine

namespace ui {
class ThemeButton;
}

namespace editor {

class BoardView;
class NumberField;
class ResultList;
class TryPlay;

/// The level tool's window, in landscape: the board on the left; the palette, the actions and the
/// commands in the middle; the fields, the cup layouts and the log on the right. Keys run the
/// commands, except while a field is being typed in.
class EditorScene final : public engine::Component {
 public:
  EditorScene(engine::Node& node, ui::Context& context, CreateLevel& tool,
              const engine::WallClock& clock);

  BoardView& Board() const { return *boardView_; }
  ResultList& Layouts() const { return *results_; }

  /// What a key does: "S", "D", "F", "A", "Z", "X", "C", "B" or "V".
  void OnKey(std::string_view key);
  void ToggleTryPlay();

 private:
  void Update(float frameSeconds) override;
  void HandleMouse(float frameSeconds);
  void Refresh();

  void BuildPalette(engine::Node& card);
  void BuildActions(engine::Node& card);
  void BuildCommands(engine::Node& card);
  void BuildFields(engine::Node& card);
  void BuildSlider(engine::Node& card);

  ui::Context& context_;
  CreateLevel& tool_;
  engine::Node& boardArea_;
  BoardView* boardView_ = nullptr;
  TryPlay* tryPlay_ = nullptr;
  ResultList* results_ = nullptr;
  engine::Node* resultsCard_ = nullptr;
  engine::Text* prompt_ = nullptr;
  engine::Text* sliderText_ = nullptr;
  engine::Slider* slider_ = nullptr;
  ui::ThemeButton* tryPlayButton_ = nullptr;
  ui::ThemeButton* floodLogButton_ = nullptr;
  std::vector<engine::Node*> colorMarks_;
  std::vector<engine::Text*> counters_;
  engine::Text* totalCounter_ = nullptr;
  std::vector<ui::ThemeButton*> actionButtons_;
  std::vector<NumberField*> fields_;
  std::optional<TypeAction> shownAction_;
};

}  // namespace editor
