/*
 * Builds one panel for two questions, restarting and quitting, which differ in wording, picture
 * and the action behind the red button. What the player stands to lose is read on each opening:
 * `Show` asks the events and the lives, fills the row of losses and only then lets the base class
 * open the popup. Agreeing hides the popup and hands over to `LevelExit`; the other two buttons
 * just hide it.
 */
#include "screens/gameplay/popups/confirmations.h"

#include "player/lives_state.h"
#include "screens/gameplay/event_stake.h"
#include "screens/gameplay/level_exit.h"
#include "screens/gameplay/popup_parts.h"
#include "ui/theme/buttons.h"

namespace screens {
namespace {

using engine::Node;
using ui::Tone;

// The heart takes its size from the stake view's width, so that the two match when they stand side
// by side in the row.
Node& AddMinusOneLife(Node& parent) {
  Node& heart = ui::AddIcon(parent, "icon/heart_broken", {}, EventStakeView::kSize.x).GetNode();
  ui::AddBadge(heart, "-1", Tone::Red, {78, -66}, 96);
  return heart;
}

}  // namespace

ConfirmationPopup::ConfirmationPopup(Node& node, Context& context, LevelExit& exit,
                                     const Look& look, engine::Action confirm)
    : ZBBasePopUp(node, context.ui), context_(context), exit_(exit) {
  const ui::Panel panel = ui::AddPanel(PopupPanel(), {.size = {900, 1110}, .title = look.title});
  ui::AddImage(panel.paper, look.picture, {0, 170});
  txtDesLose_ = &ui::AddText(panel.paper, "", ui::BodyStyle(58), {0, -66}, {740, 76});
  Node& well = ui::AddImage(panel.paper, "theme/well", {0, -240}, {720, 240}).GetNode();
  Node& losses = AddRow(well, {}, 90).Scale(0.88f);
  objectMinus1Life_ = &AddMinusOneLife(losses);
  stake_ = &losses.Spawn<EventStakeView>();

  // Copied into a string because a `string_view` cannot be joined to the suffixes below with `+`.
  const std::string verb(look.verb);
  Node& buttons = AddRow(panel.footer);
  ui::AddButton(buttons, context.ui,
                {.name = verb + "Confirm", .size = kFooterButton, .tone = Tone::Red, .label = verb})
      .OnClick(std::move(confirm));
  ui::AddButton(buttons, context.ui,
                {.name = verb + "Resume", .size = kFooterButton, .label = "Resume"})
      .OnClick([this] { Hide(); });
  ui::AddCloseButton(panel.frame, context.ui, verb + "Close").OnClick([this] { Hide(); });
}

// Events and free play can change between two openings, so nothing is kept from the last one. An
// empty stake is passed on as well, to replace an event shown earlier.
void ConfirmationPopup::Show() {
  const std::optional<EventStake> stake = EventAtStake(context_.events);
  stake_->Show(stake);
  txtDesLose_->SetText(stake ? "You will lose!" : "You will lose 1 Life!");
  objectMinus1Life_->SetActive(!context_.lives.IsFreePlayActive());
  ZBBasePopUp::Show();
}

void ConfirmationPopup::HideAndGoHome() {
  Hide();
  exit_.Quit();
}

// The lambda only stores `this` while the base is being built; `ResetLevel` is first reached by a
// press.
PopupComfirmResetLevel::PopupComfirmResetLevel(Node& node, Context& context, LevelExit& exit)
    : ConfirmationPopup(node, context, exit, {"Restart", "Restart Level?", "gameplay/restart"},
                        [this] { ResetLevel(); }) {}

void PopupComfirmResetLevel::ResetLevel() {
  Hide();
  Exit().Restart();
}

PopupConfirmQuit::PopupConfirmQuit(Node& node, Context& context, LevelExit& exit)
    : ConfirmationPopup(node, context, exit, {"Quit", "Quit Level?", "gameplay/quit"},
                        [this] { HideAndGoHome(); }) {}

}  // namespace screens
