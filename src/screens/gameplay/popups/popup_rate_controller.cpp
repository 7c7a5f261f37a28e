/*
 * Lays out a row of stars, a line of text and two buttons under some cheering fruit. Closing goes
 * through `Hide`, which first stores a flag in the preferences, so the popup leaves a lasting mark
 * even when the player chooses "Later".
 */
#include "screens/gameplay/popups/popup_rate_controller.h"

#include "engine/device/preferences.h"
#include "screens/gameplay/popup_parts.h"
#include "services/engagement/app_rating.h"
#include "ui/theme/buttons.h"
#include "ui/theme/motion.h"

namespace screens {
namespace {

constexpr ui::PanelLook kPanel{.at = {0, -60}, .size = {880, 720}, .title = "Having Fun?"};
constexpr int kStars = 5;

}  // namespace

PopupRateController::PopupRateController(engine::Node& node, ui::Context& context,
                                         engine::Preferences& preferences)
    : ZBBasePopUp(node, context), preferences_(preferences) {
  // The fruit stands on the panel's upper edge: the centre at -60 plus half of 720 gives 300.
  AddCheeringFruit(PopupPanel(), kPanel.at.y + kPanel.size.y / 2);
  const ui::Panel panel = ui::AddPanel(PopupPanel(), kPanel);
  engine::Node& stars = AddRow(panel.paper, {0, 55}, 8);
  for (int star = 0; star < kStars; ++star) {
    // The last argument runs 0, 0.2, 0.4, 0.6, 0.8, which sets the stars apart. Without the cast,
    // integer division would make it 0 for all five.
    ui::Sway(ui::AddIcon(stars, "icon/star", {}, 136).GetNode(), 8, 2,
             static_cast<float>(star) / kStars);
  }
  ui::AddText(panel.paper, "Tell us what you think!", ui::BodyStyle(54), {0, -100}, {720, 70});

  engine::Node& buttons = AddRow(panel.footer);
  ui::AddButton(
      buttons, context,
      {.name = "RateLater", .size = kFooterButton, .tone = ui::Tone::Gold, .label = "Later"})
      .OnClick([this] { Hide(); });
  ui::AddButton(buttons, context, {.name = "RateNow", .size = kFooterButton, .label = "Rate"})
      .OnClick([this] { RateApp(); });
}

void PopupRateController::Hide() {
  preferences_.SetInt(services::kShowRatingKey, 1);
  ZBBasePopUp::Hide();
}

}  // namespace screens
