/*
 * Builds the season pass screen once, in the constructor, as a fixed tree of nodes, and afterwards
 * repaints it from the controller. Presses reach the controller through Claim or leave through
 * ticketWanted; the controller's changed signal brings new state back by SetUpUIBlockPass, and
 * ticked moves the countdown. When a season has ended, AnimClaimRewards borrows the same rows to
 * pay what is owed. Both write the rows, so autoClaim_ decides which of them may.
 */
#include "events/block_pass/block_pass_panel.h"

#include "engine/core/log.h"
#include "engine/flow/tween.h"
#include "engine/widgets/scroll_view.h"
#include "events/countdown_badge.h"
#include "events/profile/avatar_view.h"
#include "ui/reward_fly_in.h"
#include "ui/sound_controller.h"
#include "ui/theme/motion.h"

namespace events {
namespace {

namespace anchor = engine::anchor;
using engine::Backdrop;
using engine::Color;
using engine::Node;
using engine::Vec2;
using ui::Tone;

constexpr float kHeaderHeight = 540;
constexpr float kBandHeight = 260;
// Equal to kCardOffset in item_block_pass.cpp, so that the headings stand over their columns of
// cards; change the two together.
constexpr float kColumnOffset = 292;
/// How much of the row above shows when the list is scrolled to a row.
constexpr float kScrollLead = 150;

// Shorter than kStepSeconds, so that the scroll to one row is over before the scroll to the next
// begins.
constexpr float kStepScrollSeconds = 0.2f;
constexpr float kStepSeconds = 0.25f;
constexpr float kRewindSeconds = 1;

// Row 5 gives 5 * 270 - 150 = 1200, which leaves the lowest 150 units of row 4 in view. Nothing is
// clamped here: row 0 gives -150, and row -1, which stands for no tier reached, gives -420.
float OffsetOf(int row) {
  return static_cast<float>(row) * ItemScrollBlockPass::kHeight - kScrollLead;
}

}  // namespace

// BuildHeader has to run before the fly-in is spawned, because it sets avatar_, the fly-in's
// target. The listeners come last, when every widget that they write to exists.
BlockPassPanel::BlockPassPanel(Node& node, ui::Context& context, BlockPassController& pass,
                               const player::UserController& user)
    : Component(node.Fill()), context_(context), pass_(pass), user_(user) {
  node.blocksPresses = true;
  node.SetActive(false);
  BuildList();
  BuildHeader();
  BuildProgress();
  tooltip_ = &node.Spawn<ItemInfoChestBlockPass>();
  tutorial_ = &AddTutorialBlockPass(node, context);
  flyIn_ = &node.Spawn<ui::RewardFlyIn>(avatar_->GetNode());

  Listen(pass.changed, [this] { SetUpUIBlockPass(); });
  Listen(pass.ticked, [this] { UpdateCountdown(); });
}

// Rows are spawned in ascending order, so an index into rows_ is the row itself, and each is
// stored before BindItem looks it up. The backdrops are added ahead of the list and the shade
// after it, which puts the list between them.
void BlockPassPanel::BuildList() {
  Node& window = GetNode().AddChild().Fill({.top = kHeaderHeight + kBandHeight});
  window.Add<Backdrop>(Color::Hex(0x47b4f8), Color::Hex(0x2474dc));
  Node& goldenHalf = window.AddChild().Fill();
  goldenHalf.anchorMin.x = 0.5f;
  goldenHalf.Add<Backdrop>(Color::Hex(0xa466f0), Color::Hex(0x6a34c0));

  list_ = &window.AddChild().Fill().Add<engine::ScrollView>(engine::Axis::Vertical);
  Node& content = list_->Content();
  for (int row = 0; row < kPassTiers; ++row) {
    rows_.push_back(&content.Spawn<ItemScrollBlockPass>(context_, row));
    for (const PassTrack track : kPassTracks) BindItem(track, row);
  }
  bonusCase_ = &content.Spawn<BonusCaseBlockPass>();
  // Arranged once, after the last child. OffsetOf counts on the tiers coming first in the content,
  // each kHeight tall.
  content.Add<engine::Layout>(engine::LayoutSettings{}).Arrange();

  window.AddChild()
      .Dock(anchor::kTop, 36)
      .Add<Backdrop>(ui::kNight.WithAlpha(0.45f), ui::kNight.WithAlpha(0));
}

// Claim decides whether the press pays. When it returns false nothing was paid, so no sound or
// flying reward is shown.
void BlockPassPanel::BindItem(PassTrack track, int row) {
  ItemBlockPass& item = rows_[row]->Item(track);
  Listen(item.claimPressed, [this, track, row] {
    if (pass_.Claim(track, row)) ShowClaim(track, row);
  });
  Listen(item.lockPressed, [this] { ticketWanted.Emit(); });
  Listen(item.chestPressed, [this, &item, track, row] {
    tooltip_->Show(item.GetNode(), PassReward(track, row).reward);
  });
}

void BlockPassPanel::BuildHeader() {
  Node& header = GetNode().AddChild().Dock(anchor::kTop, kHeaderHeight);
  ui::AddImage(header, "pass/header").GetNode().Anchor(anchor::kBottom).Pivot(anchor::kBottom);
  AddTicketScene(header, {0, -98}).Scale(0.95f);
  ui::AddText(header, "Season Pass", ui::TitleStyle(104, Tone::Violet), {0, 182}, {700, 0});
  countdown_ = &AddCountdownBadge(header, Tone::Violet, {0, 78}).text;

  avatar_ = &header.Spawn<AvatarView>(Vec2{100, -96}, 160.0f);
  avatar_->GetNode().Anchor(anchor::kTopLeft);
  ui::ThemeButton& close = ui::AddCloseButton(header, context_, "PassClose");
  close.GetNode().At(-88, -92);
  close.OnClick([this] { CloseBlockPass(); });
}

// The golden ribbon and the Activate button share one place in the band. Both are built here, and
// SetUpUIBlockPass shows the one that fits: the button without a ticket, the ribbon with one.
void BlockPassPanel::BuildProgress() {
  const ui::Shades& gold = ui::ShadesOf(Tone::Gold);
  Node& band = GetNode().AddChild().Dock(anchor::kTop, kBandHeight).At(0, -kHeaderHeight);
  band.Add<Backdrop>(ui::ShadesOf(Tone::Violet).dark, ui::kInk);
  for (const Vec2 edge : {anchor::kTop, anchor::kBottom}) {
    band.AddChild().Dock(edge, 10).Add<Backdrop>(gold.light, gold.main);
  }

  progress_ = &band.Spawn<ui::ProgressBar>(Vec2{0, 56}, Vec2{840, 76});
  ui::Sway(ui::AddIcon(band, "icon/star", {-424, 60}, 124).GetNode());
  const ui::Plate medal = AddTierMedal(band, "", {424, 56});
  tierCount_ = &medal.text;
  completeMark_ = &ui::AddIcon(medal.node, "icon/check", {0, 4}, 70).GetNode();

  ui::AddRibbon(band, "Free", Tone::Blue, {-kColumnOffset, -58}, {420, 104});
  goldenHeading_ =
      &ui::AddRibbon(band, "Golden", Tone::Gold, {kColumnOffset, -58}, {420, 104}).node;
  ui::ThemeButton& activate = ui::AddButton(band, context_,
                                            {.name = "PassActivate",
                                             .at = {kColumnOffset, -56},
                                             .size = {380, 112},
                                             .label = "Activate",
                                             .icon = "icon/ticket"});
  activate.isSilent = true;  // The popup that it opens sounds.
  activate.OnClick([this] { ticketWanted.Emit(); });
  btnActive_ = &activate.GetNode();
  ui::Pulse(*btnActive_, 0.04f);
}

// The node must be active before SetUpUIBlockPass, which returns at once on a closed panel;
// changes made while it was closed are caught up here. With 12 tiers reached the list opens at row
// 11, the last one gained.
void BlockPassPanel::OpenBlockPass() {
  GetNode().SetActive(true);
  GetNode().BringToFront();
  context_.sound.PlayDefaultPopupSound();
  avatar_->Show(user_);
  SetUpUIBlockPass();
  UpdateCountdown();
  list_->SetOffset(OffsetOf(pass_.CurrentStateBlockPass() - 1));
  if (pass_.TakeFirstOpening()) tutorial_->SetActive(true);
}

void BlockPassPanel::SetUpUIBlockPass() {
  if (!GetNode().IsActive()) return;
  const bool hasTicket = pass_.IsBuyGoldenTicket();
  bonusCase_->SetLocked(!hasTicket);
  btnActive_->SetActive(!hasTicket);
  goldenHeading_->SetActive(hasTicket);
  UpdateUI();

  // The controller already describes the new season during the claim run, so painting the rows now
  // would wipe the ended season off them. AnimClaimRewards calls back here when it is done.
  if (autoClaim_.IsRunning()) return;
  for (int row = 0; row < kPassTiers; ++row) {
    rows_[row]->SetReached(row < pass_.CurrentStateBlockPass());
    for (const PassTrack track : kPassTracks) {
      rows_[row]->Item(track).SetState(pass_.StateOf(track, row));
    }
  }
}

// A complete pass has no next tier, so the bar stays full with the bare bonus points on it, and
// the check mark takes the place of the tier number. Before that, 3 points at tier 4 read "3/5"
// and fill 0.6 of the bar.
void BlockPassPanel::UpdateUI() {
  completeMark_->SetActive(pass_.IsPassComplete());
  if (pass_.IsPassComplete()) {
    progress_->SetFill(1);
    progress_->Label().SetNumber(pass_.CurrentPointBonusCase());
    tierCount_->SetText("");
  } else {
    const int points = pass_.CurrentPointBlockPass();
    const int target = pass_.CurrentPointTarget();
    progress_->SetFill(static_cast<float>(points) / static_cast<float>(target));
    progress_->SetText(fmt::format("{}/{}", points, target));
    tierCount_->SetNumber(pass_.CurrentStateBlockPass());
  }
  bonusCase_->SetTextProgress(pass_.CurrentCoinCollectBonusCase());
}

void BlockPassPanel::UpdateCountdown() {
  countdown_->SetText(BlockPassController::FormatCountdown(pass_.RemainingTime()));
}

// The reward is paid before this is called, so a closed panel loses only the sound and the flight.
void BlockPassPanel::ShowClaim(PassTrack track, int row) {
  if (!GetNode().IsShown()) return;
  context_.sound.PlaySingle(ui::AudioClipPreset::soundCollect);
  flyIn_->Play(PassReward(track, row).reward);
}

// Keeping the run in autoClaim_ is what holds SetUpUIBlockPass off the rows until it ends.
void BlockPassPanel::StartAnimClaimRewards(int tiers) {
  engine::Log("Start anim claim1");
  Restart(autoClaim_, AnimClaimRewards(tiers));
  engine::Log("Start anim claim2");
}

// `tiers` indexes rows_, so it must not exceed kPassTiers. Input to the list is off for the whole
// walk, as the rows do not show the current season. Three tiers take about 4 * 0.25 = 1 second
// before the rewind; zero tiers skip straight to the repaint after one pause.
engine::Routine BlockPassPanel::AnimClaimRewards(int tiers) {
  list_->GetNode().isInteractive = false;
  for (int row = 0; row < tiers; ++row) rows_[row]->SetReached(true);
  engine::Log("Start anim claim3");

  for (int row = 0; row < tiers; ++row) {
    Start(ScrollTo(row, kStepScrollSeconds));
    for (const PassTrack track : {PassTrack::Golden, PassTrack::Free}) {
      // Asks again until the controller says no, so a reward that is owed more than once is paid
      // each time.
      while (pass_.ClaimOwed(track, row)) {
        rows_[row]->Item(track).SetState(ClaimState::Claimed);
        ShowClaim(track, row);
      }
    }
    co_await engine::Seconds(kStepSeconds);
  }
  co_await engine::Seconds(kStepSeconds);

  list_->GetNode().isInteractive = true;
  // Must be cleared before the repaint below, which leaves the rows alone while the task counts as
  // running.
  autoClaim_ = {};
  SetUpUIBlockPass();
  if (tiers > 0) Start(ScrollTo(0, kRewindSeconds));
}

// The start offset is read once, when the tween is made, so each scroll eases on from wherever the
// list stands.
engine::Routine BlockPassPanel::ScrollTo(int row, float seconds) {
  return engine::Tween(seconds, engine::kDefaultEase, [this, from = list_->Offset(), row](float t) {
    list_->SetOffset(engine::Lerp(from, OffsetOf(row), t));
  });
}

}  // namespace events
