#pragma once

#include <functional>
#include <string>
#include <vector>

#include "editor/create_level.h"
#include "engine/scene/component.h"
#include "engine/scene/input.h"
#include "solver/exit_layout.h"
#include "ui/context.h"

namespace engine {
class ScrollView;
class Text;
}  // namespace engine

namespace editor {

/// A bar beside a scroll view: its knob shows where the view stands, and dragging along the bar
/// takes the view there at once, however long the content.
class ScrollBar final : public engine::PointerHandler {
 public:
  ScrollBar(engine::Node& node, engine::ScrollView& view);

  void OnPointerDown(engine::Vec2 point) override { OnPointerMove(point); }
  void OnPointerMove(engine::Vec2 point) override;
  bool TakesDrag(engine::Vec2 /*travel*/) const override { return true; }

 private:
  void LateUpdate() override;

  engine::ScrollView& view_;
  engine::Node& knob_;
};

/// The cup layouts of key A, the hardest first, every one of them: each row shows its columns'
/// cups, front first, the moves after which one to four queue slots were in use, and a button that
/// applies it. Only a window's worth of rows exists; they are filled anew as the list scrolls.
class ResultList final : public engine::Component {
 public:
  /// Cups shown of a column.
  static constexpr int kMostSwatches = 20;
  /// Rows kept beyond those that the window holds.
  static constexpr int kBuffer = 2;

  ResultList(engine::Node& node, ui::Context& context, std::function<void(int)> apply);

  /// Shows these results, unless they are shown already; `isShown` false leaves a hint instead.
  /// Without results, it says what would give some.
  void Show(const std::vector<solver::ResultSimulate>& results, int revision, bool isShown,
            NoLayouts whyNone = NoLayouts::NotSearched);

  /// The result that the first pooled row shows.
  int FirstShown() const { return startIndex_; }
  engine::ScrollView& View() const { return scroll_; }
  engine::Node& Bar() const { return *bar_; }

 private:
  struct Row {
    engine::Node* node = nullptr;
    engine::Text* index = nullptr;
    /// Per column, its swatches.
    std::vector<std::vector<engine::Node*>> swatches;
    std::vector<engine::Text*> usage;
    engine::Node* apply = nullptr;
    int shown = -1;
  };

  void LateUpdate() override;
  std::string Heading() const;
  void MakePool();
  Row MakeRow();
  void UpdateVisibleItems(bool isForced);
  void SetItem(Row& row, int index);

  ui::Context& context_;
  std::function<void(int)> apply_;
  engine::Text& heading_;
  engine::ScrollView& scroll_;
  engine::Node* bar_ = nullptr;
  engine::Node* slotsHeader_ = nullptr;
  std::vector<solver::ResultSimulate> results_;
  std::vector<Row> itemPool_;
  NoLayouts whyNone_ = NoLayouts::NotSearched;
  int shownRevision_ = -1;
  bool isShown_ = false;
  int startIndex_ = 0;
};

}  // namespace editor
