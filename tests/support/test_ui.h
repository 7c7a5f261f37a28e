#pragma once

#include "engine/device/preferences.h"
#include "support/recording_devices.h"
#include "support/test_stage.h"
#include "ui/context.h"
#include "ui/sound_controller.h"

namespace support {

/// The devices come first, since they must outlive the stage.
struct TestDevices {
  engine::Preferences preferences;
  RecordingAudio audio;
  RecordingHaptics haptics;
};

/// A test stage with what a view needs.
struct TestUi : TestDevices, TestStage {
  ui::SoundController& sound = root.Spawn<ui::SoundController>(audio, haptics, preferences);
  ui::Context context{stage, sound, {}};
};

}  // namespace support
