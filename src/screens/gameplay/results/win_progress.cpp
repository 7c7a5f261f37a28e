/*
 * Works out how far the player has come towards the next feature, and animates the two bars of the
 * win popup. ProgressToNextFeature turns a level into a count of levels done, which
 * FeatureProgressView plays; PiggyBankProgressView plays from an earlier coin count to what the
 * bank holds now. Each view runs its bar and its counted text as two animations of equal length,
 * and keeps the counting in a task that the next Play restarts.
 */
#include "screens/gameplay/results/win_progress.h"

#include <algorithm>
#include <numbers>

#include <fmt/core.h>

#include "board/features.h"
#include "engine/flow/tween.h"
#include "engine/graphics/particles.h"
#include "events/piggy_bank/piggy_bank_controller.h"
#include "events/piggy_bank/piggy_bank_popup.h"
#include "screens/gameplay/popup_parts.h"
#include "ui/theme/reward_row.h"

namespace screens {
namespace {

using engine::Node;

constexpr float kFeatureSeconds = 1;
// How much of the bar, and of its percentage, each win is seen to add.
constexpr float kFeatureFillStretch = 0.15f;
constexpr int kFeaturePercentStretch = 7;

constexpr float kPiggySeconds = 1.5f;
// Shared by the piggy and the coins that drop on it, so that they move together.
constexpr engine::Vec2 kPiggyAt{0, 78};

// A whole number of turns starts and ends at zero as t goes from 0 to 1, so a clip built on it
// returns to rest.
float Wave(float t, float turns) { return std::sin(t * turns * 2 * std::numbers::pi_v<float>); }

constexpr std::array<engine::AnimationClip<Node>, 2> kPiggyClips{{
    {"piggy_nofull", kPiggySeconds,
     [](Node& piggy, float t) {
       // Width and height change in opposite directions, at most to 1.08 by 0.92. Rotate(0) clears
       // a tilt left by the full clip if that was cut short.
       const float gulp = 0.08f * Wave(t, 4);
       piggy.Rotate(0).scale = {1 + gulp, 1 - gulp};
     }},
    {"piggy_full", 1.6f,
     [](Node& piggy, float t) {
       // The shake fades out by t = 0.5 and the piggy then stands still. At t = 0.25 the strength
       // is 0.5, which limits the tilt to 6 either way.
       const float strength = std::max(0.0f, 1 - 2 * t);
       piggy.Rotate(12 * strength * Wave(t, 6)).Scale(1 + 0.1f * engine::Arc(strength));
     },
     "piggy_full"},
}};

// Starts switched off; Play turns it on only for a bank that has room. Falling from rest, a coin
// drops about 0.5 * 2400 * 0.32 * 0.32 = 123 of the 165 units down to the piggy's centre, and so
// vanishes at its upper part.
Node& AddDroppingCoins(Node& parent) {
  Node& node = parent.AddChild().At(kPiggyAt + engine::Vec2{0, 165});
  node.SetActive(false);
  node.Add<engine::Particles>(engine::ParticleSettings{
      .pictures = {std::string(ui::kCoinPicture)},
      .rate = 6,
      .duration = kPiggySeconds - 0.3f,
      .area = {36, 0},
      .lifetime = {0.32f, 0.32f},
      .gravity = {0, -2400},
      .size = {56, 62},
      .endScale = 0.7f,
  });
  return node;
}

}  // namespace

// Needs the features in ascending order of unlock level, as the first that is not behind the level
// is taken. With unlocks at 5 and 12, level 8 gives 3 of 7, level 12 gives 7 of 7, and level 13
// gives nothing.
std::optional<FeatureProgress> ProgressToNextFeature(int level) {
  int previous = 0;
  for (const board::DataFeature& feature : board::DataNewFeature) {
    if (feature.levelUnlock >= level) {
      return FeatureProgress{feature, std::max(level, 0) - previous,
                             feature.levelUnlock - previous};
    }
    previous = feature.levelUnlock;
  }
  return std::nullopt;
}

FeatureProgressView::FeatureProgressView(Node& node)
    : Component(node),
      bar_(node.Spawn<ui::ProgressBar>(engine::Vec2{-20, 0}, engine::Vec2{620, 72})),
      imageFeature_(ui::AddIcon(node, "", {290, 8}, 140)) {
  ui::AddText(node, "Next feature", ui::BodyStyle(44), {-20, 72}, {400, 56});
}

void FeatureProgressView::Play(const std::optional<FeatureProgress>& progress) {
  GetNode().SetActive(progress.has_value());
  if (!progress) return;
  imageFeature_.SetPicture(progress->next.featureSprite);

  const float share =
      static_cast<float>(progress->levelsDone) / static_cast<float>(progress->levelsInAll);
  // For 3 levels of 7 the bar runs from 0.28 to 0.43; a share below the stretch starts from empty.
  bar_.SetFill(std::max(0.0f, share - kFeatureFillStretch));
  bar_.FillTo(share, kFeatureSeconds,
              [this] { Start(engine::Punch(imageFeature_.GetNode(), 0.25f, 0.5f)); });

  // Multiplied before the whole-number division, which would otherwise give 0 until the last
  // level. 3 of 7 makes 42, counted up from 35.
  const int percent = 100 * progress->levelsDone / progress->levelsInAll;
  Restart(counting_, engine::CountTo(std::max(0, percent - kFeaturePercentStretch), percent,
                                     kFeatureSeconds, engine::kDefaultEase, [this](int shown) {
                                       bar_.SetText(fmt::format("{}%", shown));
                                     }));
}

PiggyBankProgressView::PiggyBankProgressView(Node& node)
    : Component(node),
      piggy_(AddShowpiece(node, "", kPiggyAt, 290)),
      animator_(node.Add<engine::Animator<Node>>(piggy_.GetNode(), kPiggyClips)),
      coins_(AddDroppingCoins(node)),
      bar_(
          node.Spawn<ui::ProgressBar>(engine::Vec2{0, -92}, engine::Vec2{400, 64}, ui::Tone::Gold)),
      tagFull_(ui::AddBurst(node, "FULL", ui::Tone::Red, {165, 120}, 150).node) {
  ui::AddIcon(node, ui::kCoinPicture, {-200, -92}, 84);
}

// The bank must have been fed already. Both amounts are capped at the target: with a target of
// 1000, going from 980 to 1010 plays 980 to 1000 and brings up the tag when the bar is filled. A
// bank that was full before the win shows the tag at once and drops no coins.
void PiggyBankProgressView::Play(int coinsBefore, const events::PiggyBankController& bank) {
  const int target = bank.CurrentTargetCoin();
  const int before = std::min(coinsBefore, target);
  const int after = std::min(bank.CurrentCoinPiggyBank(), target);
  const bool wasFull = before == target;
  const auto shareOf = [target](int coins) {
    return static_cast<float>(coins) / static_cast<float>(target);
  };

  piggy_.SetPicture(events::PiggyPicture(bank));
  animator_.SetTrigger(wasFull ? "piggy_full" : "piggy_nofull");
  coins_.SetActive(!wasFull);
  tagFull_.SetActive(wasFull);
  bar_.SetFill(shareOf(before));
  // The result is captured by value, because the locals are gone when the bar finishes.
  bar_.FillTo(shareOf(after), kPiggySeconds,
              [this, isFull = after == target] { tagFull_.SetActive(isFull); });
  Restart(counting_, engine::CountTo(before, after, kPiggySeconds, engine::Ease::Linear,
                                     [this, target](int shown) {
                                       bar_.SetText(fmt::format("{}/{}", shown, target));
                                     }));
}

}  // namespace screens
