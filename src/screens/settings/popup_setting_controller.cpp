/*
 * Offers the sound switches during a level, with buttons to resume or to leave for home. The popup
 * refuses to open once the level is decided, and reads the switches afresh whenever it does open.
 * Leaving goes either straight home or through the injected `confirmQuit` action, depending on
 * what is at stake.
 */
#include "screens/settings/popup_setting_controller.h"

#include "board/game_controller.h"
#include "board/host.h"
#include "player/lives_state.h"
#include "ui/theme/buttons.h"

namespace screens {

PopupSettingController::PopupSettingController(engine::Node& node, Context& context,
                                               board::GameController& game, const board::Host& host,
                                               engine::Action confirmQuit)
    : ZBBasePopUp(node, context.ui),
      lives_(context.lives),
      game_(game),
      host_(host),
      confirmQuit_(std::move(confirmQuit)) {
  const ui::Panel panel = ui::AddPanel(PopupPanel(), {.size = {880, 980}, .title = "Settings"});
  switches_ = &panel.paper.Spawn<SoundSwitches>(context.ui);

  ui::AddButton(panel.footer, context.ui,
                {.name = "SettingsHome",
                 .at = {-195, 0},
                 .size = {360, 140},
                 .tone = ui::Tone::Gold,
                 .label = "Home",
                 .icon = "icon/home"})
      .OnClick([this] { GoHome(); });
  ui::AddButton(panel.footer, context.ui,
                {.name = "SettingsResume", .at = {195, 0}, .size = {360, 140}, .label = "Resume"})
      .OnClick([this] { Hide(); });
  ui::AddCloseButton(panel.frame, context.ui, "SettingsClose").OnClick([this] { Hide(); });
}

void PopupSettingController::Show() {
  if (game_.IsWin() || game_.IsLose()) return;
  switches_->SetUp();
  ZBBasePopUp::Show();
}

void PopupSettingController::GoHome() {
  // The popup closes before either way out, so it doesn't stay open over the quit warning.
  Hide();
  const bool costsNothing = lives_.IsFreePlayActive() && !host_.IsEventAtStake();
  // A level that hasn't started can be left without a warning, even with an event at stake. Once
  // started, it needs both unlimited play and no event at stake; unlimited play with an event at
  // stake still leads to the warning.
  if (costsNothing || !game_.IsStartGame()) {
    game_.GoHome();
  } else {
    confirmQuit_();
  }
}

}  // namespace screens
