/*
 * Lays out a popup from an `EventPopupLook` and reports its one main button through `confirmed`.
 * The countdown stays hidden until `SetCountdown` is first called, so popups without a time limit
 * need no setting.
 */
#include "events/event_popup.h"

#include "events/countdown_badge.h"
#include "ui/theme/motion.h"

namespace events {

// The postcard is 440 high around y = 140, so its lower edge is at 140 - 220 = -80, where the
// countdown sits.
EventPopup::EventPopup(engine::Node& node, ui::Context& context, const EventPopupLook& look)
    : ZBBasePopUp(node, context),
      panel_(ui::AddPanel(PopupPanel(),
                          {.size = {900, 1120}, .title = look.title, .tone = look.tone})),
      postcard_(ui::AddImage(panel_.paper, look.postcard, {0, 140}).GetNode()),
      body_(ui::AddText(panel_.paper, look.text, ui::BodyStyle(52), {0, -250}, {720, 240})),
      countdown_(AddCountdownBadge(panel_.paper, look.tone, {0, -80})) {
  countdown_.node.SetActive(false);
  ui::ThemeButton& button =
      ui::AddButton(panel_.footer, context,
                    {.name = look.buttonName, .size = {440, 150}, .label = look.buttonLabel});
  ui::Pulse(button.GetNode(), 0.03f);
  button.OnClick([this] {
    // Hides before emitting, so listeners run after the popup was told to close. The close button
    // hides without emitting.
    Hide();
    confirmed.Emit();
  });
  if (!look.closeName.empty()) {
    ui::AddCloseButton(panel_.frame, context, look.closeName).OnClick([this] { Hide(); });
  }
}

void EventPopup::SetCountdown(std::string_view text) {
  countdown_.node.SetActive(true);
  countdown_.text.SetText(text);
}

}  // namespace events
