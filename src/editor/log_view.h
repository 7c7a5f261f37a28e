#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace engine {
class ScrollView;
}

namespace editor {

/// The tool's reports and refusals, and those of the solver: the engine's log, newest last, in the
/// log's own typeface. Warnings and errors stand out by colour. Only whole lines show: one that the
/// window's top or bottom edge would cut is left out until it is scrolled wholly into view.
class LogView final : public engine::Component {
 public:
  static constexpr std::size_t kMostEntries = 80;

  explicit LogView(engine::Node& node);

  /// Shown at the frame's end. Of a burst of lines, as from the solver's flood log, only the last
  /// `kMostEntries` are ever laid out.
  void Append(engine::LogLevel level, std::string_view line);

 private:
  void LateUpdate() override;
  void Show(engine::LogLevel level, std::string_view line);

  engine::ScrollView& scroll_;
  std::deque<std::pair<engine::LogLevel, std::string>> pending_;
  std::deque<engine::Node*> entries_;
  bool isScrollDue_ = false;
  engine::Connection connection_;
};

}  // namespace editor
