/*
 * Queues the lines of the engine's log and turns them into text nodes once a frame, so that a
 * burst costs one layout and one scroll. Append stores a line and marks the scroll as due;
 * LateUpdate then hands the gathered lines to Show, arranges the column and moves to its end. Both
 * the queue and the nodes are held to kMostEntries, the oldest going first.
 */
#include "editor/log_view.h"

#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "ui/theme/theme.h"

namespace editor {
namespace {

constexpr float kFontSize = 26;
constexpr std::size_t kLongestLine = 400;

engine::Color ColorOf(engine::LogLevel level) {
  switch (level) {
    case engine::LogLevel::Info:
      return ui::kInk;
    case engine::LogLevel::Warning:
      return ui::ShadesOf(ui::Tone::Gold).dark;
    case engine::LogLevel::Error:
    case engine::LogLevel::Exception:
      break;
  }
  return ui::ShadesOf(ui::Tone::Red).main;
}

}  // namespace

LogView::LogView(engine::Node& node)
    : Component(node),
      scroll_(
          node.AddChild().Fill({12, 10, 12, 10}).Add<engine::ScrollView>(engine::Axis::Vertical)),
      connection_(engine::ListenToLog(
          [this](engine::LogLevel level, std::string_view line) { Append(level, line); })) {
  node.clips = true;
  scroll_.GetNode().clips = true;
  scroll_.Content().Add<engine::Layout>(engine::LayoutSettings{.spacing = 4, .padding = 6});
}

void LogView::Append(engine::LogLevel level, std::string_view line) {
  if (line.size() > kLongestLine) line = line.substr(0, kLongestLine);
  // Copied, because the line is shown later, when the text behind the view may be gone.
  pending_.emplace_back(level, std::string(line));
  if (pending_.size() > kMostEntries) pending_.pop_front();
  isScrollDue_ = true;
}

void LogView::Show(engine::LogLevel level, std::string_view line) {
  engine::TextStyle style{.font = engine::Font::Log,
                          .size = kFontSize,
                          .color = ColorOf(level),
                          .align = engine::TextAlign::Left,
                          .wraps = true,
                          .dropsCutLines = true};
  // The 12 is the layout's padding of 6 on both sides. The text is made without a height, then
  // gets the one that its wrapped lines measure.
  const float width = scroll_.GetNode().LocalRect().Size().x - 12;
  engine::Text& text = ui::AddText(scroll_.Content(), line, style, {}, {width, 0});
  text.GetNode().size.y = text.Measure().y;
  entries_.push_back(&text.GetNode());
  if (entries_.size() > kMostEntries) {
    entries_.front()->Destroy();
    entries_.pop_front();
  }
}

void LogView::LateUpdate() {
  if (!isScrollDue_) return;
  // Cleared before the lines are shown, as the exchange empties the queue: a line logged meanwhile
  // marks the next frame's scroll and waits in the new queue.
  isScrollDue_ = false;
  for (const auto& [level, line] : std::exchange(pending_, {})) Show(level, line);
  scroll_.Content().Find<engine::Layout>()->Arrange();
  scroll_.SetOffset(scroll_.MaxOffset());
}

}  // namespace editor
