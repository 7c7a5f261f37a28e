/*
 * Supplies the heading that event screens share and the effect that follows a claim.
 * `AddScreenHeading` returns the countdown text and the close button, which the screen must fill
 * and connect itself.
 */
#include "events/event_screen.h"

#include "events/countdown_badge.h"
#include "events/host.h"
#include "ui/sound_controller.h"

namespace events {
namespace {

namespace anchor = engine::anchor;

// The rate passed to the home screen's coin count-up.
constexpr int kCoinsPerSecond = 10;

}  // namespace

ScreenHeading AddScreenHeading(engine::Node& screen, ui::Context& context, std::string_view title,
                               ui::Tone tone, std::string_view closeName) {
  engine::Node& top = screen.AddChild().Anchor(anchor::kTop);
  ui::AddTitle(top, title, ui::Tone::Gold, {0, -104}, {740, 150});
  ui::ThemeButton& close = ui::AddCloseButton(screen, context, closeName);
  close.GetNode().At(-88, -100);
  return {AddCountdownBadge(top, tone, {0, -212}).text, close};
}

ClaimEffect::ClaimEffect(engine::Node& node, const ViewContext& context)
    : Component(node.Fill()),
      context_(context),
      flyIn_(node.Spawn<ui::RewardFlyIn>(node.AddChild().Anchor(anchor::kBottom))) {}

// Pays nothing: the coins must be in the wallet before this call. A reward without coins skips the
// home screen's effect but still gets the sound and the flying icons.
void ClaimEffect::OnClaimItem(const player::Reward& reward) {
  context_.ui.sound.PlaySingle(ui::AudioClipPreset::soundCollect);
  if (reward.coins > 0) context_.host.SetTextGoldWithEffectInHome(kCoinsPerSecond);
  flyIn_.Play(reward);
}

}  // namespace events
