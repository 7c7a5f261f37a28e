/*
 * Runs a fixed sequence between the end of a level and its result: the popup for a second, a short
 * gap, the interstitial, coins if it was shown, then the result. `Show` starts it, the ad's
 * callback carries it on, and `StartShowResult` ends it. The node's `blocksPresses` doubles as the
 * mark that a sequence is running.
 */
#include "screens/gameplay/results/popup_break_ads_gameplay.h"

#include <fmt/core.h>

#include "player/game_resource_data.h"
#include "screens/gameplay/scene_gameplay_controller.h"
#include "services/services.h"
#include "ui/theme/reward_row.h"

namespace screens {
namespace {

constexpr float kBreakSeconds = 1;
constexpr float kSecondsBeforeAd = 0.25f;
constexpr float kSecondsAfterAd = 1.25f;
constexpr int kCoinRate = 10;

}  // namespace

PopupBreakAdsGameplay::PopupBreakAdsGameplay(engine::Node& node, SceneGameplayController& scene)
    : ZBBasePopUp(node, scene.GetContext().ui), scene_(scene) {
  const ui::Panel panel =
      ui::AddPanel(PopupPanel(), {.size = {780, 770}, .title = "Ad Break", .footer = 190});
  ui::AddImage(panel.paper, "gameplay/break", {}, {616, 396});
  ui::AddIcon(panel.footer, ui::kCoinPicture, {-85, 0}, 104);
  ui::AddText(panel.footer, fmt::format("+{}", kCoinsForAd), ui::TitleStyle(84, ui::Tone::Blue),
              {60, 4});
}

// Its node blocks presses from here to the result, also while nothing of it is seen: a restart in
// between would get the result of the level before.
void PopupBreakAdsGameplay::Show() {
  // Tests and sets the mark in one step, so a second call returns before it can start another
  // routine.
  if (std::exchange(GetNode().blocksPresses, true)) return;
  ZBBasePopUp::Show();
  Start(ShowInter());
}

engine::Routine PopupBreakAdsGameplay::ShowInter() {
  co_await engine::Seconds(kBreakSeconds);
  // Only the popup goes away here; the routine must survive its own `Hide`, because the ad is
  // requested after it.
  Hide();
  co_await engine::Seconds(kSecondsBeforeAd);
  scene_.GetContext().services.ads.ShowInterstitial(
      [this](bool wasShown) { OnInterstitialOver(wasShown); });
}

void PopupBreakAdsGameplay::OnInterstitialOver(bool wasShown) {
  if (wasShown) {
    scene_.GetContext().wallet.AddCoins(kCoinsForAd);
    scene_.SetTextGoldWithEffectInGameplay(kCoinRate, /*isEffectWinGame=*/false);
  }
  // An ad that was shown leaves 1.25 seconds for the coins to be seen arriving; without one the
  // result follows with no added wait.
  Delay(wasShown ? kSecondsAfterAd : 0, [this] { StartShowResult(); });
}

void PopupBreakAdsGameplay::StartShowResult() {
  // Cleared before the result opens, which also lets the next `Show` through.
  GetNode().blocksPresses = false;
  scene_.ShowResult();
}

}  // namespace screens
