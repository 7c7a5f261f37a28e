#include "editor/result_list.h"

#include <fmt/core.h>

#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "ui/theme/buttons.h"
#include "ui/theme/theme.h"

namespace editor {
namespace {

using engine::Node;
using engine::Vec2;

constexpr float kRowWidth = 536;
constexpr float kHeadingLeft = -250;
constexpr float kHeadingWidth = 180;
constexpr float kHeadingHeight = 36;
constexpr float kRowHeight = 96;
constexpr float kSwatch = 22;
constexpr float kSwatchPitch = 23;
constexpr float kLinePitch = 26;
/// From the row's middle.
constexpr float kIndexX = -240;
constexpr float kSwatchesLeft = -205;
constexpr float kUsageLeft = 20;
constexpr float kUsagePitch = 36;
constexpr float kApplyX = 210;

engine::TextStyle Left(engine::TextStyle style) {
  style.align = engine::TextAlign::Left;
  return style;
}

}  // namespace

ResultList::ResultList(Node& node, ui::Context& context, std::function<void(int)> apply)
    : Component(node),
      context_(context),
      apply_(std::move(apply)),
      heading_(ui::AddText(node, "", Left(ui::LabelStyle(26, ui::kCocoa)), {}, {210, 36})),
      scroll_(node.AddChild().Fill({8, 52, 8, 8}).Add<engine::ScrollView>(engine::Axis::Vertical)) {
  heading_.GetNode().Anchor(engine::anchor::kTop).At(-145, -26);
  // Over the counts of each row: moves made with one to four queue slots in use.
  Node& slots = node.AddChild().Anchor(engine::anchor::kTop).At(0, -26);
  slotsHeader_ = &slots;
  ui::AddText(slots, "Slots", ui::LabelStyle(22, ui::kCocoa), {kUsageLeft - 46, 0}, {50, 30});
  for (int slot = 0; slot < level::kQueuePlaceCount; ++slot) {
    ui::AddText(slots, std::to_string(slot + 1), ui::LabelStyle(24, ui::kCocoa),
                {kUsageLeft + kUsagePitch * static_cast<float>(slot), 0}, {kUsagePitch, 30});
  }
  scroll_.GetNode().clips = true;
  scroll_.Content().Add<engine::Layout>(engine::LayoutSettings{.spacing = 6, .padding = 4});
  Show({}, 0);
}

void ResultList::Show(const std::vector<solver::ResultSimulate>& results, int revision) {
  if (revision == shownRevision_) return;
  shownRevision_ = revision;
  scroll_.Content().DestroyChildren();
  slotsHeader_->SetActive(!results.empty());
  // Without rows, the heading has the width of the row to itself.
  const float headingWidth = results.empty() ? kRowWidth - 40 : kHeadingWidth;
  heading_.GetNode().Size(headingWidth, kHeadingHeight).At(kHeadingLeft + headingWidth / 2, -26);
  if (results.empty()) {
    heading_.SetText("No cup layouts yet: press A");
  } else {
    heading_.SetText(std::ssize(results) > kMostRows
                         ? fmt::format("The {} hardest of {}", kMostRows, results.size())
                         : fmt::format("{} {}, hardest first", results.size(),
                                       results.size() == 1 ? "layout" : "layouts"));
  }
  const auto shown = static_cast<int>(std::min<std::ptrdiff_t>(std::ssize(results), kMostRows));
  for (int i = 0; i < shown; ++i) AddRow(i, results[i]);
  scroll_.Content().Find<engine::Layout>()->Arrange();
  scroll_.SetOffset(0);
}

void ResultList::AddRow(int index, const solver::ResultSimulate& result) {
  Node& row = ui::AddImage(scroll_.Content(), "theme/well", {}, {kRowWidth, kRowHeight}).GetNode();
  ui::AddText(row, std::to_string(index + 1), ui::LabelStyle(28, ui::kCocoa), {kIndexX, 0},
              {40, 40});

  const auto& columns = result.ColorHole;
  for (int c = 0; c < std::ssize(columns); ++c) {
    const float y = kLinePitch * static_cast<float>(1 - c);
    const int count = static_cast<int>(columns[c].size());
    for (int k = 0; k < std::min(count, kMostSwatches); ++k) {
      const int color = columns[c][k];
      const Vec2 at{kSwatchesLeft + kSwatchPitch * static_cast<float>(k), y};
      ui::AddIcon(row, ui::Fruited("fruit/body", color), at, kSwatch);
    }
    if (count > kMostSwatches) {
      ui::AddText(row, fmt::format("+{}", count - kMostSwatches), ui::LabelStyle(20, ui::kCocoa),
                  {kSwatchesLeft + kSwatchPitch * kMostSwatches + 6, y}, {36, kSwatch});
    }
  }
  for (int slot = 0; slot < std::ssize(result.UsageCount); ++slot) {
    ui::AddText(row, std::to_string(result.UsageCount[slot]), ui::NumberStyle(30),
                {kUsageLeft + kUsagePitch * static_cast<float>(slot), 0}, {kUsagePitch, 40});
  }
  ui::AddButton(row, context_,
                {.name = fmt::format("Apply{}", index + 1),
                 .at = {kApplyX, 0},
                 .size = {104, 64},
                 .tone = ui::Tone::Green,
                 .label = "Apply"})
      .OnClick([this, index] { apply_(index); });
}

}  // namespace editor
