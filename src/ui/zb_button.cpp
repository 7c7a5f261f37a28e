/*
 * Gives a button its press feedback: a click sound that comes before the listeners, and a face
 * that shrinks while held and springs back on release.
 */
#include "ui/zb_button.h"

#include "engine/flow/tween.h"
#include "ui/sound_controller.h"

namespace ui {
namespace {

constexpr float kHeldScale = 0.92f;
constexpr float kPressSeconds = 0.06f;
constexpr float kReleaseSeconds = 0.22f;

}  // namespace

ZBButton::ZBButton(engine::Node& node, Context& context, std::string_view name)
    : Button(node), context_(context), face_(node.AddChild().Fill()) {
  node.name = name;
  // The buttons of an ad are pressed while game time stands still.
  SetTimeBase(engine::TimeBase::Real);
  Listen(held, [this](bool isHeld) {
    // Both directions share one task, so a quick release replaces an unfinished shrink.
    Restart(squash_, isHeld ? engine::ScaleTo(face_, kHeldScale, kPressSeconds)
                            : engine::ScaleTo(face_, 1, kReleaseSeconds, engine::Ease::OutBack));
  });
}

void ZBButton::Click() {
  // The sound precedes the base's Click, so a disabled button must be kept quiet here.
  if (isInteractable && !isSilent) OnClickSound();
  Button::Click();
}

void ZBButton::OnClickSound() {
  context_.sound.PlaySingle(customSound.empty() ? AudioClipPreset::defaultButtonSound
                                                : customSound);
}

}  // namespace ui
