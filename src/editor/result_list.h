#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "solver/exit_layout.h"
#include "ui/context.h"

namespace engine {
class ScrollView;
class Text;
}  // namespace engine

namespace editor {

/// The cup layouts of key A, the hardest first: each row shows its columns' cups, front first, the
/// moves after which one to four queue slots were in use, and a button that applies it.
class ResultList final : public engine::Component {
 public:
  /// Rows beyond these are left out; the heading says how many there were.
  static constexpr int kMostRows = 40;
  /// Cups shown of a column; a count stands for the rest.
  static constexpr int kMostSwatches = 10;

  ResultList(engine::Node& node, ui::Context& context, std::function<void(int)> apply);

  /// Shows these results, unless they are shown already.
  void Show(const std::vector<solver::ResultSimulate>& results, int revision);

 private:
  void AddRow(int index, const solver::ResultSimulate& result);

  ui::Context& context_;
  std::function<void(int)> apply_;
  engine::Text& heading_;
  engine::ScrollView& scroll_;
  engine::Node* slotsHeader_ = nullptr;
  int shownRevision_ = -1;
};

}  // namespace editor
