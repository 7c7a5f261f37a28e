/*
 * Builds animated scenery out of nodes that move by themselves, so a screen only has to add them.
 * Positions are shares of the sky or offsets from the middle of the bottom edge, which keeps the
 * arrangement on other screen sizes. Children are added from back to front: backdrop, clouds,
 * hills, then plants. Each loop turns the share of its period that has passed into a pose.
 */
#include "screens/common/landscape.h"

#include "engine/flow/ease.h"
#include "ui/theme/motion.h"
#include "ui/theme/theme.h"

namespace screens {
namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;
namespace anchor = engine::anchor;

// How much wider the hills are than the screen, and their height.
constexpr Vec2 kHillsSize{360, 940};

struct Cloud {
  /// Where it starts, as shares of the screen.
  Vec2 start;
  float scale;
  float crossingSeconds;
};

constexpr Cloud kClouds[] = {
    {{0.33f, 0.83f}, 1, 95},
    {{0.70f, 0.70f}, 0.85f, 120},
    {{0.24f, 0.55f}, 0.65f, 150},
    {{0.92f, 0.90f}, 0.55f, 170},
};

struct Plant {
  std::string_view picture;
  /// Where its root is, from the middle of the screen's bottom edge.
  Vec2 at;
  float scale;
};

constexpr Plant kPlants[] = {
    {"home/tree_orange", {-265, 700}, 0.85f}, {"home/tree_lemon", {265, 660}, 0.7f},
    {"home/tree_strawberry", {-645, 580}, 1}, {"home/tree_orange", {645, 575}, 1},
    {"home/flower", {-440, 270}, 1},          {"home/flower", {-365, 225}, 0.75f},
    {"home/flower", {420, 240}, 0.95f},       {"home/flower", {490, 320}, 0.7f},
    {"home/flower", {-630, 330}, 0.9f},       {"home/flower", {640, 260}, 1},
};

void AddCloud(Node& sky, const Cloud& cloud) {
  engine::Image& image = ui::AddImage(sky, "home/cloud");
  image.color.a = 0.9f;
  // The pivot crosses the cloud as the anchor crosses the sky, so it enters and leaves unseen.
  const auto drift = [start = cloud.start](Node& node, float t) {
    // The wrap carries a cloud from the right edge back to the left: one that starts at 0.92 gets
    // there after 0.08 of its crossing.
    const float share = std::fmod(start.x + t, 1.0f);
    node.Anchor({share, start.y}).Pivot({1 - share, 0.5f});
  };
  // Placed once by hand for time 0, so that the cloud stands at its start whether or not the loop
  // has run yet.
  drift(image.GetNode().Scale(cloud.scale), 0);
  image.GetNode().Add<engine::Loop>(cloud.crossingSeconds, drift);
}

}  // namespace

void AddLandscape(Node& parent) {
  Node& sky = parent.AddChild().Fill();
  sky.Add<engine::Backdrop>(Color::Hex(0x3fb4ff), Color::Hex(0xd8f8ff));
  for (const Cloud& cloud : kClouds) AddCloud(sky, cloud);

  sky.AddChild()
      .Dock(anchor::kBottom, kHillsSize.y)
      .Size(kHillsSize)
      .Add<engine::Image>("home/hills");

  for (const Plant& plant : kPlants) {
    Node& node = ui::AddImage(sky, plant.picture, plant.at).GetNode();
    node.Anchor(anchor::kBottom).Pivot(anchor::kBottom).Scale(plant.scale);
    // The last value follows from the position, -0.53 at x -265 and 1.28 at x 640, so that the
    // plants do not sway alike.
    ui::Sway(node, 2.5f, 3.6f, plant.at.x / 500);
  }
}

void AddStroller(Node& parent, const Stroller& stroller) {
  constexpr float kPeriodSeconds = 5;
  constexpr float kHopShare = 0.1f;
  constexpr float kBreaths = 3;

  // Shadow and body hang from this node, and the loop moves only the body, so the shadow stays on
  // the ground during a hop.
  Node& feet = parent.AddChild().Anchor(anchor::kBottom).At(stroller.at);
  ui::AddImage(feet, "theme/shadow", {0, stroller.side * 0.1f}, Vec2{0.8f, 0.24f} * stroller.side);
  const std::string calm = ui::Fruited("fruit/body", stroller.fruit);
  const std::string happy = ui::Fruited("fruit/happy", stroller.fruit);
  engine::Image& body = ui::AddIcon(feet, calm, {}, stroller.side);
  // The pivot is at the feet, so that a stretch grows the body upwards and leaves the feet in
  // place.
  body.GetNode().Pivot(anchor::kBottom);
  // The loop outlives this call, so it holds copies of the stroller and both picture names; only
  // the image is held by reference.
  body.GetNode().Add<engine::Loop>(kPeriodSeconds, [=, &body](Node& node, float time) {
    const float t = std::fmod(time + stroller.phase, 1.0f);
    const float hop = t < kHopShare ? engine::Arc(t / kHopShare) : 0;
    // Three whole breaths fit into a period, so the sine is back at 0 when the loop starts again
    // and no jump shows. What the height gains the width loses.
    const float stretch = 0.03f * std::sin(t * kBreaths * 2 * engine::kPi) + 0.06f * hop;
    node.At(0, hop * stroller.side * 0.22f).scale = {1 - stretch, 1 + stretch};
    // The happy face lasts twice as long as the hop: of the 5 seconds, the hop takes the first 0.5
    // and the face the first 1.
    const std::string& face = t < 2 * kHopShare ? happy : calm;
    if (body.PictureName() != face) body.SetPicture(face);
  });
}

}  // namespace screens
