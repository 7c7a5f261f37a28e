/*
 * Shows queued messages one at a time, the next one opening once the popup has finished hiding.
 */
#include "screens/common/popup_message.h"

#include "ui/theme/buttons.h"

namespace screens {

PopupMessage::PopupMessage(engine::Node& node, ui::Context& context) : ZBBasePopUp(node, context) {
  const ui::Panel panel = ui::AddPanel(PopupPanel(), {.size = {900, 980}, .title = "Oops!"});
  ui::AddIcon(panel.paper, "fruit/sad_lemon", {0, 190}, 230);
  text_ = &ui::AddText(panel.paper, "", ui::BodyStyle(46), {0, -115}, {740, 370});
  ui::AddButton(panel.footer, context, {.name = "MessageOk", .label = "OK"}).OnClick([this] {
    Hide();
  });
}

void PopupMessage::Tell(std::string message) {
  waiting_.push_back(std::move(message));
  if (!IsShowingPopup()) ShowNext();
}

void PopupMessage::OnCompleteHide() {
  // The base finishes the hide first, because ShowNext opens this same popup again.
  ZBBasePopUp::OnCompleteHide();
  if (!waiting_.empty()) ShowNext();
}

// Needs a waiting message, as the front of an empty deque is undefined. Tell pushes one before the
// call and OnCompleteHide checks for one.
void PopupMessage::ShowNext() {
  text_->SetText(waiting_.front());
  waiting_.pop_front();
  Show();
}

}  // namespace screens
