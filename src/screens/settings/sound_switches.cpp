/*
 * Builds three on/off rows that work directly on the sound controller's own flags. A press flips
 * the flag and calls `SetUp`, which redraws all rows from the flags and then has the controller
 * take up the values. No row keeps a copy of its state, so a flag changed elsewhere shows
 * correctly after the next `SetUp`.
 */
#include "screens/settings/sound_switches.h"

#include "engine/flow/tween.h"
#include "ui/sound_controller.h"
#include "ui/zb_button.h"

namespace screens {
namespace {

using engine::Node;
using ui::Tone;

constexpr engine::Vec2 kRowSize{700, 160};
constexpr float kRowPitch = 184;
constexpr float kKnobTravel = 58;
constexpr float kSlideSeconds = 0.15f;

}  // namespace

SoundSwitches::SoundSwitches(Node& node, ui::Context& context)
    : Component(node), context_(context) {
  AddRow("Music", "icon/music", context.sound.IsMusicOn);
  AddRow("Sound", "icon/sound", context.sound.IsSoundOn);
  AddRow("Vibration", "icon/vibration", context.sound.IsVibrationOn);
}

void SoundSwitches::SetUp() {
  for (Toggle& toggle : toggles_) Show(toggle);
  context_.sound.SetValueSoundControl();
}

void SoundSwitches::AddRow(std::string_view label, std::string_view icon, bool& isOn) {
  // The number of rows built so far gives the place: 184, 0 and -184 for the first, second and
  // third. Rows are 160 high, which leaves 24 between them.
  const float y = kRowPitch * (1 - static_cast<float>(toggles_.size()));
  Node& row = ui::AddImage(GetNode(), "theme/well", {0, y}, kRowSize).GetNode();
  const ui::Plate slab = ui::AddTitle(row, "", Tone::Blue, {-270, 0}, {112, 118});
  ui::AddIcon(slab.node, icon, {0, 7}, 76);
  engine::TextStyle style = ui::LabelStyle(60, ui::kCocoa);
  style.align = engine::TextAlign::Left;
  ui::AddText(row, label, style, {-50, 0}, {280, 90});

  // The button clicks before its listener runs, so switching the sound on is silent.
  auto& button = row.AddChild().At(215, 0).Size(230, 140).Add<ui::ZBButton>(context_, label);
  // The listener refers to the flag itself and not to its entry in `toggles_`, because entries
  // move when the vector grows. The flag must outlive the button.
  button.OnClick([this, &isOn] {
    isOn = !isOn;
    SetUp();
  });
  const ui::Plate rim = ui::AddPill(button.Face(), "", Tone::Grey, {}, {220, 100});
  engine::Image& track = ui::AddImage(rim.node, "", {}, {210, 90});
  track.borderScale = 90.0f / 64;
  engine::Text& state = ui::AddText(rim.node, "", ui::NumberStyle(42));
  // The knob is created at the end that matches the flag, so the first `Show` has no distance to
  // slide.
  Node& knob =
      ui::AddPill(rim.node, "", Tone::Grey, {isOn ? kKnobTravel : -kKnobTravel, 0}, {104, 104})
          .node;
  toggles_.push_back({isOn, slab.ground, track, state, knob, {}});
  Show(toggles_.back());
}

void SoundSwitches::Show(Toggle& toggle) {
  const Tone tone = toggle.isOn ? Tone::Green : Tone::Grey;
  const float side = toggle.isOn ? 1 : -1;
  toggle.slab.SetPicture(ui::Toned("theme/button", toggle.isOn ? Tone::Blue : Tone::Grey));
  toggle.track.SetPicture(ui::Toned("theme/bar_fill", tone));
  toggle.state.SetText(toggle.isOn ? "ON" : "OFF");
  toggle.state.SetOutlineColor(ui::ShadesOf(tone).dark);
  // The word stands opposite the knob: ON is at -46 with the knob at 58, OFF at 46 with the knob
  // at -58.
  toggle.state.GetNode().At(-46 * side, 0);
  // The slide goes through the task kept for this switch, so a quick second press replaces the
  // running slide and doesn't compete with it for the knob.
  Restart(toggle.sliding, engine::MoveTo(toggle.knob, {kKnobTravel * side, 0}, kSlideSeconds));
}

}  // namespace screens
