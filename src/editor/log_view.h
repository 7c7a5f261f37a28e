#pragma once

#include <deque>
#include <string_view>

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace engine {
class ScrollView;
}

namespace editor {

/// The tool's reports and refusals, and those of the solver: the engine's log, newest last, in the
/// log's own typeface. Warnings and errors stand out by colour.
class LogView final : public engine::Component {
 public:
  static constexpr std::size_t kMostEntries = 80;

  explicit LogView(engine::Node& node);

  void Append(engine::LogLevel level, std::string_view line);

 private:
  void LateUpdate() override;

  engine::ScrollView& scroll_;
  std::deque<engine::Node*> entries_;
  bool isScrollDue_ = false;
  engine::Connection connection_;
};

}  // namespace editor
