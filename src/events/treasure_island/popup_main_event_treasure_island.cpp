/*
 * Shows a Treasure Island run as a crowd that hops from stone to stone, and plays each result that
 * the event controller reports. A stepTaken signal starts NextStep, which moves the crowd, drops
 * one avatar into the whirlpool, and opens the reward or fail panel if the run is over. Confirming
 * that panel reports the end back to the controller. Two fields tie this together: shownStep_ is
 * the step whose field was drawn last, and isEnding_ holds the board open between the deciding
 * step and the confirmation. Whatever interrupts an animation calls StopAll first, and SettleField
 * if the board stays up.
 */
#include "events/treasure_island/popup_main_event_treasure_island.h"

#include <fmt/core.h>

#include "engine/flow/tween.h"
#include "engine/graphics/particles.h"
#include "engine/scene/stage.h"
#include "events/event_screen.h"
#include "events/host.h"
#include "events/treasure_island/crowd.h"
#include "events/treasure_island/island_popups.h"
#include "events/treasure_island/seascape.h"
#include "ui/sound_controller.h"
#include "ui/theme/motion.h"

namespace events {
namespace {

namespace anchor = engine::anchor;
using engine::Ease;
using engine::Node;
using engine::Vec2;
using ui::Tone;

// Shared by the hop and the fall, so that the crowd lands as the castaway reaches the whirlpool.
constexpr float kStepSeconds = 1.5f;
constexpr float kHopHeight = 70;
constexpr int kCoinsPerSecond = 25;
constexpr float kBeachHeight = 280;
constexpr float kTallScreen = 1.7777778f;
// From this step the player's own avatar stands in the field: in this slot of a board opened at the
// step, and in the other one when the step has just been played.
constexpr int kOwnFromStep = 6;
constexpr int kOwnSlotAtSetUp = 3;
constexpr int kOwnSlotAtStep = 4;

/// The beach and the seven stones, as shares of the water between beach and island. They zigzag
/// over three columns so that no stone stands straight above the one two steps behind it, where the
/// field would hide its number.
constexpr Vec2 kStepPlaces[] = {{0.83f, -0.04f}, {0.49f, 0.13f}, {0.15f, 0.27f}, {0.85f, 0.41f},
                                {0.5f, 0.55f},   {0.15f, 0.68f}, {0.85f, 0.84f}, {0.5f, 1}};
constexpr Vec2 kWhirlpoolPlace{0.85f, 0.59f};

// Returns the text inside the pill, which ShowCounters fills in later.
engine::Text& AddCounter(Node& screen, std::string_view caption, Vec2 corner, float x) {
  Node& plate = ui::AddImage(screen, "theme/button_blue", {x, -270}, {270, 140}).GetNode();
  plate.Anchor(corner);
  ui::AddText(plate, caption, ui::TitleStyle(38, Tone::Blue), {0, 40});
  return ui::AddPill(plate, "", Tone::Blue, {0, -16}, {226, 64}).text;
}

/// Dots of foam that light up one after the other, to show the way from one stone to the next.
void AddTrail(Node& crossing, Vec2 from, Vec2 to) {
  for (const float along : {0.38f, 0.46f, 0.54f, 0.62f}) {
    Node& dot = ui::AddImage(crossing, "theme/circle", {0, -24}, {22, 17}).GetNode();
    // Sent behind what the crossing already holds, so the dots don't cover the stones.
    dot.Anchor(engine::Lerp(from, to, along)).SendToBack();
    dot.Add<engine::Loop>(1.6f, [along](Node& posed, float t) {
      // The opacity swings between 0.4 and 1. Neighbouring dots are 0.08 apart along the way, so
      // each lags the one before it by 2 * 0.08 = 0.16 of a turn, and the light seems to travel
      // towards the next stone.
      posed.opacity = 0.7f + 0.3f * std::sin((t - 2 * along) * 2 * engine::kPi);
    });
  }
}

engine::Particles& AddSplash(Node& parent) {
  auto& splash = parent.Spawn<engine::Particles>(engine::ParticleSettings{
      .pictures = {"fx/drop"},
      .colors = {engine::kWhite, engine::Color::Hex(0xb8fbff)},
      .burst = 18,
      .area = {50, 10},
      .lifetime = {0.5f, 0.8f},
      .speed = {250, 520},
      .direction = {50, 130},
      .gravity = {0, -1400},
      .size = {20, 38},
  });
  // Kept off until FlyOut switches it on at the end of a fall.
  splash.GetNode().SetActive(false);
  return splash;
}

}  // namespace

PopupMainEventTreasureIsland::PopupMainEventTreasureIsland(Node& node, const ViewContext& context,
                                                           TreasureIslandEventController& island,
                                                           const player::UserController& user)
    : Component(node.Fill()), context_(context), island_(island), user_(user) {
  node.blocksPresses = true;
  node.SetActive(false);
  BuildCrossing(AddSeascape(node));
  BuildControls();
  BuildEndPanels();

  Listen(island.changed, [this] { OnEventChanged(); });
  Listen(island.stepTaken, [this](const IslandStep& outcome) {
    // Set before anything else, because while it is true OnEventChanged leaves the board open
    // although the run is over.
    isEnding_ = !island_.IsJoiningEvent();
    StopAll();
    // The animation just stopped may have left the crowd between two stones and the castaway in
    // mid-air. NextStep needs both at rest.
    SettleField();
    if (outcome.isFail || outcome.step == kSteps) btnPlay_->SetActive(false);
    Reveal();
    Start(NextStep(outcome));
  });
}

void PopupMainEventTreasureIsland::BuildCrossing(Node& water) {
  Node& beach = ui::AddImage(water, "island/beach", {0, -12}).GetNode();
  ui::Bob(beach.Anchor(anchor::kBottom).Pivot(anchor::kBottom), 4, 4);
  // Starts above the beach, so the shares in kStepPlaces measure the water alone. The beach's own
  // place has a share of -0.04 and lies just below that edge.
  Node& crossing = water.AddChild().Fill({.bottom = kBeachHeight});
  AddLeapingFish(crossing, {0.13f, 0.4f}, 4.2f);

  Node& whirlpool = crossing.AddChild().Anchor(kWhirlpoolPlace);
  // The flattening is on the parent and the spin on the image inside it. On one and the same node,
  // the flat oval itself would turn instead of looking like a disc seen at an angle.
  whirlpool.scale = {1, 0.55f};
  ui::Spin(ui::AddImage(whirlpool, "island/whirlpool").GetNode(), 5);

  // Goes from the farthest stone to the nearest, so that nearer stones are drawn over farther
  // ones. The beach is step 0 and has no stone, so the stone of a step is at step - 1.
  for (int step = kSteps; step > 0; --step) {
    AddTrail(crossing, kStepPlaces[step - 1], kStepPlaces[step]);
    stones_[step - 1] = &ui::AddImage(crossing, "island/stone_green", {0, -28}, {268, 176});
    Node& stone = stones_[step - 1]->GetNode().Anchor(kStepPlaces[step]);
    ui::AddBadge(stone, std::to_string(step), Tone::Blue, {0, -42}, 66);
  }
  // Made after all the stones, so that the crowd is drawn over them wherever it stands. Unlike the
  // stones, these places include the beach, and their index is the step itself.
  for (int step = 0; step <= kSteps; ++step) {
    posSteps_[step] = &crossing.AddChild().Anchor(kStepPlaces[step]);
  }
  crowd_ = &posSteps_[0]->Spawn<Crowd>(user_);

  // The castaway and the splash hang from the whirlpool's place, so the origin of this node is
  // where a fall ends.
  Node& posOut = crossing.AddChild().Anchor(kWhirlpoolPlace).At(0, 20);
  castaway_ = &posOut.Spawn<AvatarView>(Vec2{}, Crowd::kAvatarSide);
  splash_ = &AddSplash(posOut);
}

void PopupMainEventTreasureIsland::BuildControls() {
  Node& screen = GetNode();
  const ScreenHeading heading =
      AddScreenHeading(screen, context_.ui, "Treasure Island", Tone::Blue, "IslandClose");
  heading.close.OnClick([this] { CloseMainEvent(); });
  closeBtn_ = &heading.close.GetNode();
  const auto showTime = [this, &text = heading.countdown] {
    text.SetText(island_.CountdownText());
  };
  Listen(island_.ticked, showTime);
  Listen(island_.changed, showTime);
  // Fills in the countdown now, as the signals above bring only later changes.
  showTime();

  txtAmountLevelComplete_ = &AddCounter(screen, "Levels", anchor::kTopLeft, 170);
  txtPlayerLeft_ = &AddCounter(screen, "Players", anchor::kTopRight, -170);

  ui::ThemeButton& play = ui::AddButton(
      screen, context_.ui, {.name = "IslandPlay", .size = {420, 146}, .label = "PLAY"});
  play.OnClick([this] { OnButtonPlay(); });
  btnPlay_ = &play.GetNode().Anchor(anchor::kBottom);
  ui::Pulse(*btnPlay_);
  Listen(GetStage().resized, [this] { CheckPosButtonPlay(); });
  CheckPosButtonPlay();
}

void PopupMainEventTreasureIsland::BuildEndPanels() {
  rewardPanel_ = &context_.popups.Spawn<IslandRewardPanel>(context_.ui);
  Listen(rewardPanel_->confirmed, [this] {
    // The run is closed before the home screen starts its gold effect.
    SetEndEvent(/*isWin=*/true);
    context_.host.SetTextGoldWithEffectInHome(kCoinsPerSecond);
  });
  failPanel_ = &context_.popups.Spawn<IslandFailPanel>(context_.ui);
  Listen(failPanel_->confirmed, [this] { SetEndEvent(/*isWin=*/false); });
}

void PopupMainEventTreasureIsland::OpenMainEvent() {
  btnPlay_->SetActive(island_.IsJoiningEvent());
  SwitchContentOn();
}

void PopupMainEventTreasureIsland::SwitchContentOn() {
  StopAll();
  SettleField();
  // An unchanged step keeps its field, so reopening the board shows the same faces instead of a
  // new random draw. Before the first drawing shownStep_ is empty and differs from every step.
  if (shownStep_ != island_.CurrentStep()) SetUpInCurrentStep();
  Reveal();
}

void PopupMainEventTreasureIsland::Reveal() {
  // A run's end has one way out: the panel that tells of it.
  closeBtn_->SetActive(!isEnding_);
  GetNode().SetActive(true);
  GetNode().BringToFront();
}

void PopupMainEventTreasureIsland::SettleField() {
  castaway_->GetNode().SetActive(false);
  // Puts the crowd at rest on the step it was last drawn for, even if its hop was cut short.
  if (shownStep_) crowd_->GetNode().At(0, 0).SetParent(*posSteps_[*shownStep_]);
}

// The daily reset can take the run away while its board is open.
void PopupMainEventTreasureIsland::OnEventChanged() {
  // A run that ended by a step is left alone here, since its panel has yet to be confirmed.
  if (!isEnding_ && !island_.IsJoiningEvent()) {
    StopAll();
    CloseMainEvent();
  }
}

void PopupMainEventTreasureIsland::OnButtonPlay() {
  CloseMainEvent();
  context_.host.OnButtonPlay();
}

void PopupMainEventTreasureIsland::CheckPosButtonPlay() {
  const Vec2 screen = GetStage().ScreenPixels();
  // Tall screens get the button a little higher. A 1080 by 2400 screen has a ratio of 2.22 and
  // uses 150, while one of 3 by 4 has 1.33 and uses 100.
  btnPlay_->position.y = screen.y / screen.x > kTallScreen ? 150 : 100;
}

void PopupMainEventTreasureIsland::SetUpInCurrentStep() {
  SetUpField(island_.CurrentStep());
  ShowCounters(island_.CurrentStep(), island_.AmountPlayerLeft());
}

void PopupMainEventTreasureIsland::SetUpField(int step) {
  castaway_->GetNode().SetActive(false);
  crowd_->GetNode().At(0, 0).SetParent(*posSteps_[step]);
  // One avatar fewer for each step: 11 on the beach, 9 on the second stone, 4 on the last.
  crowd_->Draw(Crowd::kSlots - step,
               step >= kOwnFromStep ? std::optional(kOwnSlotAtSetUp) : std::nullopt);
  shownStep_ = step;
}

void PopupMainEventTreasureIsland::ShowCounters(int step, int amountPlayerLeft) {
  txtAmountLevelComplete_->SetText(fmt::format("{}/{}", step, kSteps));
  txtPlayerLeft_->SetText(
      fmt::format("{}/{}", amountPlayerLeft, TreasureIslandEventController::kPlayers));
  for (int stone = 0; stone < kSteps; ++stone) {
    // Stone 0 belongs to step 1, so after step 3 the stones 0, 1 and 2 are gold.
    stones_[stone]->SetPicture(ui::Toned("island/stone", stone < step ? Tone::Gold : Tone::Green));
  }
}

// Plays one step from the field before it to the field after it. It first makes sure that the
// earlier field is the one on the board, because the avatar that falls is taken from there.
engine::Routine PopupMainEventTreasureIsland::NextStep(IslandStep outcome) {
  // The field that the board last drew, which a board never opened before draws now.
  if (shownStep_ != outcome.step - 1) SetUpField(outcome.step - 1);
  // A failed step doesn't count as a completed level, so the level counter stays one back, while
  // the number of players already shows the loss.
  ShowCounters(outcome.isFail ? outcome.step - 1 : outcome.step, outcome.amountPlayerLeft);
  // The level's screen may stay up for a moment yet.
  while (!GetNode().IsShown()) co_await engine::NextFrame();

  context_.ui.sound.PlaySingle(ui::AudioClipPreset::sfx_HumanJump);
  // The field of the new step is drawn afresh; the slot just past it keeps its face, and falls.
  const int numberPlayer = Crowd::kSlots - outcome.step;
  crowd_->Draw(numberPlayer,
               outcome.step >= kOwnFromStep ? std::optional(kOwnSlotAtStep) : std::nullopt);
  // Noted before the hop begins, so that if the routine is stopped halfway, SettleField puts the
  // crowd on the new stone, for which its faces were drawn.
  shownStep_ = outcome.step;
  // Started on its own to run beside the hop. Only the hop is awaited, and the end panels wait for
  // it to land.
  Start(FlyOut(numberPlayer));
  co_await MoveCrowd(outcome.step);

  // The crowd has hopped on even after a failed step, as the rest of the field goes on without the
  // player.
  if (outcome.isFail) failPanel_->Show();
  if (outcome.rewardCoin) {
    // The players left include this one, who is taken off to give the number of other winners.
    rewardPanel_->ShowReward(user_, *outcome.rewardCoin, outcome.amountPlayerLeft - 1);
  }
}

engine::Routine PopupMainEventTreasureIsland::MoveCrowd(int step) {
  Node& crowd = crowd_->GetNode();
  // The crowd keeps its place on the screen while its parent changes, so its position becomes the
  // offset from the new stone. This has to happen before the capture below reads that offset as
  // the start of the hop, which then shrinks to zero.
  crowd.SetParentInPlace(*posSteps_[step]);
  return engine::Tween(kStepSeconds, Ease::Linear, [&crowd, from = crowd.position](float t) {
    // A quintic ease-out.
    const float wayLeft = std::pow(1 - t, 5.0f);
    crowd.position = from * wayLeft + Vec2{0, kHopHeight * engine::Arc(wayLeft)};
  });
}

engine::Routine PopupMainEventTreasureIsland::FlyOut(int slot) {
  Node& castaway = castaway_->GetNode();
  crowd_->CopyFace(slot, *castaway_);
  crowd_->Slot(slot).SetActive(false);
  // Starts where the slot stands, measured in the whirlpool's own coordinates. Rotation and scale
  // are reset because the last fall left the castaway turned and shrunk to 0.4.
  castaway.At(castaway.PositionOf(crowd_->Slot(slot))).Rotate(0).Scale(1).SetActive(true);

  // Two full turns, shrinking and moving at once. The two tweens run on their own, and the awaited
  // move decides when the splash comes.
  Start(engine::RotateTo(castaway, -720, kStepSeconds, Ease::InQuad));
  Start(engine::ScaleTo(castaway, 0.4f, kStepSeconds, Ease::InBack));
  co_await engine::MoveTo(castaway, {}, kStepSeconds, Ease::OutBack);
  castaway.SetActive(false);
  splash_->GetNode().SetActive(true);
}

void PopupMainEventTreasureIsland::SetEndEvent(bool isWin) {
  // Cleared before the controller is told, so that a change it signals in response passes the
  // check in OnEventChanged and closes the board.
  isEnding_ = false;
  island_.SetEndEvent(isWin);
}

}  // namespace events
