/*
 * Shows one booster button as locked or open by switching the parts on its face on and off.
 * SetLock and SetUIButton both leave the padlock, the icon and the taking of presses to
 * ShowLocked, then set the tone and the corner badges themselves. The constructor ends locked, so
 * nothing can be pressed before the first SetUIButton.
 */
#include "board/hud/button_booster.h"

#include <fmt/core.h>

#include "ui/theme/reward_row.h"

namespace board {
namespace {

using engine::Node;
using engine::Vec2;

constexpr Vec2 kSize{172, 164};
constexpr Vec2 kCorner{72, -54};

/// By `player::Booster`.
constexpr std::array<std::string_view, 3> kNames{"BoosterQueue", "BoosterRainbow", "BoosterFlying"};

}  // namespace

ButtonBooster::ButtonBooster(Node& node, ui::Context& context, player::Booster booster)
    : Component(node.Size(kSize)),
      button_(
          ui::AddButton(node, context, {.name = kNames[player::IndexOf(booster)], .size = kSize})),
      iconBooster_(
          ui::AddIcon(button_.Face(), ui::BoosterPicture(booster), {0, 10}, 126).GetNode()),
      objectLock_(ui::AddIcon(button_.Face(), "icon/lock", {0, 22}, 92).GetNode()),
      amountBooster_(ui::AddBadge(button_.Face(), "", ui::Tone::Red, kCorner)),
      objectAdd_(ui::AddBadge(button_.Face(), "", ui::Tone::Green, kCorner).node) {
  // The board plays the sound, and only for a press that does something.
  button_.isSilent = true;
  // A child of the padlock, so it comes and goes with it.
  ui::AddText(objectLock_, fmt::format("Level {}", player::InfoOf(booster).unlockLevel),
              ui::NumberStyle(38), {0, -70});
  ui::AddIcon(objectAdd_, "icon/plus", {}, 40);
  SetLock();
}

void ButtonBooster::SetLock() {
  ShowLocked(true);
  button_.SetTone(ui::Tone::Grey);
  // ShowLocked does not touch the badges. Without these two lines a button that was open before
  // would keep its count or plus over the padlock.
  amountBooster_.node.SetActive(false);
  objectAdd_.SetActive(false);
}

void ButtonBooster::SetUIButton(int amount, ui::Tone tone) {
  ShowLocked(false);
  button_.SetTone(tone);
  amountBooster_.text.SetNumber(amount);
  // Both badges sit at kCorner, so their conditions must exclude each other: 3 shows the count, 0
  // shows the plus.
  amountBooster_.node.SetActive(amount > 0);
  objectAdd_.SetActive(amount <= 0);
}

void ButtonBooster::ShowLocked(bool isLocked) {
  // The lock alone stops presses; a button with none owned still takes them.
  button_.isInteractable = !isLocked;
  objectLock_.SetActive(isLocked);
  iconBooster_.SetActive(!isLocked);
}

}  // namespace board
