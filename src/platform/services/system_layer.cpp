#include "platform/services/system_layer.h"

#include "ui/sound_controller.h"
#include "ui/theme/buttons.h"
#include "ui/zb_base_pop_up.h"

namespace platform {
namespace {

using engine::Node;
using ui::Tone;

class SheetView final : public ui::ZBBasePopUp {
 public:
  SheetView(Node& node, ui::Context& context, const Sheet& sheet,
            std::function<void(bool)> answered)
      : ZBBasePopUp(node, context), answered_(std::move(answered)) {
    SetTimeBase(engine::TimeBase::Real);
    const ui::Panel panel = ui::AddPanel(
        PopupPanel(),
        {.size = {860, 940}, .title = sheet.title, .tone = Tone::Grey, .titleTone = Tone::Blue});
    ui::AddRays(panel.paper, {0, 140}, 330);
    ui::AddIcon(panel.paper, sheet.picture, {0, 140}, 240);
    ui::AddText(panel.paper, sheet.heading, ui::LabelStyle(64), {0, -50}, {700, 90});
    ui::AddText(panel.paper, sheet.body, ui::BodyStyle(48), {0, -185}, {680, 170});

    // A single button sits in the middle, at 0. With a second one, accept moves to 190 and decline
    // goes to -190.
    const float offset = sheet.decline.name.empty() ? 0 : 190;
    AddChoice(panel.footer, sheet.accept, offset, true);
    if (offset > 0) AddChoice(panel.footer, sheet.decline, -offset, false);
  }

 private:
  void AddChoice(Node& footer, const Sheet::Choice& choice, float x, bool accepts) {
    const ui::ButtonLook look{.name = choice.name,
                              .at = {x, 0},
                              .tone = accepts ? Tone::Green : Tone::Red,
                              .label = choice.label};
    ui::AddButton(footer, GetContext(), look).OnClick([this, accepts] {
      isAccepted_ = accepts;
      Hide();
    });
  }

  // The answer waits until the sheet is hidden, so a handler may ask the next question, as the
  // store does after a failed payment. The callback may be empty.
  void OnCompleteHide() override {
    GetNode().Destroy();
    if (answered_) answered_(isAccepted_);
  }

  std::function<void(bool)> answered_;
  // Stays false unless accept is pressed, so a sheet that hides in some other way counts as
  // declined.
  bool isAccepted_ = false;
};

}  // namespace

// Members are built in the header's order: the null devices and sound switches come before the
// controller that is given them, and the sound node before the context that uses it.
SystemLayer::SystemLayer(engine::Stage& stage)
    : soundNode_(stage.Root()),
      context_{stage, soundNode_->Add<ui::SoundController>(audio_, haptics_, soundSwitches_), {}},
      screens_(stage.Root()) {}

void SystemLayer::Ask(const Sheet& sheet, std::function<void(bool)> answered) {
  AddScreen().Add<SheetView>(context_, sheet, std::move(answered)).Show();
}

Node& SystemLayer::AddScreen() {
  // Repeated for each screen, as nodes added to the stage since the last one could lie in front.
  screens_->BringToFront();
  Node& screen = screens_->AddChild().Fill();
  screen.blocksPresses = true;
  return screen;
}

}  // namespace platform
