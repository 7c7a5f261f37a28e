/*
 * Stages the gathering of players, with no search behind it: a timed count fills the bar to the
 * whole field while avatars pop up one by one on a raft. StartFindMatching shows the panel and
 * starts both routines side by side, and neither waits for the other. The avatar routine alone
 * reveals the continue button, whose press ends the show and emits the signal that hands over.
 */
#include "events/treasure_island/popup_matching_player_treasure_island.h"

#include <fmt/core.h>

#include "engine/flow/tween.h"
#include "events/treasure_island/crowd.h"
#include "events/treasure_island/seascape.h"
#include "events/treasure_island/treasure_island_event_controller.h"
#include "ui/theme/buttons.h"
#include "ui/theme/motion.h"

namespace events {
namespace {

namespace anchor = engine::anchor;
using engine::Node;
using engine::Vec2;
using ui::Tone;

constexpr int kPlayers = TreasureIslandEventController::kPlayers;
constexpr float kCountSeconds = 2.5f;
constexpr float kSpawnSeconds = 0.2f;

}  // namespace

PopupMatchingPlayerTreasureIsland::PopupMatchingPlayerTreasureIsland(
    Node& node, ui::Context& context, const player::UserController& user)
    : Component(node.Fill()) {
  node.blocksPresses = true;
  node.SetActive(false);
  Node& water = AddSeascape(node);
  AddLeapingFish(water, {0.86f, 0.88f}, 3.2f);

  Node& top = node.AddChild().Anchor(anchor::kTop);
  ui::AddTitle(top, "Treasure Island", Tone::Gold, {0, -104}, {740, 150});
  status_ = &ui::AddText(top, "", ui::TitleStyle(72, Tone::Blue), {0, -240});

  Node& raft = water.AddChild().At(0, 70);
  ui::AddImage(raft, "island/raft").GetNode().Scale(1.1f);
  // A child of the raft, so the avatars bob and sway along with it.
  crowd_ = &raft.AddChild().At(0, -30).Scale(2).Add<Crowd>(user);
  ui::Bob(raft, 8, 3);
  ui::Sway(raft, 1.5f, 3, 0.25f);
  counter_ = &water.Spawn<ui::ProgressBar>(Vec2{0, -190}, Vec2{700, 88}, Tone::Gold);

  ui::ThemeButton& button = ui::AddButton(
      water, context,
      {.name = "IslandMatchContinue", .at = {0, -360}, .size = {460, 156}, .label = "Continue"});
  button.OnClick([this] { OnButtonContinue(); });
  btnContinue_ = &button.GetNode();
}

void PopupMatchingPlayerTreasureIsland::StartFindMatching() {
  GetNode().SetActive(true);
  GetNode().BringToFront();
  // Still visible from an earlier showing otherwise; AnimSpawnPlayers brings it back at its end.
  btnContinue_->SetActive(false);
  status_->SetText("Finding players...");
  Start(AnimAmountPlayer());
  Start(AnimSpawnPlayers());
}

engine::Routine PopupMatchingPlayerTreasureIsland::AnimAmountPlayer() {
  return engine::CountTo(0, kPlayers, kCountSeconds, engine::kDefaultEase, [this](int found) {
    // The cast keeps the division from truncating: 25 found fills 0.25 of the bar, where integers
    // would give 0 until the last player.
    counter_->SetFill(static_cast<float>(found) / kPlayers);
    counter_->SetText(fmt::format("{}/{}", found, kPlayers));
  });
}

engine::Routine PopupMatchingPlayerTreasureIsland::AnimSpawnPlayers() {
  crowd_->Draw(Crowd::kSlots, /*ownSlot=*/0);
  // Empties the raft before the first avatar appears, also when the panel is shown again.
  for (int slot = 0; slot < Crowd::kSlots; ++slot) crowd_->Slot(slot).SetActive(false);
  for (int slot = 0; slot < Crowd::kSlots; ++slot) {
    Node& avatar = crowd_->Slot(slot);
    // Shrunk before it is activated, so it does not appear at full size before growing.
    avatar.Scale(0.5f).SetActive(true);
    co_await engine::ScaleTo(avatar, 1, kSpawnSeconds, engine::Ease::OutBack);
  }
  co_await engine::Seconds(kSpawnSeconds);
  status_->SetText("All aboard!");
  btnContinue_->Scale(0.5f).SetActive(true);
  co_await engine::ScaleTo(btnContinue_, 1, kSpawnSeconds, engine::Ease::OutBack);
}

void PopupMatchingPlayerTreasureIsland::OnButtonContinue() {
  // Stops the routines before hiding, and emits last, so that listeners find this panel already
  // closed.
  StopAll();
  GetNode().SetActive(false);
  continued.Emit();
}

}  // namespace events
