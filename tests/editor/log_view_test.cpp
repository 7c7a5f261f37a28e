#include "editor/log_view.h"

#include <gtest/gtest.h>

#include "engine/graphics/text.h"
#include "engine/widgets/scroll_view.h"
#include "support/log_capture.h"
#include "support/test_stage.h"

namespace editor {
namespace {

std::vector<std::string> ShownLines(const engine::Node& node) {
  std::vector<std::string> lines;
  const auto* view = node.Children().front()->Find<engine::ScrollView>();
  for (const auto& child : view->Content().Children()) {
    lines.emplace_back(child->Find<engine::Text>()->GetText());
  }
  return lines;
}

TEST(LogView, ABurstOfLinesLaysOutOnlyItsLastLines) {
  support::LogCapture log;
  support::TestStage stage;
  engine::Node& node = stage.root.AddChild().Size(600, 300);
  node.Add<LogView>();
  for (int i = 0; i < 50000; ++i) engine::Log("BFS CHECKKKKKKK: {}", i);
  stage.Frames(2);
  const std::vector<std::string> lines = ShownLines(node);
  ASSERT_EQ(lines.size(), LogView::kMostEntries);
  EXPECT_EQ(lines.front(), fmt::format("BFS CHECKKKKKKK: {}", 50000 - LogView::kMostEntries));
  EXPECT_EQ(lines.back(), "BFS CHECKKKKKKK: 49999");
}

}  // namespace
}  // namespace editor
