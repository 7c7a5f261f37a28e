/*
 * Builds one floor of the tower and redraws it from the controller's state. The constructor
 * creates the parts and keeps pointers to those that change; Refresh then sets them, and has to be
 * called once before the floor shows its real state. The floor has read-only access to the
 * controller, so a press on the claim button is only passed on as a signal for the owner to act
 * on.
 */
#include "events/win_streak/item_tower_win_streak.h"

#include "events/reward_bubble.h"
#include "events/win_streak/win_streak_controller.h"
#include "ui/theme/motion.h"

namespace events {
namespace {

namespace anchor = engine::anchor;
using engine::Node;
using engine::Vec2;
using ui::Tone;

constexpr Tone kFloorTones[] = {Tone::Blue, Tone::Green, Tone::Violet};
/// The chests, from the lowest; each takes the four floors up to it.
constexpr std::string_view kChests[] = {"reward/chest_blue", "reward/chest_violet",
                                        "reward/chest_gold"};
constexpr int kFloorsPerChest = 4;
constexpr float kTrackWidth = 30;
constexpr float kLedgeY = -162;

}  // namespace

ItemTowerWinStreak::ItemTowerWinStreak(Node& node, ui::Context& context,
                                       const WinStreakController& streak, int idItemMilestone)
    : Component(node.Size(0, kHeight)), streak_(streak), idItemMilestone_(idItemMilestone) {
  BuildTrack();
  BuildWindow(context);
}

void ItemTowerWinStreak::BuildTrack() {
  // Pivoted at its top, the track hangs from this floor's middle down one floor height, to the
  // middle of the floor below.
  Node& track = GetNode().AddChild().At(kTrackX, 0).Pivot(anchor::kTop);
  track.Size(kTrackWidth + 16, kHeight).Add<engine::Backdrop>(ui::kInk);
  // Anchored and pivoted at the bottom, so that a greater height makes the fill grow upwards.
  progressBarFill_ = &track.AddChild().Anchor(anchor::kBottom).Pivot(anchor::kBottom);
  progressBarFill_->Add<engine::Backdrop>(engine::Color::Hex(0xffd23c));

  const int target = streak_.Milestones()[idItemMilestone_].TargetLevel;
  const ui::Plate label =
      ui::AddBadge(GetNode(), std::to_string(target), Tone::Blue, {kTrackX, 0}, 108);
  pointLabel_ = &label.ground;
  pointText_ = &label.text;
}

void ItemTowerWinStreak::BuildWindow(ui::Context& context) {
  const Milestone& milestone = streak_.Milestones()[idItemMilestone_];
  const bool isChest = milestone.IsMilestoneHaveChestReward;
  // Floors without a chest cycle through three tones by index, so floor 4 is green again like
  // floor 1.
  const Tone tone = isChest ? Tone::Red : kFloorTones[idItemMilestone_ % std::size(kFloorTones)];
  // The index counts from zero: the lowest window reads 0, while its badge on the track shows the
  // target, 2.
  const std::string number = std::to_string(idItemMilestone_);

  Node& floor = ui::AddImage(GetNode(), ui::Toned("streak/floor", tone)).GetNode();
  ui::AddText(floor, number, ui::NumberStyle(42, ui::ShadesOf(tone).dark), {-222, kLedgeY});
  ui::AddIcon(floor, "theme/glow", {}, 260).color = ui::ShadesOf(tone).light;
  rays_ = &ui::AddRays(floor, {}, 400);

  reward_ = &floor.AddChild();
  if (isChest) {
    // Indices 0 to 3 give the first chest, 4 to 7 the second and 8 to 11 the third. The minimum
    // keeps a taller tower on the last chest instead of reading past the array.
    const auto chest =
        std::min<std::size_t>(idItemMilestone_ / kFloorsPerChest, std::size(kChests) - 1);
    ui::AddIcon(*reward_, kChests[chest], {0, -14}, 236);
  } else {
    const std::vector<ui::RewardItem> items = ui::ItemsOf(milestone.reward, ui::AmountForm::Event);
    // Taking the first item requires that the reward of a floor without a chest holds at least
    // one.
    reward_->Spawn<ui::RewardRow>(Vec2{0, 12}, Vec2{240, 200}).Show(std::span(items).first(1));
  }

  ui::ThemeButton& claim = ui::AddButton(floor, context,
                                         {.name = "StreakClaim" + number,
                                          .at = {0, kLedgeY + 4},
                                          .size = {280, 100},
                                          .label = "Claim"});
  claim.OnClick([this] { claimPressed.Emit(); });
  btnClaim_ = &claim.GetNode();
  ui::Pulse(*btnClaim_);
  // Shares the button's place. The two don't collide, since a claimed milestone can't be claimed
  // again.
  imgTick_ = &ui::AddBadge(floor, "", Tone::Green, {0, kLedgeY + 14}, 96).node;
  ui::AddIcon(*imgTick_, "icon/check", {}, 60);
}

void ItemTowerWinStreak::Refresh() {
  const float progress = streak_.ProgressTo(idItemMilestone_);
  // With 18 points on the way from 15 to 22 the progress is 3/7, and the fill is about 171 of 400
  // high.
  progressBarFill_->Size(kTrackWidth, kHeight * progress);

  // The index stays on the last floor after completion, so the second test is what lets that floor
  // turn gold.
  const bool isCurrent =
      idItemMilestone_ == streak_.CurrentMilestoneIndex() && !streak_.EventCompleted();
  // Being current is tested first: after a timeout the current floor can have full progress and
  // still has to be red.
  const Tone tone = isCurrent ? Tone::Red : progress < 1 ? Tone::Blue : Tone::Gold;
  pointLabel_->SetPicture(ui::Toned("theme/badge", tone));
  pointText_->SetOutlineColor(ui::ShadesOf(tone).dark);

  const bool isClaimed = streak_.IsClaimed(idItemMilestone_);
  imgTick_->SetActive(isClaimed);
  reward_->opacity = isClaimed ? 0.45f : 1;
  for (Node* node : {btnClaim_, rays_}) node->SetActive(streak_.CanClaim(idItemMilestone_));
}

}  // namespace events
