#include "editor/log_view.h"

#include <algorithm>
#include <map>
#include <ranges>
#include <span>

#include <gtest/gtest.h>

#include "engine/device/null_devices.h"
#include "engine/graphics/text.h"
#include "engine/widgets/scroll_view.h"
#include "support/log_capture.h"
#include "support/recording_devices.h"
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

/// A log drawn in a typeface whose glyphs have an extent, so that what its window cuts shows in
/// the vertices drawn.
struct LogPanel : testing::Test {
  /// What the window shows, as pixel rows (y downward) from each line's top to its bottom.
  struct Row {
    float top = 0;
    float bottom = 0;
  };

  LogPanel() { node.Add<LogView>(); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) stage.Frame(support::kFrameSeconds);
  }

  engine::ScrollView& View() const { return *node.Children().front()->Find<engine::ScrollView>(); }
  engine::Rect InPixels(const engine::Node& shown) const {
    return stage.CanvasToPixels().Bounds(shown.CanvasRect());
  }

  /// The lines drawn, top first; a glyph that the window's top or bottom edge cuts, or that lies
  /// wholly beyond it, fails the test.
  std::vector<Row> DrawnRows() {
    support::RecordingRenderer drawn;
    stage.Draw(drawn);
    const engine::Rect window = InPixels(View().GetNode());
    for (const engine::Rect& clip : drawn.clips) EXPECT_EQ(clip, window);
    std::map<float, float> rows;
    int cut = 0;
    int outOfSight = 0;
    for (std::size_t quad = 0; quad + 4 <= drawn.vertices.size(); quad += 4) {
      const auto corners = std::span(drawn.vertices).subspan(quad, 4);
      const auto [top, bottom] = std::ranges::minmax(
          corners | std::views::transform([](const engine::Vertex& v) { return v.position.y; }));
      if (bottom <= window.min.y || top >= window.max.y) {
        ++outOfSight;
      } else if (top < window.min.y || bottom > window.max.y) {
        ++cut;
      }
      rows[top] = std::max(rows[top], bottom);
    }
    EXPECT_EQ(cut, 0) << "glyphs cut by the window's top or bottom edge";
    EXPECT_EQ(outOfSight, 0) << "glyphs drawn out of sight";
    std::vector<Row> shown;
    for (const auto& [top, bottom] : rows) {
      if (top >= window.min.y && bottom <= window.max.y) shown.push_back({top, bottom});
    }
    return shown;
  }

  /// Whole lines from the window's top to its bottom, leaving at either end less room than one
  /// more line would need.
  std::vector<Row> ExpectWholeLinesFillingTheWindow() {
    const std::vector<Row> rows = DrawnRows();
    if (rows.empty()) {
      ADD_FAILURE() << "nothing is drawn";
      return rows;
    }
    const engine::Rect window = InPixels(View().GetNode());
    // A line of the log's 26-high type and the spacing before the next entry.
    const float pitch = 30 * stage.CanvasToPixels().yAxis.Length();
    EXPECT_LT(rows.front().top - window.min.y, pitch);
    EXPECT_LT(window.max.y - rows.back().bottom, pitch);
    return rows;
  }

  /// The newest entry, in pixels, after checking that it stands at the bottom of the window.
  engine::Rect ExpectNewestAtTheBottom(const std::vector<Row>& rows) {
    EXPECT_FLOAT_EQ(View().Offset(), View().MaxOffset());
    const engine::Rect newest = InPixels(*View().Content().Children().back());
    if (!rows.empty()) {
      EXPECT_GE(rows.back().top, newest.min.y);
      EXPECT_LE(rows.back().top, newest.max.y);
    }
    return newest;
  }

  support::LogCapture log;
  engine::NullAssets assets;
  support::InkedFonts fonts;
  engine::Stage stage{assets, fonts};
  engine::Node& node = stage.Root().AddChild().Size(600, 300);
};

TEST_F(LogPanel, ShowsOnlyWholeLinesWithTheNewestAtTheBottomAndWhereverItIsScrolled) {
  for (int i = 0; i < 50000; ++i) engine::Log("BFS CHECKKKKKKK: {}", i);
  Frames(2);
  {
    SCOPED_TRACE("after a burst of lines");
    ExpectNewestAtTheBottom(ExpectWholeLinesFillingTheWindow());
  }

  // Taller than the window, so that its top edge falls within this one entry.
  std::string report;
  for (int i = 0; i < 40; ++i) report += fmt::format("i({}, 12, 0) -> ", i);
  engine::Log("{}", report);
  Frames(1);
  {
    SCOPED_TRACE("after an entry of many lines");
    const engine::Rect newest = ExpectNewestAtTheBottom(ExpectWholeLinesFillingTheWindow());
    ASSERT_GT(newest.Size().y, InPixels(View().GetNode()).Size().y);
  }

  const float bottom = View().Offset();
  const engine::Vec2 middle = InPixels(View().GetNode()).Center();
  for (const int notches : {1, 1, 1, -1}) {
    stage.GetInput().Post(engine::WheelTurned{middle, static_cast<float>(notches)});
    Frames(30);
    SCOPED_TRACE(fmt::format("scrolled to {} of {}", View().Offset(), bottom));
    ASSERT_LT(View().Offset(), bottom);
    ExpectWholeLinesFillingTheWindow();
  }
}

}  // namespace
}  // namespace editor
