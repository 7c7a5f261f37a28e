/*
 * Draws the list's tiers: two reward cards with a numbered medal and a stretch of track between
 * them. A card holds no rules of its own; SetState gives it a ClaimState, and that alone settles
 * its picture, its marks and which presses work. Presses leave as signals for the panel to act on,
 * and the outcome returns as another SetState.
 */
#include "events/block_pass/item_block_pass.h"

#include <fmt/core.h>

#include "engine/flow/tween.h"
#include "events/reward_bubble.h"
#include "ui/theme/motion.h"

namespace events {
namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;
using ui::Tone;

constexpr Vec2 kCardSize{380, 216};
constexpr float kCardOffset = 292;
constexpr Vec2 kCardCorner{166, 84};
constexpr float kTrackWidth = 26;
constexpr Color kOutLineGrey = Color::Hex(0x2c90b0);
constexpr Color kOutLineGold = Color::Hex(0xd03a35);

// Rows count from 0 and names from 1, so row 4 ends in 5.
std::string NameOf(std::string_view part, PassTrack track, int row) {
  return fmt::format("Pass{}{}{}", part, track == PassTrack::Free ? "Free" : "Golden", row + 1);
}

/// Cream while its reward waits for the player, and green once that is claimed.
std::string CardPicture(PassTrack track, ClaimState state) {
  if (state == ClaimState::Claimed) return "pass/card_idle_green";
  // Locked shares the bright card with CanClaim, as only a tier still ahead gets the idle one.
  return ui::Toned(state == ClaimState::CantClaim ? "pass/card_idle" : "pass/card",
                   track == PassTrack::Free ? Tone::Blue : Tone::Gold);
}

/// Chests grow richer along the season.
std::string ChestPicture(PassTrack track, int row) {
  constexpr std::string_view kFree[] = {"wood", "green", "blue"};
  constexpr std::string_view kGolden[] = {"violet", "red", "gold"};
  constexpr int kRowsPerChest = 10;
  // Row 9 gives grade 0, row 10 grade 1 and row 29 grade 2. Each array holds three pictures, so a
  // chest on row 30 or beyond needs a fourth.
  const int grade = row / kRowsPerChest;
  return fmt::format("reward/chest_{}", track == PassTrack::Free ? kFree[grade] : kGolden[grade]);
}

// The dark strip is 14 wider, which leaves an edge of 7 on either side. Both are as tall as the
// row, so that neighbouring rows join into one line. The inner strip is returned, for SetReached
// to colour.
engine::Backdrop& AddTrack(Node& row) {
  row.AddChild()
      .Size(kTrackWidth + 14, ItemScrollBlockPass::kHeight)
      .Add<engine::Backdrop>(ui::kInk);
  return row.AddChild()
      .Size(kTrackWidth, ItemScrollBlockPass::kHeight)
      .Add<engine::Backdrop>(engine::kWhite);
}

}  // namespace

// Members are initialised in the order of their declaration, and card_ and glow_ are built on the
// face of btnItem_, so btnItem_ must stay declared before them. The card's picture is empty until
// SetState at the end.
ItemBlockPass::ItemBlockPass(Node& node, ui::Context& context, PassTrack track, int row)
    : Component(node.At(track == PassTrack::Free ? -kCardOffset : kCardOffset, 0)),
      track_(track),
      btnItem_(node.AddChild().Size(kCardSize).Add<ui::ZBButton>(context, NameOf("", track, row))),
      card_(ui::AddImage(btnItem_.Face(), "", {}, kCardSize)),
      glow_(ui::AddSparkles(btnItem_.Face(), {}, kCardSize)),
      btnClaim_(ui::AddButton(node, context,
                              {.name = NameOf("Claim", track, row),
                               .at = {0, -102},
                               .size = {200, 82},
                               .label = "Claim"})),
      lock_(ui::AddIcon(node, "icon/lock", kCardCorner, 92).GetNode()),
      tick_(ui::AddBadge(node, "", Tone::Green, kCardCorner, 88).node) {
  if (const DataRewardItemBlockPass& item = PassReward(track, row); item.itemBox) {
    AddChest(context, row);
  } else {
    AddReward(item.reward);
  }
  ui::AddIcon(tick_, "icon/check", {}, 54);
  ui::Pulse(btnClaim_.GetNode());
  btnItem_.isSilent = btnClaim_.isSilent = true;
  // The state is read at the press, not when the handler is bound, so one handler serves both
  // signals. SetState disables the card in the other two states.
  btnItem_.OnClick([this] { (state_ == ClaimState::Locked ? lockPressed : claimPressed).Emit(); });
  btnClaim_.OnClick([this] { claimPressed.Emit(); });
  SetState(state_);
}

