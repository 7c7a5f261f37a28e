/*
 * Builds what surrounds the board inside one layout area and connects it. Restart, the booster
 * presses and the developer buttons go to the controller, while Settings goes straight to the
 * host. SetUpUIDifficultLevel takes one look from LookOf and spreads it over the banner, the
 * corner buttons and the booster bar, so that they change together. The constructor ends by
 * calling it for level 1, which gives everything a valid look before a real level is set.
 */
#include "board/hud/hud.h"

#include <fmt/core.h>

#include "board/game_controller.h"
#include "board/host.h"
#include "board/hud/booster_bar.h"
#include "board/layout.h"
#include "ui/widgets/focus_overlay.h"

namespace board {
namespace {

using engine::Node;
using engine::Vec2;
namespace anchor = engine::anchor;

constexpr float kTopRow = -74;
constexpr Vec2 kBannerSize{420, 116};

ui::ThemeButton& AddCornerButton(Node& area, ui::Context& context, std::string_view name,
                                 std::string_view icon, Vec2 corner) {
  // Measured from the anchored corner, so the sign must point inward: 94 to the right from the
  // left edge, 94 to the left from the right one. A corner other than kTopLeft is placed as a
  // right one.
  const Vec2 at{corner == anchor::kTopLeft ? 94.0f : -94.0f, kTopRow - 6};
  ui::ThemeButton& button =
      ui::AddButton(area, context, {.name = name, .at = at, .size = {122, 128}, .icon = icon});
  button.GetNode().Anchor(corner);
  return button;
}

struct Cheat {
  std::string_view name;
  std::string_view label;
  void (GameController::*run)();
};

// AddDeveloperPanel places the buttons in this order from the top down, and each runs its member
// function on the controller it was given.
constexpr std::array<Cheat, 5> kCheats{{
    {"CheatPreLevel", "-1", &GameController::CheatPreLevel},
    {"CheatNextLevel", "+1", &GameController::CheatNextLevel},
    {"CheatPre25Level", "-25", &GameController::CheatPre25Level},
    {"CheatNext25Level", "+25", &GameController::CheatNext25Level},
    {"CheatWinLevel", "Win", &GameController::CheatWinLevel},
}};

}  // namespace

// Members are initialized in the order of their declaration, and area_ must stay the first,
// because the others are built inside it.
Hud::Hud(Node& node, const Dependencies& outside, GameController& controller)
    : Component(node),
      area_(AddLayoutArea(node)),
      banner_(ui::AddTitle(area_, "", ui::Tone::Blue, {0, kTopRow}, kBannerSize)),
      buttonResetLevel_(
          AddCornerButton(area_, outside.ui, "Restart", "icon/restart", anchor::kTopLeft)),
      buttonSettingGameplay_(
          AddCornerButton(area_, outside.ui, "Settings", "icon/gear", anchor::kTopRight)),
      boosters_(area_.Spawn<BoosterBar>(outside)),
      focus_(area_.Spawn<ui::FocusOverlay>()) {
  banner_.node.Anchor(anchor::kTop);
  // The pair mirrors itself by `side`: x -210 with a turn of 12, then x 210 with a turn of -12.
  for (std::size_t i = 0; i < 2; ++i) {
    const float side = i == 0 ? -1 : 1;
    marks_[i] = &ui::AddIcon(banner_.node, "icon/skull", {side * kBannerSize.x / 2, 6}, 92)
                     .GetNode()
                     .Rotate(side * -12);
  }
  marks_[2] = &ui::AddIcon(banner_.node, "icon/skull", {kBannerSize.x / 2 - 8, 30}, 72)
                   .GetNode()
                   .Rotate(-16);

  buttonResetLevel_.isSilent = true;
  // The controller is only captured here, not called. The handlers keep references to it and to
  // the host, so both must outlive these buttons.
  buttonResetLevel_.OnClick([&controller] { controller.OnButtonResetLevel(); });
  buttonSettingGameplay_.OnClick([&host = outside.host] { host.ShowSettings(); });
  Listen(boosters_.pressed,
         [&controller](player::Booster booster) { controller.OnButtonUseBooster(booster); });
  if (outside.isHack) AddDeveloperPanel(outside.ui, controller);
  SetUpUIDifficultLevel(1, 0);
}

void Hud::SetUpUIDifficultLevel(int level, int difficult) {
  const DataSpriteDifficultLevel& look = LookOf(difficult);
  banner_.ground.SetPicture(ui::Toned("theme/button", look.tone));
  banner_.text.SetText(fmt::format("Level {}", level));
  banner_.text.SetOutlineColor(ui::ShadesOf(look.tone).dark);
  // Entries 0 and 1 are the pair and entry 2 the single mark, so the count picks a set: 0 shows
  // none, 1 only the last, 2 only the pair.
  marks_[0]->SetActive(look.marks == 2);
  marks_[1]->SetActive(look.marks == 2);
  marks_[2]->SetActive(look.marks == 1);
  buttonResetLevel_.SetTone(look.tone);
  buttonSettingGameplay_.SetTone(look.tone);
  // The bar needs the level as well as the look, since its locks depend on it.
  boosters_.SetUIButtonsBooster(level, look);
}

void Hud::AddDeveloperPanel(ui::Context& context, GameController& controller) {
  Node& panel = area_.AddChild().Anchor(anchor::kTopRight).At(-94, -186);
  for (std::size_t i = 0; i < kCheats.size(); ++i) {
    const Cheat& cheat = kCheats[i];
    ui::AddButton(panel, context,
                  {.name = cheat.name,
                   .at = {0, -66 * static_cast<float>(i)},
                   .size = {122, 64},
                   .tone = ui::Tone::Grey,
                   .label = cheat.label})
        .OnClick([&controller, run = cheat.run] { (controller.*run)(); });
  }
}

}  // namespace board
