/*
 * Builds the animated scene behind the event's panels: the sky down to the horizon, the sea below
 * it, the island across that line, and a strip of water that is handed back for the caller's own
 * nodes. Drifting clouds and gulls, waves and the fish are loops that compute their pose from the
 * loop's progress alone. They keep no state between frames, and differing phases keep them out of
 * step.
 */
#include "events/treasure_island/seascape.h"

#include "engine/flow/ease.h"
#include "events/treasure_island/treasure_island_event_controller.h"
#include "ui/theme/motion.h"
#include "ui/theme/theme.h"
#include "ui/widgets/shining.h"

namespace events {
namespace {

namespace anchor = engine::anchor;
using engine::Color;
using engine::Node;
using engine::Vec2;

// From the top of the screen.
constexpr float kHorizon = 610;
// Also from the top of the screen: the returned water begins 260 units below the horizon.
constexpr float kIslandFoot = 870;
constexpr int kWaves = 26;

/// Crosses the widest screen from left to right, again and again.
void Drift(Node& node, float seconds, float phase) {
  constexpr float kWay = 1900;
  node.Add<engine::Loop>(seconds, [phase](Node& posed, float t) {
    // Runs from -950 to 950; a phase of 0.7 starts at 380. Just x is written, so the height given
    // at creation stays.
    posed.position.x = kWay * (std::fmod(t + phase, 1.0f) - 0.5f);
  });
}

void AddSky(Node& screen) {
  Node& sky = screen.AddChild().Dock(anchor::kTop, kHorizon);
  sky.Add<engine::Backdrop>(Color::Hex(0x3fb0ff), Color::Hex(0xdcf8ff));
  ui::AddRays(sky, {-400, -150}, 520, ui::kCream.WithAlpha(0.7f));
  ui::AddIcon(sky, "theme/circle", {-400, -150}, 130).color = Color::Hex(0xfff6a0);
  Drift(ui::AddIcon(sky, "island/cloud", {0, -90}, 280).GetNode(), 110, 0.7f);
  Drift(ui::AddIcon(sky, "island/cloud", {0, -215}, 190).GetNode(), 160, 0.26f);
  Drift(ui::AddIcon(sky, "island/cloud", {0, 170}, 240).GetNode(), 130, 0.1f);
  // The first number is a phase for Drift, not a place: 0.04 apart puts the gulls 76 units from
  // each other.
  for (const Vec2 gull : {Vec2{0.36f, -50}, Vec2{0.4f, -85}}) {
    Node& bird = ui::AddImage(sky, "island/gull", {0, gull.y}, {64, 28}).GetNode();
    Drift(bird, 34, gull.x);
    ui::Bob(bird, 8, 1.3f, gull.x * 9);
  }
}

// Each wave swells, slides a little and fades. Stepping by the golden ratio spreads them evenly
// without a pattern.
void AddWaves(Node& sea) {
  constexpr float kGoldenRatio = 0.618f;
  for (int i = 0; i < kWaves; ++i) {
    const float across = std::fmod(static_cast<float>(i) * kGoldenRatio, 1.0f);
    // Half a row of offset keeps the waves off both edges: up runs from about 0.02 to 0.98.
    const float up = (static_cast<float>(i) + 0.5f) / kWaves;
    Node& wave = ui::AddImage(sea, "island/wave").GetNode().Anchor({across, up});
    // Smaller towards the horizon, which gives the sea its depth.
    wave.Scale(engine::Lerp(0.9f, 0.45f, up));
    wave.Add<engine::Loop>(4.5f, [phase = across * 3 + up](Node& posed, float t) {
      const float age = std::fmod(t + phase, 1.0f);
      // The wave is invisible at both ends of its life, which hides the jump from 50 back to 0.
      posed.opacity = 0.55f * engine::Arc(age);
      posed.position = {50 * age, 8 * engine::Arc(age)};
    });
  }
}

void AddIsland(Node& screen) {
  Node& island = screen.AddChild().Anchor(anchor::kTop).At(0, -kHorizon + 20);
  ui::AddImage(island, "island/land");
  for (const float side : {-1.0f, 1.0f}) {
    Node& palm = ui::AddImage(island, "island/palm", {side * 290, -95}).GetNode();
    // Mirrors the right palm and varies the sizes: 0.87 on the left, 0.73 on the right. The pivot
    // at the foot keeps the trunk planted.
    palm.Pivot(anchor::kBottom).scale = Vec2{-side, 1} * (0.8f - side * 0.07f);
    ui::Sway(palm, 2.5f, 4, side / 4);
  }
  ui::AddRays(island, {0, -20}, 440);
  ui::AddIcon(island, "reward/chest_open_red", {0, -40}, 230).GetNode().Add<ui::Shining>();
  ui::AddSparkles(island, {0, -20}, {420, 200});

  const ui::Plate pot = ui::AddRibbon(island, std::to_string(TreasureIslandEventController::kPot),
                                      ui::Tone::Red, {0, 218}, {400, 104});
  // Moves the number aside to make room for the coin on its left.
  pot.text.GetNode().At(34, 0);
  ui::AddIcon(pot.node, "icon/coin", {-98, 10}, 66);
  ui::Bob(pot.node, 6);
}

}  // namespace

Node& AddSeascape(Node& screen) {
  AddSky(screen);
  Node& sea = screen.AddChild().Fill({.top = kHorizon});
  sea.Add<engine::Backdrop>(Color::Hex(0x3cd6ec), Color::Hex(0x1580dc));
  AddWaves(sea);
  AddIsland(screen);

  // A child of the screen rather than of the sea, so shares of its size count from the island's
  // foot down.
  Node& water = screen.AddChild().Fill({.top = kIslandFoot});
  Node& boat = ui::AddIcon(water, "island/boat", {0, 20}, 190).GetNode().Anchor({0.12f, 1});
  ui::Bob(boat, 6, 3);
  ui::Sway(boat, 4, 3, 0.25f);
  return water;
}

void AddLeapingFish(Node& water, Vec2 share, float periodSeconds) {
  Node& fish = ui::AddIcon(water, "island/fish", {}, 90).GetNode().Anchor(share);
  fish.Add<engine::Loop>(periodSeconds, [periodSeconds](Node& posed, float t) {
    // The leap takes the first second of each period.
    const float leap = engine::Clamp01(t * periodSeconds);
    // With a period of 3.2 seconds, leap reaches 1 at t = 0.3125 and stays there for the other 2.2
    // seconds.
    posed.position = {engine::Lerp(-70, 70, leap), 90 * engine::Arc(leap)};
    posed.rotation = engine::Lerp(65, -65, leap);
    // The factor of 4 makes the fish solid soon after it surfaces; at the end of the leap it fades
    // to nothing and stays hidden until the next period.
    posed.opacity = engine::Clamp01(4 * engine::Arc(leap));
  });
}

}  // namespace events
