/*
 * Builds a screen for trying backend operations by hand. A pressed button hands its record to the
 * test object, which works on the link's client; its reports and the device's problems reach the
 * same append function, and each becomes a card at the end of a scrolling list. Members are built
 * in order: the link before the test object that needs its client, the sound node before the
 * context that refers to its controller.
 */
#include "app/backend_panel.h"

#include <algorithm>

#include "engine/widgets/scroll_view.h"
#include "ui/sound_controller.h"
#include "ui/theme/buttons.h"

namespace app {
namespace {

constexpr float kFontSize = 36;
constexpr float kTextWidth = 840;
constexpr float kCardPadding = 20;
constexpr float kButtonsHeight = 640;
constexpr std::size_t kLineLength = 54;
constexpr int kMostLines = 60;
constexpr std::size_t kMostEntries = 30;

/// JSON has no blanks to wrap at, so lines also break after a comma, or else anywhere.
std::string BrokenIntoLines(std::string_view text) {
  std::string lines;
  for (int line = 0; line < kMostLines; ++line) {
    std::size_t length = std::min(text.size(), kLineLength);
    if (const std::size_t feed = text.substr(0, length).find('\n');
        feed != std::string_view::npos) {
      length = feed + 1;
    } else if (length < text.size()) {
      // The search runs backwards from the last character that fits, and the comma or blank stays
      // at the end of its line. With 100 characters left, no line feed and the last comma at index
      // 50, `length` becomes 51; with no comma or blank it stays 54.
      const std::size_t gap = text.find_last_of(", ", length - 1);
      if (gap != std::string_view::npos) length = gap + 1;
    }
    // Never within a character of several bytes.
    while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
    lines += text.substr(0, length);
    text.remove_prefix(length);
    if (text.empty()) return lines;
    if (!lines.ends_with('\n')) lines += '\n';
  }
  // Reached only when 60 lines have been cut and text is still left, so the dots mark a shortened
  // report.
  return lines + "...";
}

}  // namespace

BackendPanel::BackendPanel(engine::Stage& stage, const engine::Device& device,
                           const nlohmann::json& settings, const engine::SystemInfo& system)
    : link_(stage.GetScheduler(), device, settings, system),
      test_(link_.Client()),
      soundNode_(stage.Root()),
      ui_{stage,
          soundNode_->Add<ui::SoundController>(device.audio, device.haptics, device.preferences),
          {}},
      root_(stage.Root()),
      scope_(stage.GetScheduler()) {
  engine::Image& ground = ui::AddImage(*root_, "theme/white");
  ground.color = ui::ShadesOf(ui::Tone::Violet).dark;
  ground.GetNode().Size(0, 0).Fill();

  const ui::Panel panel = ui::AddPanel(
      *root_,
      {.at = {0, -30}, .size = {1020, 1760}, .title = "Backend Test", .footer = kButtonsHeight});
  AddButtons(panel.footer);
  reports_ = &panel.paper.AddChild()
                  .Fill({20, 20, 20, 20})
                  .Add<engine::ScrollView>(engine::Axis::Vertical);
  reports_->Content().Add<engine::Layout>(engine::LayoutSettings{.spacing = 24, .padding = 20});

  // Listening starts last, because `Append` writes through `reports_`, which is null until the
  // list above exists.
  const auto append = [this](const std::string& report) { Append(report); };
  scope_.Listen(test_.reported, append);
  scope_.Listen(device.events.problemReported, append);
}

void BackendPanel::AddButtons(engine::Node& parent) {
  engine::Node& grid = parent.AddChild();
  grid.Add<engine::Layout>(engine::LayoutSettings{.spacing = 20, .lanes = 2});
  // The click handler keeps a reference to `button`, so the records behind `Buttons()` must
  // outlive the buttons made here.
  for (const backend::ZubenoTest::Button& button : backend::ZubenoTest::Buttons()) {
    ui::AddButton(grid, ui_, {.name = button.name, .size = {450, 128}, .label = button.label})
        .OnClick([this, &button] { test_.Press(button); });
  }
}

void BackendPanel::Append(std::string_view report) {
  engine::TextStyle style = ui::LabelStyle(kFontSize);
  style.align = engine::TextAlign::Left;
  engine::Node& list = reports_->Content();
  // Each outcome on a card of its own, so that one ends visibly where the next begins.
  engine::Node& card = list.AddChild();
  ui::AddImage(card, "theme/well").GetNode().Fill();
  const engine::Text& text = ui::AddText(card, BrokenIntoLines(report), style, {}, {kTextWidth, 0});
  text.GetNode().size.y = text.Measure().y;
  card.Size(kTextWidth + 2 * kCardPadding, text.GetNode().size.y + 2 * kCardPadding);

  entries_.push_back(&card);
  // The 31st card destroys the oldest, whose pointer is dropped with it, so that `entries_` keeps
  // no pointer to a destroyed card.
  if (entries_.size() > kMostEntries) {
    entries_.front()->Destroy();
    entries_.pop_front();
  }
  // Arranged before scrolling, so that `MaxOffset` takes the new card into account.
  list.Find<engine::Layout>()->Arrange();
  reports_->SetOffset(reports_->MaxOffset());
}

}  // namespace app
