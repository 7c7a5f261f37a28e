#pragma once

#include <functional>
#include <string>

#include "engine/device/null_devices.h"
#include "engine/device/preferences.h"
#include "engine/scene/owned_node.h"
#include "ui/context.h"

namespace platform {

/// A question as a phone's system would put it.
struct Sheet {
  struct Choice {
    /// The button's name, for play-tests.
    std::string name;
    std::string label;
  };

  std::string title;
  std::string picture;
  std::string heading;
  /// Says, among other things, that this is a test.
  std::string body;
  Choice accept;
  /// Without a name there is only the one button.
  Choice decline = {};
};

/// Where the stand-ins draw: over the whole game, on real time and without the game's sounds.
class SystemLayer {
 public:
  explicit SystemLayer(engine::Stage& stage);

  /// Calls `answered` once the sheet has closed, with whether it was accepted.
  void Ask(const Sheet& sheet, std::function<void(bool)> answered);

  /// A node as large as the screen, in front of everything. Destroy it when done.
  engine::Node& AddScreen();
  ui::Context& GetContext() { return context_; }

 private:
  engine::NullAudio audio_;
  engine::NullHaptics haptics_;
  engine::Preferences soundSwitches_;
  engine::OwnedNode soundNode_;
  ui::Context context_;
  engine::OwnedNode screens_;
};

}  // namespace platform
