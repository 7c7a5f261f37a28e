/*
 * Builds an overlay of four pictured steps that hides itself when pressed. It is built once and
 * stays in the tree, so its owner shows it by switching the returned node on.
 */
#include "events/tutorial.h"

#include "ui/theme/motion.h"
#include "ui/theme/theme.h"
#include "ui/zb_button.h"

namespace events {

using engine::Node;
using engine::Vec2;
using ui::Tone;

Node& AddTutorial(Node& parent, ui::Context& context, std::string_view buttonName,
                  std::span<const TutorialStep, 4> steps) {
  Node& tutorial = parent.AddChild().Fill();
  tutorial.Add<engine::Backdrop>(ui::kNight.WithAlpha(0.96f));
  tutorial.Add<ui::ZBButton>(context, buttonName).OnClick([&tutorial] {
    tutorial.SetActive(false);
  });
  ui::AddRibbon(tutorial, "How it works", Tone::Gold, {0, 730}, {820, 160});

  // Negating x makes a zigzag: pictures stand at (-300, 440), (300, 130), (-300, -180) and (300,
  // -490). Each text takes the other side at half the distance, so the first is at x 150.
  Vec2 at{-300, 440};
  for (const TutorialStep& step : steps) {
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

}  // namespace events