void ItemBlockPass::SetState(ClaimState state) {
  // Has to be tested before state_ is overwritten. The tick jumps only on a claim seen to happen:
  // a card that goes from CantClaim to Claimed, or is repainted as Claimed, stays still.
  if (state_ == ClaimState::CanClaim && state == ClaimState::Claimed) {
    Start(engine::Punch(tick_, 0.6f, 0.4f));
  }
  state_ = state;
  btnItem_.SetEnabled(state == ClaimState::CanClaim || state == ClaimState::Locked);
  btnClaim_.GetNode().SetActive(state == ClaimState::CanClaim);
  glow_.SetActive(state == ClaimState::CanClaim);
  lock_.SetActive(state == ClaimState::Locked);
  tick_.SetActive(state == ClaimState::Claimed);
  card_.SetPicture(CardPicture(track_, state));
}

// The chest is a button of its own on the card's face, and its handler emits chestPressed without
// looking at state_.
void ItemBlockPass::AddChest(ui::Context& context, int row) {
  Node& chest = btnItem_.Face().AddChild().At(0, 30).Size(170, 160);
  auto& button = chest.Add<ui::ZBButton>(context, NameOf("Chest", track_, row));
  ui::AddIcon(button.Face(), ChestPicture(track_, row), {}, 184);
  ui::AddIcon(ui::AddBadge(button.Face(), "", Tone::Blue, {82, -34}, 52).node, "icon/info", {}, 30);
  button.OnClick([this] { chestPressed.Emit(); });
}

// Shows the first item alone, so a reward without a chest must have at least one, and further ones
// would not be seen.
void ItemBlockPass::AddReward(const player::Reward& reward) {
  const ui::RewardItem item = ui::ItemsOf(reward, ui::AmountForm::Event).at(0);
  Node& face = btnItem_.Face().AddChild().At(0, 12);
  ui::AddIcon(face, item.picture, {-80, 2}, 136);
  ui::AddText(face, item.amount, ui::NumberStyle(72), {76, 0}, {164, 100});
}

// The track is made first so that the medal lies over it. SetReached is not called here: until its
// first call the track is white and the medal gold.
ItemScrollBlockPass::ItemScrollBlockPass(Node& node, ui::Context& context, int row)
    : Component(node.Size(0, kHeight)),
      track_(AddTrack(node)),
      medal_(AddTierMedal(node, std::to_string(row + 1), {})),
      free_(node.Spawn<ItemBlockPass>(context, PassTrack::Free, row)),
      golden_(node.Spawn<ItemBlockPass>(context, PassTrack::Golden, row)) {}

// Touches the track and the medal only; the two cards change through their own SetState.
void ItemScrollBlockPass::SetReached(bool isReached) {
  track_.color = isReached ? ui::ShadesOf(Tone::Gold).light : ui::ShadesOf(Tone::Blue).dark;
  medal_.ground.SetPicture(ui::Toned("pass/medal", isReached ? Tone::Gold : Tone::Blue));
  medal_.text.SetOutlineColor(isReached ? kOutLineGold : kOutLineGrey);
}

// The text may be empty, as in the panel's progress band, which fills it in later through the
// returned plate.
ui::Plate AddTierMedal(Node& parent, std::string_view text, Vec2 at) {
  engine::Image& ground = ui::AddImage(parent, "pass/medal_gold", at);
  return {ground.GetNode(), ground,
          ui::AddText(ground.GetNode(), text, ui::NumberStyle(62, kOutLineGold), {0, 5}, {92, 0})};
}

}  // namespace events
