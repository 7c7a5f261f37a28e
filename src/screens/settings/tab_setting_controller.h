#pragma once

#include "screens/context.h"
#include "screens/settings/sound_switches.h"

namespace screens {

/// The settings tab of the home screen.
class TabSettingController final : public engine::Component {
 public:
  TabSettingController(engine::Node& node, Context& context);

  void SetUp() { switches_->SetUp(); }

 private:
  SoundSwitches* switches_ = nullptr;
};

}  // namespace screens
