/*
 * Builds the pieces of the season pass that stand apart from its tiers: the bonus case below the
 * list, the tooltip with a chest's contents, the tutorial and the ticket picture. They keep no
 * season data; callers pass in what is to be shown.
 */
#include "events/block_pass/pass_parts.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/flow/tween.h"
#include "events/block_pass/block_pass_controller.h"
#include "events/tutorial.h"
#include "ui/theme/motion.h"
#include "ui/widgets/shining.h"

namespace events {
namespace {

using engine::Node;
using engine::Vec2;
using ui::Tone;

constexpr int kFullCase = BlockPassController::kFullBonusCase;

constexpr TutorialStep kTutorialSteps[] = {
    {"fruit/happy_strawberry", "Win levels to collect stars. Hard levels give more!"},
    {"icon/star", "Stars take you up the track, tier by tier"},
    {"reward/chest_open_blue", "Claim a reward at every tier you reach"},
    {"icon/ticket", "The Golden Ticket unlocks a second, richer reward"},
};

}  // namespace

BonusCaseBlockPass::BonusCaseBlockPass(Node& node)
    : Component(node.Size(0, 460)),
      card_(ui::AddImage(node, "pass/card_gold", {0, 20}, {970, 400}).GetNode()),
      progress_(card_.Spawn<ui::ProgressBar>(Vec2{140, -104}, Vec2{560, 72}, Tone::Gold)),
      lock_(ui::AddIcon(card_, "icon/lock", {-215, -90}, 120).GetNode()) {
  ui::AddRays(card_, {-305, 5}, 360);
  ui::Sway(ui::AddIcon(card_, "pass/bonus_case", {-305, 5}, 270).GetNode(), 3);
  // The lock is created in the initialiser list, before the rays and the case, and would otherwise
  // lie beneath them.
  lock_.BringToFront();
  ui::AddText(card_, "Bonus Case", ui::TitleStyle(72, Tone::Red), {140, 122});
  ui::AddText(card_,
              "After the last tier, every coin you gain fills the case. Fill it to win its coins "
              "and next season's ticket!",
              ui::BodyStyle(38), {140, 6}, {600, 140});
}

// Coins beyond a full case are not shown: 6200 reads "5000/5000". The cast keeps the division from
// being an integer one, so 1250 fills 0.25 instead of 0.
void BonusCaseBlockPass::SetTextProgress(int coins) {
  const int shown = std::min(coins, kFullCase);
  progress_.SetFill(static_cast<float>(shown) / kFullCase);
  progress_.SetText(fmt::format("{}/{}", shown, kFullCase));
}

// The button fills its parent, so a press anywhere on it closes the tooltip.
ItemInfoChestBlockPass::ItemInfoChestBlockPass(Node& node)
    : Button(node.Fill()), bubble_(node.Spawn<RewardBubble>()) {
  node.name = "PassTooltipClose";
  node.SetActive(false);
  OnClick([&node] { node.SetActive(false); });
}

// Another chest may be pressed while the bubble still grows, so the earlier animation is stopped
// before the scale is set back to 0.5 and grown to 1 again.
void ItemInfoChestBlockPass::Show(const Node& chest, const player::Reward& contents) {
  Node& tip = bubble_.GetNode();
  bubble_.Show(tip.PositionOf(chest) + Vec2{0, 130}, ui::ItemsOf(contents, ui::AmountForm::Event));
  GetNode().SetActive(true);
  StopAll();
  Start(engine::ScaleTo(tip.Scale(0.5f), 1, 0.2f, engine::Ease::OutBack));
}

Node& AddTutorialBlockPass(Node& parent, ui::Context& context) {
  return AddTutorial(parent, context, "PassTutorialClose", kTutorialSteps);
}

Node& AddTicketScene(Node& parent, Vec2 at) {
  struct Fan {
    std::string_view picture;
    Vec2 at;
    float side;
  };
  // Later entries are drawn over earlier ones, so the two larger fruits overlap the outer pair,
  // and the ticket, added after the loop, lies over them all.
  constexpr Fan kFans[] = {{"fruit/body_lemon", {-325, -88}, 125},
                           {"fruit/body_blueberry", {325, -86}, 120},
                           {"fruit/happy_strawberry", {-215, -55}, 190},
                           {"fruit/happy_pear", {215, -55}, 190}};

  Node& scene = parent.AddChild().At(at);
  ui::AddRays(scene, {}, 460);
  for (const Fan& fan : kFans) {
    // The shadow sits 0.42 of the side below the centre: for a side of 190 that is about 80 down,
    // with a shadow 190 wide and 63 high.
    const Vec2 foot = fan.at - Vec2{0, fan.side * 0.42f};
    ui::AddImage(scene, "theme/shadow", foot, {fan.side, fan.side / 3});
    ui::Sway(ui::AddIcon(scene, fan.picture, fan.at, fan.side).GetNode(), 6, 2, fan.at.x / 500);
  }
  Node& ticket = ui::AddIcon(scene, "icon/ticket", {}, 290).GetNode();
  ticket.Add<ui::Shining>();
  ui::Bob(ticket);
  ui::AddSparkles(scene, {}, {520, 240});
  return scene;
}

}  // namespace events
