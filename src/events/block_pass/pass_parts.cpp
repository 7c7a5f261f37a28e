#include "events/block_pass/pass_parts.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/flow/tween.h"
#include "events/block_pass/item_block_pass.h"
#include "ui/theme/motion.h"
#include "ui/widgets/shining.h"

namespace events {
namespace {

using engine::Node;
using engine::Vec2;
using ui::Tone;

constexpr int kFullCase = BlockPassController::kFullBonusCase;

constexpr float kTipItemSide = 132;
constexpr float kTipPadding = 28;
constexpr float kTipHeight = kTipItemSide + 2 * kTipPadding;

struct Step {
  std::string_view picture;
  std::string_view text;
};

constexpr Step kTutorialSteps[] = {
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
  lock_.BringToFront();
  ui::AddText(card_, "Bonus Case", ui::TitleStyle(72, Tone::Red), {140, 122});
  ui::AddText(card_,
              "After the last tier, every coin you gain fills the case. Fill it to win its coins "
              "and next season's ticket!",
              ui::BodyStyle(38), {140, 6}, {600, 140});
}

void BonusCaseBlockPass::SetTextProgress(int coins) {
  const int shown = std::min(coins, kFullCase);
  progress_.SetFill(static_cast<float>(shown) / kFullCase);
  progress_.SetText(fmt::format("{}/{}", shown, kFullCase));
}

ItemInfoChestBlockPass::ItemInfoChestBlockPass(Node& node)
    : Button(node.Fill()),
      tip_(node.AddChild()),
      bubble_(ui::AddImage(tip_, "theme/bubble").GetNode()),
      items_(bubble_.Spawn<ui::RewardRow>(Vec2{}, Vec2{0, kTipItemSide})) {
  ui::AddImage(tip_, "theme/bubble_tail", {0, -10});
  node.name = "PassTooltipClose";
  node.SetActive(false);
  OnClick([&node] { node.SetActive(false); });
}

void ItemInfoChestBlockPass::Show(const Node& chest, const player::Reward& contents) {
  const std::vector<ui::RewardItem> items = PassItemsOf(contents);
  const float width = static_cast<float>(items.size()) * kTipItemSide * 1.1f + 2 * kTipPadding;
  items_.GetNode().size.x = width;
  items_.Show(items);

  // The tail stays over the chest while the bubble gives way to the screen's edge.
  tip_.At(tip_.PositionOf(chest) + Vec2{0, 130});
  const float reach = (GetNode().LocalRect().Size().x - width) / 2 - kTipPadding;
  const float x = engine::Clamp(tip_.position.x, -reach, reach) - tip_.position.x;
  bubble_.At(x, kTipHeight / 2).Size(width, kTipHeight);

  GetNode().SetActive(true);
  StopAll();
  Start(engine::ScaleTo(tip_.Scale(0.5f), 1, 0.2f, engine::Ease::OutBack));
}

Node& AddTutorialBlockPass(Node& parent, ui::Context& context) {
  Node& tutorial = parent.AddChild().Fill();
  tutorial.Add<engine::Backdrop>(ui::kNight.WithAlpha(0.96f));
  tutorial.Add<ui::ZBButton>(context, "PassTutorialClose").OnClick([&tutorial] {
    tutorial.SetActive(false);
  });
  ui::AddRibbon(tutorial, "How it works", Tone::Gold, {0, 730}, {820, 160});

  Vec2 at{-300, 440};
  for (const Step& step : kTutorialSteps) {
    ui::AddRays(tutorial, at, 360, ui::ShadesOf(Tone::Violet).light.WithAlpha(0.6f));
    ui::Bob(ui::AddIcon(tutorial, step.picture, at, 240).GetNode(), 8, 2.4f, at.y / 1000);
    ui::AddText(tutorial, step.text, ui::BodyStyle(58, ui::kCream), {-at.x / 2, at.y}, {580, 240});
    at = {-at.x, at.y - 310};
  }
  const engine::TextStyle prompt = ui::TitleStyle(60, Tone::Violet);
  ui::Pulse(ui::AddText(tutorial, "Tap to continue", prompt, {0, -770}).GetNode());
  tutorial.SetActive(false);
  return tutorial;
}

Node& AddTicketScene(Node& parent, Vec2 at) {
  struct Fan {
    std::string_view picture;
    Vec2 at;
    float side;
  };
  constexpr Fan kFans[] = {{"fruit/body_lemon", {-325, -88}, 125},
                           {"fruit/body_blueberry", {325, -86}, 120},
                           {"fruit/happy_strawberry", {-215, -55}, 190},
                           {"fruit/happy_pear", {215, -55}, 190}};

  Node& scene = parent.AddChild().At(at);
  ui::AddRays(scene, {}, 460);
  for (const Fan& fan : kFans) {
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
