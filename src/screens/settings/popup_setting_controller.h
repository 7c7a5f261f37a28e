#pragma once

#include "screens/context.h"
#include "screens/settings/sound_switches.h"
#include "ui/zb_base_pop_up.h"

namespace board {
class GameController;
class Host;
}  // namespace board

namespace screens {

/// The settings of the gameplay screen, with the way home.
class PopupSettingController final : public ui::ZBBasePopUp {
 public:
  /// `confirmQuit` opens the warning of what leaving the level would cost.
  PopupSettingController(engine::Node& node, Context& context, board::GameController& game,
                         const board::Host& host, engine::Action confirmQuit);

  /// Does nothing once the level is won or lost.
  void Show() override;

 private:
  void OnStart() override { switches_->SetUp(); }
  void GoHome();

  const player::LivesState& lives_;
  board::GameController& game_;
  const board::Host& host_;
  engine::Action confirmQuit_;
  SoundSwitches* switches_ = nullptr;
};

}  // namespace screens
