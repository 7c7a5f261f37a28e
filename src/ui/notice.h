#pragma once

#include <string_view>

#include "engine/graphics/image.h"
#include "engine/graphics/text.h"

namespace ui {

/// A line of text that shows across the screen for under two seconds. Each screen has one. It
/// blocks no presses.
class Notice final : public engine::Component {
 public:
  explicit Notice(engine::Node& node);

  /// In front of its siblings. Dropped while another is on screen.
  void ShowPopupNoti(std::string_view content);

 private:
  engine::Routine StartHidePopup();

  engine::Image& box_;
  engine::Text& text_;
  bool isOpening_ = false;
};

}  // namespace ui
