/*
 * Builds a row of booster buttons and a hint bubble in the same place; ShowHint and HideHint
 * switch between the two. Presses leave through the signals `pressed` and `hintClosed`, so the bar
 * itself uses up no booster. The state of a button is worked out in Refresh from the stored level,
 * the stored tone and the wallet's count. That runs for the whole row when a level is set, and for
 * a single button when the wallet reports a change.
 */
#include "board/hud/booster_bar.h"

#include "board/hud/button_booster.h"
#include "board/layout.h"
#include "engine/flow/tween.h"
#include "player/game_resource_data.h"
#include "ui/theme/motion.h"
#include "ui/theme/reward_row.h"

namespace board {
namespace {

using engine::Node;
using player::Booster;

constexpr float kBarHeight = 164;
constexpr float kButtonPitch = 240;
constexpr float kRowLift = 18;

}  // namespace

BoosterBar::BoosterBar(Node& node, const Dependencies& outside)
    : Component(node.Dock(engine::anchor::kBottom, kBarHeight)),
      wallet_(outside.wallet),
      ground_(node.Add<engine::Image>(ui::Toned("board/bar", ui::Tone::Blue))),
      buttonBoosterBottom_(node.AddChild().At(0, kRowLift)),
      hint_(ui::AddImage(node, "theme/bubble", {0, kRowLift}, {940, 168}).GetNode()),
      hintIcon_(ui::AddIcon(hint_, "", {-374, 0}, 140)),
      hintTitle_(ui::AddText(hint_, "", ui::TitleStyle(54, ui::Tone::Violet), {20, 34}, {620, 76})),
      hintText_(ui::AddText(hint_, "", ui::LabelStyle(40, ui::kCocoa), {20, -38}, {620, 56})) {
  for (const Booster booster : player::kBoosters) {
    const int index = player::IndexOf(booster);
    // Centers a row of three: indexes 0, 1 and 2 land at x -240, 0 and 240. Another number of
    // boosters would need another offset than 1.
    Node& slot =
        buttonBoosterBottom_.AddChild().At(kButtonPitch * static_cast<float>(index - 1), 0);
    buttons_[index] = &slot.Add<ButtonBooster>(outside.ui, booster);
    buttons_[index]->Button().OnClick([this, booster] { pressed.Emit(booster); });
  }
  // Comes after the loop because Refresh dereferences the entry in buttons_, which is null until
  // the loop has filled it.
  Listen(outside.wallet.boosterChanged, [this](Booster booster) { Refresh(booster); });

  ui::Pulse(hintIcon_.GetNode(), 0.1f, 0.9f);
  hintClose_ = &ui::AddButton(hint_, outside.ui,
                              {.name = "BoosterCancel",
                               .at = {396, 0},
                               .size = {104, 110},
                               .tone = ui::Tone::Red,
                               .icon = "icon/close"})
                    .OnClick([this] { hintClosed.Emit(); })
                    .GetNode();
  HideHint();
}

void BoosterBar::SetUIButtonsBooster(int level, const DataSpriteDifficultLevel& look) {
  level_ = level;
  tone_ = look.boosterTone;
  ground_.SetPicture(ui::Toned("board/bar", look.tone));
  for (const Booster booster : player::kBoosters) Refresh(booster);
}

void BoosterBar::Refresh(Booster booster) {
  ButtonBooster& button = *buttons_[player::IndexOf(booster)];
  // The stored level decides first, so a wallet change for a booster that is still locked leaves
  // its button locked.
  if (level_ < player::InfoOf(booster).unlockLevel) {
    button.SetLock();
  } else {
    button.SetUIButton(wallet_.CountBooster(booster), tone_);
  }
}

Node& BoosterBar::NodeOf(Booster booster) const {
  return buttons_[player::IndexOf(booster)]->GetNode();
}

void BoosterBar::ShowHint(Booster booster, bool hasCloseButton) {
  hintIcon_.SetPicture(ui::BoosterPicture(booster));
  hintTitle_.SetText(player::InfoOf(booster).name);
  // Whatever is not GetHumanAroundHole gets the fruit line, so a booster with another gesture
  // needs a case of its own.
  hintText_.SetText(booster == Booster::GetHumanAroundHole
                        ? "Tap a blender to pull in its neighbors"
                        : "Tap a fruit to collect its whole bunch");
  hintClose_->SetActive(hasCloseButton);
  buttonBoosterBottom_.SetActive(false);
  // Set back to 0.7 on each showing, so that the pop to full size plays again and not just the
  // first time.
  hint_.Scale(0.7f).SetActive(true);
  Start(engine::ScaleTo(hint_, 1, 0.2f, engine::Ease::OutBack));
}

void BoosterBar::HideHint() {
  hint_.SetActive(false);
  buttonBoosterBottom_.SetActive(true);
}

}  // namespace board
