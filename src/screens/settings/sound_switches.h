#pragma once

#include <vector>

#include "ui/context.h"
#include "ui/theme/theme.h"

namespace screens {

/// The music, sound and vibration switches, one below the other, for a sheet of paper.
class SoundSwitches final : public engine::Component {
 public:
  SoundSwitches(engine::Node& node, ui::Context& context);

  /// Shows the switches as they are, stores them, and applies that of the music.
  void SetUp();

 private:
  /// The track of one switch, and the knob that slides on it.
  struct Toggle {
    const bool& isOn;
    engine::Image& slab;
    engine::Image& track;
    engine::Text& state;
    engine::Node& knob;
    engine::Task sliding;
  };

  void AddRow(std::string_view label, std::string_view icon, bool& isOn);
  void Show(Toggle& toggle);

  ui::Context& context_;
  std::vector<Toggle> toggles_;
};

}  // namespace screens
