/*
 * Keeps a scroll view resting on whole pages and its dots in step. The end of a drag picks the
 * nearest page, and every move goes through SnapToPage, which sets the dot and then jumps or
 * tweens. A new drag stops the tween, so the two never pull at once.
 */
#include "ui/widgets/ui_scroll_snap.h"

#include <algorithm>

#include "engine/flow/tween.h"

namespace ui {
namespace {

constexpr float kSnapSeconds = 0.25f;

}  // namespace

UIScrollSnap::UIScrollSnap(engine::Node& node, engine::ScrollView& scrollView,
                           std::vector<engine::Node*> listDots)
    : Component(node), scrollView_(scrollView), listDots_(std::move(listDots)) {
  // Inertia would go on moving the content against the snap.
  scrollView.hasInertia = false;
  Listen(scrollView.dragBegan, [this] { snapTween_.Stop(); });
  Listen(scrollView.dragEnded, [this] { SnapToNearest(); });
  BuildPages();
}

void UIScrollSnap::BuildPages() {
  pageCount_ = static_cast<int>(
      std::ranges::count_if(scrollView_.Content().Children(), &engine::Node::IsActive));
  currentPage_ = 0;
  SnapToPage(0, /*instant=*/true);
}

void UIScrollSnap::SnapToPage(int index, bool instant) {
  if (pageCount_ == 0) return;
  currentPage_ = std::clamp(index, 0, pageCount_ - 1);
  EnableDot(currentPage_);

  snapTween_.Stop();
  // Pages spread evenly over 0 to 1: page 2 of 4 lies at 2/3. The max avoids dividing by zero for
  // a single page.
  const float to =
      static_cast<float>(currentPage_) / static_cast<float>(std::max(1, pageCount_ - 1));
  if (instant) {
    scrollView_.SetNormalizedPosition(to);
    return;
  }
  snapTween_ = Start(engine::Tween(kSnapSeconds, engine::Ease::OutCubic,
                                   [this, from = scrollView_.NormalizedPosition(), to](float t) {
                                     scrollView_.SetNormalizedPosition(engine::Lerp(from, to, t));
                                   }));
}

void UIScrollSnap::SnapToNearest() {
  const float page = scrollView_.NormalizedPosition() * static_cast<float>(pageCount_ - 1);
  // Rounds halves down: 1.5 gives page 1, 1.6 gives page 2.
  SnapToPage(static_cast<int>(std::ceil(page - 0.5f)), /*instant=*/false);
}

void UIScrollSnap::EnableDot(int index) {
  for (int dot = 0; dot < std::ssize(listDots_); ++dot) listDots_[dot]->SetActive(dot == index);
}

}  // namespace ui
