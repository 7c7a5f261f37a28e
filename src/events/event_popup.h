#pragma once

#include "ui/theme/buttons.h"
#include "ui/zb_base_pop_up.h"

namespace events {

struct EventPopupLook {
  std::string_view title;
  ui::Tone tone = ui::Tone::Blue;
  /// A picture of 740 x 440.
  std::string_view postcard;
  std::string_view text;
  std::string_view buttonName;
  std::string_view buttonLabel;
  /// Without one there is no close button.
  std::string_view closeName;
};

/// A postcard, a few lines of text and one button, which closes the popup.
class EventPopup : public ui::ZBBasePopUp {
 public:
  EventPopup(engine::Node& node, ui::Context& context, const EventPopupLook& look);

  /// Shows a time across the postcard's lower edge.
  void SetCountdown(std::string_view text);

  /// The button was pressed.
  engine::Signal<> confirmed;

 protected:
  engine::Node& Postcard() const { return postcard_; }
  engine::Text& Body() const { return body_; }

 private:
  ui::Panel panel_;
  engine::Node& postcard_;
  engine::Text& body_;
  ui::Plate countdown_;
};

}  // namespace events
