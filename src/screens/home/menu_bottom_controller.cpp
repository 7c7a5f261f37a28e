/*
 * Switches between the three tabs, sliding their screens sideways while the chosen button's icon
 * rises. A press runs SwitchUIScreen and then SelectButton; JumpTo does the same without movement.
 * The current tab changes as a slide starts, and FinishSlide settles the screens, whether the
 * tween ran out or another switch cut it short.
 */
#include "screens/home/menu_bottom_controller.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/flow/tween.h"
#include "ui/sound_controller.h"
#include "ui/theme/theme.h"

namespace screens {
namespace {

using engine::Node;
namespace anchor = engine::anchor;

constexpr float timeAnimButtonBottom = 0.2f;
constexpr float kSlideDistance = 1200;
constexpr float kButtonWidth = 350;
// The heights of an icon's lower edge above the screen's.
constexpr float kIconRestY = 25;
constexpr float kIconChosenY = 115;

struct TabLook {
  std::string_view label;
  std::string_view icon;
};

// By `Tab`.
constexpr TabLook kTabs[] = {
    {"Shop", "icon/shop"}, {"Home", "icon/home"}, {"Settings", "icon/gear"}};

// With anchor and pivot both at the bottom, a part's y is the height of its lower edge, whatever
// its size.
Node& StandOnBottom(engine::Component& part) {
  return part.GetNode().Anchor(anchor::kBottom).Pivot(anchor::kBottom);
}

}  // namespace

ButtonMenuBottom::ButtonMenuBottom(Node& node, ui::Context& context, std::string_view label,
                                   std::string_view icon)
    : ZBButton(node, context, fmt::format("Tab{}", label)),
      highlight_(StandOnBottom(ui::AddImage(node, "home/menu_tab", {}, {kButtonWidth, 204}))),
      icon_(StandOnBottom(ui::AddIcon(Face(), icon, {0, kIconRestY}, 124))),
      label_(StandOnBottom(ui::AddText(Face(), label, ui::TitleStyle(56, ui::Tone::Blue), {0, 24},
                                       {kButtonWidth - 50, 80}))) {
  // The base class has already made the face, so the highlight, added later, would otherwise cover
  // the icon and label.
  highlight_.SendToBack();
}

// The label waits until the icon has risen, and `done` runs after that. Both moves share one task,
// so choosing a button replaces its way down and the reverse.
void ButtonMenuBottom::StartEnableButton(float timeAnim, engine::Action done) {
  highlight_.SetActive(true);
  Restart(moving_, engine::MoveTo(icon_, {0, kIconChosenY}, timeAnim)
                       .Then([this] { label_.SetActive(true); })
                       .Then(std::move(done)));
}

void ButtonMenuBottom::DisableButton(float timeAnim) {
  label_.SetActive(false);
  highlight_.SetActive(false);
  Restart(moving_, engine::MoveTo(icon_, {0, kIconRestY}, timeAnim));
}

MenuBottomController::MenuBottomController(Node& node, ui::Context& context, Node& tabParent)
    : Component(node.Dock(anchor::kBottom, kHeight)), context_(context) {
  node.Add<engine::Image>("home/menu_bar");
  node.blocksPresses = true;
  for (int i = 0; i < kTabCount; ++i) {
    screens_[i] = &tabParent.AddChild().Fill();
    // Centred on the middle tab: the offsets are -350, 0 and 350.
    Node& place =
        node.AddChild().At(kButtonWidth * static_cast<float>(i - 1), 0).Size(kButtonWidth, kHeight);
    buttons_[i] = &place.Add<ButtonMenuBottom>(context, kTabs[i].label, kTabs[i].icon);
    buttons_[i]->OnClick(
        [this, i] { OnPressButtonBottom(static_cast<Tab>(i), /*haveSound=*/false); });
  }
  // Needs all the screens and buttons, so it follows the loop.
  JumpTo(Tab::Home);
}

void MenuBottomController::OnPressButtonBottom(Tab tab, bool haveSound) {
  if (haveSound) context_.sound.PlayDefaultButtonSound();
  SwitchUIScreen(tab);
  SelectButton(timeAnimButtonBottom);
}

void MenuBottomController::JumpTo(Tab tab) {
  // Comes before the change of tab, so that `arrived` still names the tab that was sliding in. The
  // jump itself emits no signal.
  FinishSlide();
  current_ = tab;
  ShowOnlyCurrent();
  SelectButton(0);
}

void MenuBottomController::SwitchUIScreen(Tab tab) {
  FinishSlide();
  if (tab == current_) return;

  // On a wide screen the tabs go further, or they would overlap.
  const float distance = std::max(kSlideDistance, GetNode().LocalRect().Size().x);
  // From Home to Settings this is -1200 on a narrow screen: Home moves from 0 to -1200 while
  // Settings comes from 1200 to 0. Going to a tab further left reverses the signs.
  const float out = tab < current_ ? distance : -distance;
  Node& leaving = ScreenOf(std::exchange(current_, tab));
  Node& entering = ScreenOf(tab);
  entering.SetActive(true);
  isSliding_ = true;
  const auto place = [&leaving, &entering, out](float t) {
    leaving.At(out * t, 0);
    entering.At(out * (t - 1), 0);
  };
  slide_ = Start(engine::Tween(timeAnimButtonBottom, engine::kDefaultEase, place).Then([this] {
    FinishSlide();
  }));
  // Emitted once the current tab is updated and the slide is started, so a listener sees the new
  // state.
  sliding.Emit(tab);
}

void MenuBottomController::FinishSlide() {
  // The flag is cleared before anything else, so a listener to `arrived` that switches tabs does
  // not finish the same slide twice.
  if (!std::exchange(isSliding_, false)) return;
  slide_.Stop();
  ShowOnlyCurrent();
  arrived.Emit(current_);
}

void MenuBottomController::ShowOnlyCurrent() {
  // Also puts back the offsets that a slide leaves behind, on the hidden screens as well.
  for (Node* screen : screens_) screen->At(0, 0).SetActive(screen == &ScreenOf(current_));
}

void MenuBottomController::SelectButton(float seconds) {
  ButtonMenuBottom* chosen = buttons_[static_cast<int>(current_)];
  for (ButtonMenuBottom* button : buttons_) {
    if (button != chosen) button->DisableButton(seconds);
  }
  // The bar ignores presses until the chosen icon has arrived. The callback below is what turns
  // them on again, so it must not be dropped.
  GetNode().isInteractive = false;
  chosen->StartEnableButton(seconds, [this] { GetNode().isInteractive = true; });
}

}  // namespace screens
