/*
 * Builds the loading screen once, as a poster of landscape, logo, smoothie and strolling cast with
 * a progress bar at the foot, and leaves it hidden. The constructor fills the node first and then
 * builds the content, because the bar that `AddContent` returns initialises a reference member.
 */
#include "screens/loading/loading_screen_ui.h"

#include "screens/common/landscape.h"
#include "ui/theme/motion.h"
#include "ui/widgets/shining.h"

namespace screens {
namespace {

using engine::Node;
namespace anchor = engine::anchor;

// From the back to the front.
constexpr Stroller kCast[] = {
    {3, {-385, 545}, 190, 0.9f}, {5, {385, 545}, 210, 0.3f},  {0, {-255, 440}, 260, 0.8f},
    {1, {260, 440}, 245, 0.4f},  {2, {-430, 380}, 165, 0.7f}, {6, {435, 385}, 170, 0.5f},
    {4, {95, 385}, 160, 0.6f},
};

void AddPoster(Node& screen) {
  AddLandscape(screen);

  Node& title = screen.AddChild().Anchor({0.5f, 0.74f});
  ui::AddRays(title, {}, 1300, engine::kWhite.WithAlpha(0.55f));
  Node& logo = ui::AddImage(title, "loading/logo").GetNode();
  logo.Add<ui::Shining>();
  ui::Bob(logo, 12, 3);
  ui::AddSparkles(title, {}, {960, 380});

  ui::AddImage(screen, "theme/shadow", {0, 500}, {330, 80}).GetNode().Anchor(anchor::kBottom);
  Node& smoothie = ui::AddImage(screen, "loading/smoothie", {0, 490}).GetNode();
  ui::Sway(smoothie.Anchor(anchor::kBottom).Pivot(anchor::kBottom).Scale(1.15f), 2.5f, 2);
  // Added last, the cast stands in front of the smoothie; the order within `kCast` decides who
  // covers whom.
  for (const Stroller& stroller : kCast) AddStroller(screen, stroller);
}

ui::ProgressBar& AddContent(Node& screen) {
  AddPoster(screen);
  Node& foot = screen.AddChild().Anchor(anchor::kBottom).At(0, 160);
  ui::AddText(foot, "Loading...", ui::TitleStyle(60, ui::Tone::Green), {0, 105});
  // The pill is the bar's frame: 750 x 94 around 720 x 66 leaves a rim of 15 at the sides and 14
  // above and below.
  ui::AddPill(foot, "", ui::Tone::Green, {}, {750, 94});
  return foot.Spawn<ui::ProgressBar>(engine::Vec2{}, engine::Vec2{720, 66}, ui::Tone::Gold);
}

}  // namespace

LoadingScreenUI::LoadingScreenUI(Node& node)
    : Component(node.Fill()), progressBar_(AddContent(node)) {
  node.blocksPresses = true;
  Hide();
}

}  // namespace screens
