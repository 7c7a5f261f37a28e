/*
 * Builds two announcement popups on one shared panel whose picture, name and description start
 * empty. Present fills these in, so it has to run before the popup opens. For a booster a single
 * call does both, while a feature takes two calls, SetUIFeature and then Show.
 */
#include "screens/gameplay/popups/announcements.h"

#include "board/features.h"
#include "screens/gameplay/popup_parts.h"
#include "ui/sound_controller.h"
#include "ui/theme/buttons.h"
#include "ui/theme/motion.h"
#include "ui/theme/reward_row.h"

namespace screens {
namespace {

using engine::Node;
using ui::Tone;

constexpr float kFeatureOpenSeconds = 0.3f;

}  // namespace

// The picture, name and description are placed on the panel's paper, so panel_ has to be
// initialised before them, which the order of declaration decides.
AnnouncementPopup::AnnouncementPopup(Node& node, ui::Context& context, const Look& look)
    : ZBBasePopUp(node, context),
      panel_(ui::AddPanel(PopupPanel(),
                          {.size = {880, 1100}, .title = look.title, .tone = look.tone})),
      picture_(AddShowpiece(panel_.paper, "", {0, 130}, 320)),
      name_(ui::AddRibbon(panel_.paper, "", look.tone, {0, -135}, {720, 124}).text),
      description_(ui::AddText(panel_.paper, "", ui::BodyStyle(52), {0, -285}, {700, 140})) {
  ui::ThemeButton& button =
      ui::AddButton(panel_.footer, context,
                    {.name = look.buttonName, .size = {420, 150}, .label = look.buttonLabel});
  button.OnClick([this] { Hide(); });
  ui::Pulse(button.GetNode(), 0.04f);
}

// Replaces only what differs between announcements; title, tone and button are fixed by the look
// given at construction.
void AnnouncementPopup::Present(std::string_view picture, std::string_view name,
                                std::string_view description) {
  picture_.SetPicture(picture);
  name_.SetText(name);
  description_.SetText(description);
}

PopupIntroduceBooster::PopupIntroduceBooster(Node& node, ui::Context& context,
                                             engine::Action focusButton)
    : AnnouncementPopup(node, context, {"New Booster!", Tone::Violet, "IntroduceClose", "Try it!"}),
      focusButton_(std::move(focusButton)) {}

void PopupIntroduceBooster::ShowPopup(player::Booster booster) {
  const player::BoosterInfo& info = player::InfoOf(booster);
  // Filled before it is shown, so that the popup does not open with the booster of an earlier
  // call.
  Present(ui::BoosterPicture(booster), info.name, info.description);
  Show();
}

void PopupIntroduceBooster::Hide() {
  ZBBasePopUp::Hide();
  // Runs on every call of this Hide, after the base's own, so the action must be able to run more
  // than once.
  focusButton_();
}

PopupNewFeature::PopupNewFeature(Node& node, ui::Context& context)
    : AnnouncementPopup(node, context, {"New Feature!", Tone::Blue, "FeatureClose", "Got it!"}) {}

void PopupNewFeature::SetUIFeature(const board::DataFeature& feature) {
  Present(feature.featureSprite, feature.nameFeature, feature.description);
}

// Calls Open itself and not the base's Show, which lets it give its own 0.3 seconds. It takes no
// feature, so it shows whichever was set last.
void PopupNewFeature::Show() {
  GetContext().sound.PlayDefaultPopupSound();
  Open(kFeatureOpenSeconds, engine::kDefaultEase);
}

void PopupNewFeature::Hide() {
  GetContext().sound.PlayDefaultPopupSound();
  ZBBasePopUp::Hide();
}

}  // namespace screens
