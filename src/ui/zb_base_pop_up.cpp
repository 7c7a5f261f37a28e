/*
 * Runs a popup's life: reveal, scale up over a dimmed screen, scale down, switch off. Show and
 * Open both start with Reveal and Dim, but only Show plays the sound, sets isShowingPopup and
 * emits pauseChanged. Hide undoes this in two stages, the second after its animation.
 */
#include "ui/zb_base_pop_up.h"

#include "engine/flow/tween.h"
#include "engine/graphics/graphic.h"
#include "ui/sound_controller.h"
#include "ui/theme/palette.h"

namespace ui {
namespace {

using engine::Ease;
using engine::Node;

constexpr float kDimming = 0.8f;

}  // namespace

ZBBasePopUp::ZBBasePopUp(Node& node, Context& context)
    : Component(node.Fill()),
      context_(context),
      blackPanel_(node.AddChild().Fill()),
      popupPanel_(&AddPopupPanel()) {
  blackPanel_.Add<engine::Backdrop>(kNight.WithAlpha(kDimming));
  blackPanel_.blocksPresses = true;
  blackPanel_.SetActive(false);
}

bool ZBBasePopUp::IsAnyOpenIn(const Node& layer) {
  for (const auto& sibling : layer.Children()) {
    const auto* popup = sibling->Find<ZBBasePopUp>();
    // A popup that is closing no longer counts, even while it is still visible.
    if (popup && popup->isShowingPopup && !popup->isClosing_ && popup->popupPanel_->IsShown()) {
      return true;
    }
  }
  return false;
}

void ZBBasePopUp::Show() {
  if (isPlaySound) {
    context_.sound.PlaySingle(mysound.empty() ? AudioClipPreset::defaultPopupSound : mysound);
  }
  Reveal();
  Dim(kScaleTime);
  popupPanel_->Scale(kStartingScale);
  Restart(scaling_, ShowFx());
  isShowingPopup = true;
  context_.pauseChanged.Emit(true);
}

engine::Routine ZBBasePopUp::ShowFx() {
  co_await engine::ScaleTo(popupPanel_, 1, kScaleTime, Ease::Linear);
  OnCompleteShow();
}

void ZBBasePopUp::Hide() {
  context_.pauseChanged.Emit(false);
  context_.sound.PlayDefaultButtonSound();
  isClosing_ = true;
  // Takes no more input while it shrinks; Reveal turns this back on.
  GetNode().isInteractive = false;
  Restart(dimming_, engine::FadeTo(blackPanel_, 0, kScaleTime, Ease::InQuad));
  Restart(scaling_,
          engine::ScaleTo(popupPanel_, kStartingScale, kScaleTime, Ease::Linear).Then([this] {
            OnCompleteHide();
          }));
}

void ZBBasePopUp::OnCompleteHide() {
  isShowingPopup = false;
  isClosing_ = false;
  blackPanel_.SetActive(false);
  popupPanel_->SetActive(false);
}

Node& ZBBasePopUp::AddPopupPanel() {
  Node& panel = GetNode().AddChild().Fill();
  panel.SetActive(false);
  return panel;
}

void ZBBasePopUp::SetPopupPanel(Node& panel) {
  // The old panel is hidden, but the new one only appears with the next Reveal. Passing the
  // current panel changes nothing.
  if (&panel != popupPanel_) std::exchange(popupPanel_, &panel)->SetActive(false);
}

void ZBBasePopUp::Reveal() {
  // Stops a running close first, or its OnCompleteHide would switch off the popup just reopened.
  scaling_.Stop();
  isClosing_ = false;
  GetNode().isInteractive = true;
  GetNode().BringToFront();
  popupPanel_->Scale(1).SetActive(true);
}

void ZBBasePopUp::Open(float seconds, Ease ease) {
  Reveal();
  Dim(seconds);
  Restart(scaling_, engine::ScaleTo(popupPanel_->Scale(kStartingScale), 1, seconds, ease));
}

void ZBBasePopUp::Dim(float seconds) {
  // Starts from clear only if the dimming was off; a fade-out cut short goes back up from where it
  // stood.
  if (!blackPanel_.IsActive()) blackPanel_.opacity = 0;
  blackPanel_.SetActive(true);
  Restart(dimming_, engine::FadeTo(blackPanel_, 1, seconds));
}

}  // namespace ui
