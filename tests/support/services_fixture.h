#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/device/null_devices.h"
#include "player/game_resource_data.h"
#include "services/services.h"
#include "support/fake_providers.h"

namespace services {

using testing::ElementsAre;
using testing::IsEmpty;

/// A save whose disk can fill up.
struct DiskPreferences : engine::Preferences {
  bool Persist(const Changes&) override {
    if (!isFull) onDisk = All();
    return !isFull;
  }
  void LoseWhatIsNotOnDisk() { Restore(onDisk); }

  bool isFull = false;
  Values onDisk;
};

/// The services over fake providers. Nothing runs until `Launch`.
struct ServicesRig {
  /// Starts a run, or a further one over the same save, and lets the providers answer.
  void Launch() {
    game.emplace(engine::Device{assets, audio, haptics, preferences, clock, events}, scheduler,
                 random, wallet, fake.All(), settings);
    Frames(10);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) scheduler.Step(0);
  }
  /// One long frame.
  void Wait(float seconds) { scheduler.Step(seconds); }

  engine::NullAssets assets;
  engine::NullAudio audio;
  engine::NullHaptics haptics;
  DiskPreferences preferences;
  engine::ManualClock clock{std::chrono::sys_days(std::chrono::year(2027) / 3 / 10),
                            [](engine::UtcTime) { return std::chrono::hours(2); }};
  engine::AppEvents events;
  engine::Scheduler scheduler;
  engine::Random random{1};
  player::GameResourceData wallet{preferences};
  support::FakeProviders fake;
  Settings settings{.tokens = {.purchase = "iap", .milestones = {{10, "ten"}}},
                    .storePageUrl = "https://store.example/quendrix"};
  std::optional<Services> game;
};

struct ServicesFixture : testing::Test, ServicesRig {};

}  // namespace services
