#pragma once

#include <vector>

#include "engine/widgets/scroll_view.h"

namespace ui {

/// Makes a horizontal scroll view come to rest on a page: one for each active child of its content.
class UIScrollSnap final : public engine::Component {
 public:
  /// On the scroll view's node. Of `listDots`, only the current page's is shown.
  UIScrollSnap(engine::Node& node, engine::ScrollView& scrollView,
               std::vector<engine::Node*> listDots);

  /// Counts the pages anew and goes to the first; also each time it is shown.
  void BuildPages();
  /// The index is clamped.
  void SnapToPage(int index, bool instant);
  /// The first of two equally near pages.
  void SnapToNearest();
  void Next() { SnapToPage(currentPage_ + 1, /*instant=*/false); }
  void Prev() { SnapToPage(currentPage_ - 1, /*instant=*/false); }
  void EnableDot(int index);

 private:
  void OnEnable() override { BuildPages(); }

  engine::ScrollView& scrollView_;
  std::vector<engine::Node*> listDots_;
  int pageCount_ = 0;
  int currentPage_ = 0;
  engine::Task snapTween_;
};

}  // namespace ui
