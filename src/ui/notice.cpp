/*
 * Shows a short message in a box that fades in, stays a moment and fades out. One message shows at
 * a time: `isOpening_` is set when it opens and cleared after the fade-out.
 */
#include "ui/notice.h"

#include "engine/flow/tween.h"
#include "ui/theme/theme.h"

namespace ui {
namespace {

constexpr float kFadeInSeconds = 0.3f;
constexpr float kReadSeconds = 1;
constexpr float kFadeOutSeconds = 0.75f;

constexpr engine::Vec2 kTextBox{860, 240};
constexpr engine::Vec2 kPadding{110, 70};

engine::TextStyle NoticeStyle() {
  engine::TextStyle style = NumberStyle(62);
  style.wraps = true;
  return style;
}

}  // namespace

Notice::Notice(engine::Node& node)
    : Component(node),
      box_(AddImage(node, "theme/round", {0, 120})),
      text_(AddText(box_.GetNode(), "", NoticeStyle(), {}, kTextBox)) {
  box_.borderScale = 1.5f;
  box_.GetNode().SetActive(false);
}

void Notice::ShowPopupNoti(std::string_view content) {
  // A message that comes while another is showing is dropped, not queued.
  if (std::exchange(isOpening_, true)) return;
  GetNode().BringToFront();
  text_.SetText(content);
  box_.color = engine::kClear;
  // The last fade-out left the opacity at 0.
  box_.GetNode().opacity = 1;
  // Measured after `SetText`, so that the box fits the new text.
  box_.GetNode().Size(text_.Measure() + kPadding).SetActive(true);
  Start(engine::TintTo(box_, engine::kBlack, kFadeInSeconds));
  Start(StartHidePopup());
}

// The notice stays readable for a second, then fades.
engine::Routine Notice::StartHidePopup() {
  co_await engine::Seconds(kReadSeconds);
  co_await engine::FadeTo(box_.GetNode(), 0, kFadeOutSeconds);
  box_.GetNode().SetActive(false);
  isOpening_ = false;
}

}  // namespace ui
