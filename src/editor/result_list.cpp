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

constexpr float kRowHeight = 96;
constexpr float kSwatch = 18;
constexpr float kSwatchesLeft = -250;
constexpr float kUsageLeft = 150;
constexpr float kUsagePitch = 44;

}  // namespace

ResultList::ResultList(Node& node, ui::Context& context, std::function<void(int)> apply)
    : Component(node),
      context_(context),
      apply_(std::move(apply)),
      heading_(ui::AddText(node, "", ui::LabelStyle(26, ui::kCocoa), {}, {540, 36})),
      scroll_(node.AddChild().Fill({8, 8, 8, 52}).Add<engine::ScrollView>(engine::Axis::Vertical)) {
  heading_.GetNode().Anchor(engine::anchor::kTop).At(0, -26);
  scroll_.GetNode().clips = true;
  scroll_.Content().Add<engine::Layout>(engine::LayoutSettings{.spacing = 6, .padding = 4});
  Show({}, 0);
}

void ResultList::Show(const std::vector<solver::ResultSimulate>& results, int revision) {
  if (revision == shownRevision_) return;
  shownRevision_ = revision;
  scroll_.Content().DestroyChildren();
  if (results.empty()) {
    heading_.SetText("No cup layouts yet: press A");
  } else {
    heading_.SetText(
        fmt::format("{} layouts, hardest first. Slots in use: 1 2 3 4", results.size()));
  }
  for (int i = 0; i < std::min<int>(std::ssize(results), kMostRows); ++i) AddRow(i, results[i]);
  scroll_.Content().Find<engine::Layout>()->Arrange();
  scroll_.SetOffset(0);
}

void ResultList::AddRow(int index, const solver::ResultSimulate& result) {
  const float width = scroll_.GetNode().LocalRect().Size().x - 8;
  Node& row = ui::AddImage(scroll_.Content(), "theme/paper", {}, {width, kRowHeight}).GetNode();
  ui::AddText(row, std::to_string(index + 1), ui::LabelStyle(28, ui::kCocoa), {-width / 2 + 26, 0},
              {40, 40});

  const auto& columns = result.ColorHole;
  for (int c = 0; c < std::ssize(columns); ++c) {
    const float y = kSwatch * 1.2f * (1 - c);
    const int count = static_cast<int>(columns[c].size());
    for (int k = 0; k < std::min(count, kMostSwatches); ++k) {
      const int color = columns[c][k];
      const Vec2 at{kSwatchesLeft + kSwatch * 1.1f * k, y};
      ui::AddIcon(row, ui::Fruited("fruit/body", color), at, kSwatch);
    }
    if (count > kMostSwatches) {
      ui::AddText(row, fmt::format("+{}", count - kMostSwatches), ui::LabelStyle(20, ui::kCocoa),
                  {kSwatchesLeft + kSwatch * 1.1f * kMostSwatches + 10, y}, {40, kSwatch});
    }
  }
  for (int slot = 0; slot < std::ssize(result.UsageCount); ++slot) {
    ui::AddText(row, std::to_string(result.UsageCount[slot]), ui::NumberStyle(30),
                {kUsageLeft + kUsagePitch * slot, 0}, {kUsagePitch, 40});
  }
  ui::AddButton(row, context_,
                {.name = fmt::format("Apply{}", index + 1),
                 .at = {width / 2 - 62, 0},
                 .size = {110, 64},
                 .tone = ui::Tone::Green,
                 .label = "Apply"})
      .OnClick([this, index] { apply_(index); });
}

}  // namespace editor
