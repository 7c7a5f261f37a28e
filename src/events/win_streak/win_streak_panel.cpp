/*
 * Shows the win streak as a tall scrolling tower under a fixed heading. The constructor builds the
 * whole scene once and leaves it hidden; Open applies due decay, fills in the values, scrolls to
 * the current floor and shows the tutorial the first time. From then on the controller's `changed`
 * signal drives the redraw of floors, marker and point texts, while the countdown is rewritten by
 * Update. A claim goes from a floor's signal to the controller and, if it was paid, on to the
 * claim effect.
 */
#include "events/win_streak/win_streak_panel.h"

#include <fmt/core.h>

#include "engine/widgets/scroll_view.h"
#include "events/event_screen.h"
#include "events/tutorial.h"
#include "events/win_streak/item_tower_win_streak.h"
#include "events/win_streak/win_streak_controller.h"
#include "ui/sound_controller.h"
#include "ui/theme/motion.h"

namespace events {
namespace {

namespace anchor = engine::anchor;
using engine::Backdrop;
using engine::Color;
using engine::Node;
using ui::Tone;

constexpr float kFloorHeight = ItemTowerWinStreak::kHeight;
constexpr float kTowerX = 30;
constexpr float kHeadingHeight = 290;
constexpr float kFootHeight = 560;
/// The roof, and the sky above it.
constexpr float kRoofRoom = 640;

constexpr Color kNightSky = Color::Hex(0x3a2196);
constexpr Color kDuskSky = Color::Hex(0xc08cf4);
constexpr Color kHighSky = Color::Hex(0x3fb0ff);
constexpr Color kLowSky = Color::Hex(0xcdf3ff);
constexpr Color kMeadow = Color::Hex(0x4cb52e);

constexpr TutorialStep kTutorialSteps[] = {
    {"streak/icon", "Every level you win lifts you one point up the tower"},
    {"reward/chest_open_violet", "Reach a floor to claim the reward in its window"},
    {"icon/heart_broken", "Lose a level, and you fall back to the last floor you passed"},
    {"icon/clock", "Keep climbing! Two days without a win cost you a floor"},
};

/// Of a floor's middle, above the bottom of the picture.
float HeightOf(float floor) { return kFootHeight + (floor + 0.5f) * kFloorHeight; }

}  // namespace

WinStreakPanel::WinStreakPanel(Node& node, const ViewContext& context, WinStreakController& streak)
    : Component(node.Fill()), context_(context), streak_(streak) {
  node.blocksPresses = true;
  node.SetActive(false);
  // What shows when the tower is pulled past either end.
  node.Add<Backdrop>(kNightSky);
  node.AddChild().Dock(anchor::kBottom, 900).Add<Backdrop>(kMeadow);

  Node& window = node.AddChild().Fill({.top = kHeadingHeight});
  scroll_ = &window.Add<engine::ScrollView>(engine::Axis::Vertical);
  Node& world = scroll_->Content();
  // The first term is the top edge of the highest floor. For twelve floors that is 560 + 12 * 400
  // = 5360, and with the roof's room the world is 6000 high.
  world.size.y = HeightOf(static_cast<float>(streak.Milestones().size()) - 0.5f) + kRoofRoom;
  // The sky is added before the tower so that it lies behind it; the effect and the tutorial come
  // last to lie over everything else here.
  BuildSky(world);
  GenerateTowers(world);
  BuildHeading();
  claimEffect_ = &node.Spawn<ClaimEffect>(context);
  tutorialPanel_ = &AddTutorial(node, context.ui, "StreakTutorialClose", kTutorialSteps);

  Listen(streak.changed, [this] {
    // A complete event that restarts must be joined again.
    if (!streak_.IsJoiningEventWinStreak()) GetNode().SetActive(false);
    // Runs while the panel is hidden too, so its contents follow wins and losses made elsewhere.
    SetUpUIWinStreakEvent();
  });
}

void WinStreakPanel::BuildSky(Node& world) {
  // Four colours bound three bands: each starts with the colour its upper neighbour ends on, so
  // the sky has no visible steps.
  constexpr Color kBands[] = {kNightSky, kDuskSky, kHighSky, kLowSky};
  const float band = world.size.y / 3;
  for (int i = 0; i < 3; ++i) {
    // The extra 2 units make neighbouring bands overlap, so that rounding can't open a line
    // between them.
    Node& sky = world.AddChild().Dock(anchor::kTop, band + 2).At(0, -band * static_cast<float>(i));
    sky.Add<Backdrop>(kBands[i], kBands[i + 1]);
  }
  for (const float y : {-300.0f, -800.0f, -1300.0f}) {
    ui::AddSparkles(world, {0, y}, {1400, 600}).Anchor(anchor::kTop);
  }
  ui::Bob(ui::AddIcon(world, "streak/moon", {370, -230}, 220).GetNode().Anchor(anchor::kTop), 8, 5);

  constexpr float kCloudPitch = 330;
  float side = 1;
  // Clouds stand every 330 units on alternating sides, starting just above the foot and stopping
  // half a band below the top. In a world 6000 high they run from 620 to 4910.
  for (float y = kFootHeight + 60; y < world.size.y - band / 2; y += kCloudPitch, side = -side) {
    // A variation that looks random but depends only on the height, so the sky is the same each
    // time. It sets the size, between 230 and 370, and shifts the drift so that the clouds don't
    // move in step.
    const float whim = std::sin(y);
    Node& cloud = ui::AddIcon(world, "island/cloud", {0, y}, 300 + 70 * whim).GetNode();
    // Clouds fade with height, from about 0.93 for the lowest to 0.43 for the highest in a world
    // of 6000.
    cloud.Anchor({0.5f + side * 0.42f, 0}).opacity = 1 - 0.7f * y / world.size.y;
    cloud.Add<engine::Loop>(14, [whim](Node& posed, float t) {
      posed.position.x = 50 * std::sin((t + whim) * 2 * engine::kPi);
    });
  }
}

void WinStreakPanel::GenerateTowers(Node& world) {
  Node& tower = world.AddChild().Anchor(anchor::kBottom).At(kTowerX, 0);
  ui::AddImage(tower, "streak/foot").GetNode().Pivot(anchor::kBottom);

  // From the top down, so that each milestone's badge covers the start of the track above it.
  const int count = static_cast<int>(streak_.Milestones().size());
  // Sized beforehand because the loop fills the list from its end.
  floors_.resize(count);
  for (int i = count - 1; i >= 0; --i) {
    Node& floor = tower.AddChild().At(0, HeightOf(static_cast<float>(i)));
    floors_[i] = &floor.Add<ItemTowerWinStreak>(context_.ui, streak_, i);
    Listen(floors_[i]->claimPressed, [this, i] {
      // GiveReward saves and signals before it returns, so the floor already shows its tick when
      // the effect starts. A refused claim plays nothing.
      if (streak_.GiveReward(i)) claimEffect_->OnClaimItem(streak_.Milestones()[i].reward);
    });
  }
  // The top edge of the highest floor, 5360 for twelve, where the roof is set with a slight
  // overlap.
  const float eaves = HeightOf(static_cast<float>(count) - 0.5f);
  ui::AddImage(tower, "streak/roof", {0, eaves - 8}).GetNode().Pivot(anchor::kBottom);
  // Floor -1 stands for zero points: at height 360 it marks the lower end of the first floor's
  // track.
  ui::AddIcon(tower, "streak/icon", {ItemTowerWinStreak::kTrackX, HeightOf(-1)}, 110);

  // Marker and climber share this parent, so a single move in SetUpUIWinStreakEvent carries both.
  vectorCurrentPoint_ = &tower.AddChild();
  Node& marker =
      ui::AddImage(*vectorCurrentPoint_, "streak/marker", {ItemTowerWinStreak::kTrackX - 122, 0})
          .GetNode();
  vectorCurrentPointText_ = &ui::AddText(
      marker, "", ui::NumberStyle(60, ui::ShadesOf(Tone::Red).dark), {-12, 3}, {96, 0});
  Node& climber = ui::AddImage(*vectorCurrentPoint_, "streak/climber", {395, 110}).GetNode();
  ui::Bob(climber, 14, 3);
  ui::Sway(climber, 3, 4);
}

void WinStreakPanel::BuildHeading() {
  const ui::Shades& violet = ui::ShadesOf(Tone::Violet);
  const ui::Shades& gold = ui::ShadesOf(Tone::Gold);
  Node& band = GetNode().AddChild().Dock(anchor::kTop, kHeadingHeight);
  band.Add<Backdrop>(violet.main, violet.dark);
  band.AddChild()
      .Dock(anchor::kBottom, 30)
      .At(0, -30)
      .Add<Backdrop>(ui::kNight.WithAlpha(0.4f), ui::kNight.WithAlpha(0));
  band.AddChild().Dock(anchor::kBottom, 12).Add<Backdrop>(gold.light, gold.main);
  Node& flame = ui::AddIcon(band, "streak/icon", {88, -100}, 124).GetNode();
  ui::Pulse(flame.Anchor(anchor::kTopLeft), 0.08f);
  // Both pills start empty and get their text from SetUpUIWinStreakEvent.
  textBestPoint_ = &ui::AddPill(band, "", Tone::Gold, {-368, -67}, {290, 68}).text;
  textCurrentPoint_ = &ui::AddPill(band, "", Tone::Gold, {358, -67}, {310, 68}).text;

  const ScreenHeading heading =
      AddScreenHeading(GetNode(), context_.ui, "Win Streak", Tone::Gold, "StreakClose");
  heading.close.OnClick([this] { GetNode().SetActive(false); });
  countdownText_ = &heading.countdown;
}

void WinStreakPanel::Open() {
  context_.ui.sound.PlayDefaultPopupSound();
  // Decay goes first, since the values, the countdown and the floor to scroll to all depend on it.
  streak_.CheckTimeout();
  // Needed even after CheckTimeout, which signals a change only when something has decayed.
  SetUpUIWinStreakEvent();
  // Fills the countdown before the panel appears, so no empty or old time is seen.
  Update(0);
  GetNode().SetActive(true);
  GetNode().BringToFront();

  // The floor stands a little above the middle, with the way up to it in view.
  const Node& floor = floors_[streak_.CurrentMilestoneIndex()]->GetNode();
  const float centred = scroll_->OffsetCentering(floor);
  // The half floor added is 200 units. A complete event has no floor left to work towards and
  // takes offset 0 instead.
  scroll_->SetOffset(streak_.EventCompleted() ? 0 : centred + kFloorHeight / 2);
  // Asked only here, where the tower is really being shown, because asking spends the one first
  // time.
  if (streak_.TakeFirstOpen()) tutorialPanel_->SetActive(true);
}

void WinStreakPanel::SetUpUIWinStreakEvent() {
  textBestPoint_->SetText(fmt::format("Best : {}", streak_.HighestMilestoneReached()));
  textCurrentPoint_->SetText(fmt::format("Current : {}", streak_.CurrentPoint()));
  vectorCurrentPointText_->SetNumber(streak_.CurrentPoint());

  float floorsClimbed = 0;
  for (int i = 0; i < std::ssize(floors_); ++i) {
    floors_[i]->Refresh();
    // The sum is the height climbed in floors. At 18 points, four floors are done and 3/7 of the
    // fifth, which gives about 4.43.
    floorsClimbed += streak_.ProgressTo(i);
  }
  // One less, because a sum of 1 means the middle of floor 0. A sum of 4.43 puts the marker at
  // about 2131, between floor 3 at 1960 and floor 4 at 2360; a sum of 0 puts it at the track's
  // foot.
  vectorCurrentPoint_->At(0, HeightOf(floorsClimbed - 1));
}

void WinStreakPanel::Update(float /*frameSeconds*/) {
  // The passing of time does not emit `changed`, so the text has to be asked for again here.
  countdownText_->SetText(streak_.CountdownText());
}

}  // namespace events
