/*
 * Shows a result list of any length through a small pool of rows that are moved and refilled as
 * the view scrolls. Show copies a new list, sizes the content for all of it and fills the pool;
 * after that, LateUpdate compares the scroll offset with the first row shown and refills when it
 * has changed. The bar and the list meet in the scroll view's position: a drag sets it, and the
 * knob and the rows follow in their own LateUpdate.
 */
#include "editor/result_list.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/widgets/scroll_view.h"
#include "ui/theme/buttons.h"
#include "ui/theme/theme.h"

namespace editor {
namespace {

using engine::Node;
using engine::Vec2;

/// The scroll view within the list's node; the bar stands in the right margin.
constexpr engine::Insets kViewInsets{8, 50, 30, 8};
constexpr float kBarWidth = 16;
constexpr float kBarRight = 8;
constexpr float kKnobLeast = 28;

// The step from row to row: a row of 86 leaves 3 free above and below.
constexpr float kItemHeight = 92;
constexpr float kRowHeight = 86;
constexpr float kRowWidth = 514;
constexpr float kIndexX = -kRowWidth / 2 + 28;
// From -193, 20 swatches at a pitch of 17 have their last middle at 130 and end at 137.5, just
// short of the slot counts.
constexpr float kSwatchesLeft = -kRowWidth / 2 + 64;
constexpr float kSwatch = 15;
constexpr float kSwatchPitch = 17;
constexpr float kLinePitch = 24;
/// The block of the slot counts above the row's button, from the row's middle.
constexpr float kUsageMiddle = kRowWidth / 2 - 62;
constexpr float kUsagePitch = 28;
constexpr float kUsageY = 21;
constexpr Vec2 kApplyAt{kUsageMiddle, -18};
constexpr Vec2 kApplySize{96, 40};
/// The rows' middle, from the list's middle.
constexpr float kRowsMiddle = (kViewInsets.left - kViewInsets.right) / 2;

engine::TextStyle Left(engine::TextStyle style) {
  style.align = engine::TextAlign::Left;
  return style;
}

// Centres the counts on kUsageMiddle, 195: with four slots they stand at 153, 181, 209 and 237.
// The header uses it too, which keeps its numbers over the rows' counts.
float UsageX(int slot) {
  return kUsageMiddle +
         kUsagePitch * (static_cast<float>(slot) - (level::kQueuePlaceCount - 1) / 2.0f);
}

}  // namespace

ScrollBar::ScrollBar(Node& node, engine::ScrollView& view)
    : PointerHandler(node),
      view_(view),
      knob_(ui::AddImage(node, ui::Toned("theme/badge", ui::Tone::Gold)).GetNode()) {
  // The knob was made in the initialiser list, so the track, added after it, has to go to the
  // back.
  ui::AddImage(node, "theme/bar_track").GetNode().Fill().SendToBack();
  knob_.Anchor(engine::anchor::kTop).Pivot(engine::anchor::kTop);
}

// Puts the knob's middle under the pointer. On a track of 500 with a knob of 100, the travel is
// 400, and a point 250 below the top gives (250 - 50) / 400 = 0.5. Travel is at least 1, since a
// knob that fills the track would mean a division by zero.
void ScrollBar::OnPointerMove(Vec2 point) {
  const engine::Rect track = GetNode().LocalRect();
  const float knob = knob_.size.y;
  const float travel = std::max(1.0f, track.Size().y - knob);
  const float share = (track.max.y - knob / 2 - GetNode().FromCanvas(point).y) / travel;
  view_.SetNormalizedPosition(engine::Clamp01(share));
}

void ScrollBar::LateUpdate() {
  const float track = GetNode().LocalRect().Size().y;
  const float window = view_.GetNode().LocalRect().Size().y;
  const float content = view_.Content().LocalRect().Size().y;
  // The knob takes the share of the track that the window takes of the content: track and window
  // of 500 over content of 2000 give 125. Short or empty content fills the track. The clamp needs
  // a track of at least kKnobLeast.
  const float knob = content > 0 ? std::clamp(track * window / content, kKnobLeast, track) : track;
  knob_.Size(kBarWidth + 4, knob).At(0, -(track - knob) * view_.NormalizedPosition());
}

ResultList::ResultList(Node& node, ui::Context& context, std::function<void(int)> apply)
    : Component(node),
      context_(context),
      apply_(std::move(apply)),
      heading_(ui::AddText(node, "", ui::LabelStyle(24, ui::kCocoa), {}, {300, 34})),
      scroll_(node.AddChild().Fill(kViewInsets).Add<engine::ScrollView>(engine::Axis::Vertical)) {
  heading_.GetNode().Anchor(engine::anchor::kTop).At(-92, -25);
  // Over the counts of each row: moves made with one to four queue slots in use.
  Node& slots = node.AddChild().Anchor(engine::anchor::kTop).At(kRowsMiddle, -25);
  slotsHeader_ = &slots;
  ui::AddText(slots, "Slots", ui::LabelStyle(20, ui::kCocoa), {UsageX(0) - 42, 0}, {50, 30});
  for (int slot = 0; slot < level::kQueuePlaceCount; ++slot) {
    ui::AddText(slots, std::to_string(slot + 1), ui::LabelStyle(22, ui::kCocoa), {UsageX(slot), 0},
                {kUsagePitch, 30});
  }
  Node& bar = node.AddChild();
  bar.anchorMin = engine::anchor::kBottomRight;
  bar.anchorMax = engine::anchor::kTopRight;
  bar.Pivot(engine::anchor::kRight).At(-kBarRight, (kViewInsets.bottom - kViewInsets.top) / 2);
  // The anchors span the list's full height, so a negative height is taken off it: the bar ends
  // where the view does, and the shift above allows for the unequal insets.
  bar.Size(kBarWidth, -(kViewInsets.top + kViewInsets.bottom));
  bar.name = "LayoutsBar";
  bar.Add<ScrollBar>(scroll_);
  bar_ = &bar;
  // Revision 0 differs from the initial -1, so this call sets up the empty state. It also uses 0
  // up: a caller's first list needs another revision.
  Show({}, 0, false);
}

// The revision stands for the content: changed results, or a changed reason for having none, are
// taken in only with a new number. When just `isShown` changes, the heading and visibility follow,
// while the rows and the scroll offset stay.
void ResultList::Show(const std::vector<solver::ResultSimulate>& results, int revision,
                      bool isShown, NoLayouts whyNone) {
  if (revision == shownRevision_ && isShown == isShown_) return;
  const bool isNewList = revision != shownRevision_;
  shownRevision_ = revision;
  isShown_ = isShown;
  if (isNewList) {
    results_ = results;
    whyNone_ = whyNone;
  }

  const bool hasRows = isShown_ && !results_.empty();
  slotsHeader_->SetActive(hasRows);
  scroll_.GetNode().SetActive(hasRows);
  bar_->SetActive(hasRows);
  // Without rows, the hint stands in the middle of the list's place.
  const float hintY = -GetNode().LocalRect().Size().y / 2;
  heading_.GetNode()
      .Size(hasRows ? 300 : kRowWidth - 40, 34)
      .At(hasRows ? -92 : 0, hasRows ? -25 : hintY);
  engine::TextStyle style = ui::LabelStyle(24, ui::kCocoa);
  if (hasRows) style = Left(style);
  heading_.SetStyle(style);
  heading_.SetText(Heading());
  if (!isNewList) return;
  // Room for every result, though few rows exist: 500 results make 46000, which gives the bar and
  // the offset their true range.
  scroll_.Content().size.y = kItemHeight * static_cast<float>(results_.size());
  scroll_.SetOffset(0);
  // Forced, because the old list may also have started at row 0, which would pass for no change.
  UpdateVisibleItems(/*isForced=*/true);
}

// The reason for having no layouts counts only when the list is empty.
std::string ResultList::Heading() const {
  const std::size_t count = results_.size();
  if (count == 1) return isShown_ ? "1 layout" : "1 cup layout: X shows it";
  if (count > 1) {
    return isShown_ ? fmt::format("{} layouts, hardest first", count)
                    : fmt::format("{} cup layouts: X shows them", count);
  }
  switch (whyNone_) {
    case NoLayouts::NoWholeCups:
      return "No whole cups of fruit: Z fills them";
    case NoLayouts::AllOffered:
      return "No new layouts until Z: then press A";
    case NoLayouts::NoneMixed:
      return "These cups can't be mixed: use more colours";
    case NoLayouts::NoneKeepsTheSolution:
      return "Every layout loses the level: change the board";
    case NoLayouts::NotSearched:
      break;
  }
  return isShown_ ? "No cup layouts yet: press A" : "Cup layouts: press A";
}

void ResultList::LateUpdate() { UpdateVisibleItems(/*isForced=*/false); }

void ResultList::MakePool() {
  const float window = scroll_.GetNode().LocalRect().Size().y;
  // A window of 500 needs ceil(5.43) = 6 rows, and 8 with the buffer, which covers a row cut at
  // the top edge. The pool grows if the window does, and never shrinks.
  const int poolSize = static_cast<int>(std::ceil(window / kItemHeight)) + kBuffer;
  while (std::ssize(itemPool_) < poolSize) itemPool_.push_back(MakeRow());
}

// Builds a row's nodes with placeholder pictures and empty texts; SetItem fills them for each
// result that the row comes to show.
ResultList::Row ResultList::MakeRow() {
  Row row;
  Node& node = ui::AddImage(scroll_.Content(), "theme/well", {}, {kRowWidth, kRowHeight}).GetNode();
  node.Anchor(engine::anchor::kTop).Pivot(engine::anchor::kTop);
  row.node = &node;
  row.index = &ui::AddText(node, "", ui::LabelStyle(20, ui::kCocoa), {kIndexX, 0}, {52, 36});
  for (int column = 0; column < level::kMaxColumns; ++column) {
    std::vector<Node*>& swatches = row.swatches.emplace_back();
    for (int k = 0; k < kMostSwatches; ++k) {
      const Vec2 at{kSwatchesLeft + kSwatchPitch * static_cast<float>(k), 0};
      swatches.push_back(&ui::AddIcon(node, ui::Fruited("fruit/body", 0), at, kSwatch).GetNode());
    }
  }
  for (int slot = 0; slot < level::kQueuePlaceCount; ++slot) {
    row.usage.push_back(
        &ui::AddText(node, "", ui::NumberStyle(22), {UsageX(slot), kUsageY}, {kUsagePitch, 30}));
  }
  ui::ThemeButton& apply = ui::AddButton(
      node, context_,
      {.at = kApplyAt, .size = kApplySize, .tone = ui::Tone::Green, .label = "Apply"});
  row.apply = &apply.GetNode();
  // Captures the node and not the Row, which is moved into the pool and moves again when the pool
  // grows; the node's address stays good.
  apply.OnClick([this, &node] {
    // The row's node names the result that it shows at the time of the press.
    for (const Row& shown : itemPool_) {
      if (shown.node == &node && shown.shown >= 0) apply_(shown.shown);
    }
  });
  return row;
}

void ResultList::UpdateVisibleItems(bool isForced) {
  if (!scroll_.GetNode().IsActive() && !isForced) return;
  const int first = static_cast<int>(std::floor(scroll_.Offset() / kItemHeight));
  // At an offset of 200, floor(200 / 92) = 2, so the pool starts at the third result. Nothing is
  // refilled until that number changes, and a negative one leaves the rows as they are.
  if (first < 0 || (first == startIndex_ && !isForced)) return;
  startIndex_ = first;
  MakePool();
  for (int p = 0; p < std::ssize(itemPool_); ++p) {
    Row& row = itemPool_[p];
    const int index = first + p;
    const bool exists = index < std::ssize(results_);
    row.node->SetActive(exists);
    // Past the list's end the row is hidden, and -1 keeps its button from applying anything.
    row.shown = exists ? index : -1;
    if (!exists) continue;
    // Result 2 has its top at -184 - 3 = -187.
    row.node->At(0, -kItemHeight * static_cast<float>(index) - (kItemHeight - kRowHeight) / 2);
    SetItem(row, index);
  }
}

// The index must lie within results_; the caller checks that. As the row may have held another
// result, what that one left has to be overwritten or hidden.
void ResultList::SetItem(Row& row, int index) {
  const solver::ResultSimulate& result = results_[index];
  row.index->SetText(std::to_string(index + 1));
  // The name follows the result and not the pooled row, so "Apply3" is the third result's button
  // wherever the list stands.
  row.apply->name = fmt::format("Apply{}", index + 1);
  const auto& columns = result.ColorHole;
  const int lines = static_cast<int>(columns.size());
  // Runs over all the columns a row can have, so that swatches of columns this result lacks are
  // switched off.
  for (int c = 0; c < level::kMaxColumns; ++c) {
    // Centres the lines on the row: three columns stand at 24, 0 and -24.
    const float y = kLinePitch * ((static_cast<float>(lines) - 1) / 2 - static_cast<float>(c));
    // A column of more cups than swatches, were there one, would close them up.
    const int cups = c < lines ? static_cast<int>(columns[c].size()) : 0;
    const float pitch = cups > kMostSwatches
                            ? kSwatchPitch * kMostSwatches / static_cast<float>(cups)
                            : kSwatchPitch;
    while (std::ssize(row.swatches[c]) < cups) {
      row.swatches[c].push_back(
          &ui::AddIcon(*row.node, ui::Fruited("fruit/body", 0), {}, kSwatch).GetNode());
    }
    for (int k = 0; k < std::ssize(row.swatches[c]); ++k) {
      Node& swatch = *row.swatches[c][k];
      const bool isCup = c < lines && k < std::ssize(columns[c]);
      swatch.SetActive(isCup);
      if (!isCup) continue;
      swatch.At(kSwatchesLeft + pitch * static_cast<float>(k), y);
      if (pitch < kSwatchPitch) swatch.Size(pitch - 1, pitch - 1);
      swatch.Find<engine::Image>()->SetPicture(ui::Fruited("fruit/body", columns[c][k]));
    }
  }
  // The row has kQueuePlaceCount texts, so a result must not bring more counts than that.
  for (int slot = 0; slot < std::ssize(result.UsageCount); ++slot) {
    row.usage[slot]->SetText(std::to_string(result.UsageCount[slot]));
  }
}

}  // namespace editor
