/*
 * Builds the shared pieces of the interface out of palette tones, text styles and themed pictures.
 * Toned and Fruited make the picture names, the style functions fill in text settings, and
 * AddImage, AddIcon and AddText create the nodes. Titles, ribbons, pills, badges and bursts all go
 * through AddPlate and differ in picture, style and text area. AddPanel puts a frame, a paper
 * sheet, a button strip and a title together and hands back references to nodes that live under
 * the parent.
 */
#include "ui/theme/theme.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/graphics/particles.h"
#include "ui/theme/motion.h"

namespace ui {
namespace {

using engine::Color;
using engine::Image;
using engine::Node;
using engine::TextStyle;
using engine::Vec2;

constexpr float kPanelMargin = 40;
constexpr float kPanelHead = 90;
constexpr float kPanelLip = 24;
// Kept free on both sides of the title, so a panel 860 wide gets a slab of 660.
constexpr float kCloseButtonRoom = 100;

/// `textArea` is the part of the plate that the text may take, as shares of its size.
Plate AddPlate(Node& parent, const std::string& picture, Vec2 at, Vec2 size, std::string_view text,
               const TextStyle& style, const engine::Rect& textArea) {
  Image& ground = AddImage(parent, picture, at, size);
  // The borders scale with the height alone: a plate at half its picture's natural height has
  // borders at half size, however wide it is.
  ground.borderScale = size.y / ground.NaturalSize().y;
  Node& label = ground.GetNode().AddChild();
  // Anchors, not a fixed size, tie the label to the plate, so the text area keeps its shares when
  // the plate is resized.
  label.anchorMin = textArea.min;
  label.anchorMax = textArea.max;
  return {ground.GetNode(), ground, label.Add<engine::Text>(text, style)};
}

}  // namespace

std::string Toned(std::string_view picture, Tone tone) {
  // The suffix is the shade's name in the palette, so renaming a shade there changes which
  // pictures are asked for.
  return fmt::format("{}_{}", picture, ShadesOf(tone).name);
}

std::string Fruited(std::string_view picture, int colorId) {
  // An id outside the palette, below 0 or above 6, throws std::out_of_range.
  return fmt::format("{}_{}", picture, kFruits.at(colorId).name);
}

TextStyle TitleStyle(float size, Color outline) {
  return {.font = engine::Font::Title,
          .size = size,
          .outlineColor = outline,
          .outline = 0.1f,
          .drop = 0.07f};
}

TextStyle TitleStyle(float size, Tone tone) { return TitleStyle(size, ShadesOf(tone).dark); }

TextStyle NumberStyle(float size, Color outline) {
  return {.size = size, .outlineColor = outline, .outline = 0.1f, .drop = 0.06f};
}

TextStyle LabelStyle(float size, Color color) { return {.size = size, .color = color}; }

TextStyle BodyStyle(float size, Color color) {
  return {.size = size, .color = color, .wraps = true};
}

Image& AddImage(Node& parent, std::string_view picture, Vec2 at, Vec2 size) {
  return parent.AddChild().At(at).Size(size).Add<Image>(picture);
}

Image& AddIcon(Node& parent, std::string_view picture, Vec2 at, float side) {
  Image& icon = AddImage(parent, picture, at, {side, side});
  icon.keepsAspect = true;
  return icon;
}

engine::Text& AddText(Node& parent, std::string_view text, const TextStyle& style, Vec2 at,
                      Vec2 box) {
  return parent.AddChild().At(at).Size(box).Add<engine::Text>(text, style);
}

Plate AddTitle(Node& parent, std::string_view text, Tone tone, Vec2 at, Vec2 size) {
  return AddPlate(parent, Toned("theme/button", tone), at, size, text,
                  TitleStyle(size.y * 0.54f, tone), {{0.06f, 0.2f}, {0.94f, 0.94f}});
}

Plate AddRibbon(Node& parent, std::string_view text, Tone tone, Vec2 at, Vec2 size) {
  // The tails' length follows the height, but the text area is in shares of the width: at 560 by
  // 100 a tail is 62 / 560, about 0.11, and the text runs from 0.11 to 0.89.
  const float tail = size.y * 0.62f / size.x;
  return AddPlate(parent, Toned("theme/ribbon", tone), at, size, text,
                  TitleStyle(size.y * 0.5f, tone), {{tail, 0.25f}, {1 - tail, 0.95f}});
}

Plate AddPill(Node& parent, std::string_view text, Tone tone, Vec2 at, Vec2 size) {
  const float end = size.y * 0.22f / size.x;
  return AddPlate(parent, Toned("theme/pill", tone), at, size, text, LabelStyle(size.y * 0.64f),
                  {{end, 0}, {1 - end, 1}});
}

Plate AddBadge(Node& parent, std::string_view text, Tone tone, Vec2 at, float side) {
  return AddPlate(parent, Toned("theme/badge", tone), at, {side, side}, text,
                  NumberStyle(side * 0.62f, ShadesOf(tone).dark), {{0.1f, 0.04f}, {0.9f, 1}});
}

Plate AddBurst(Node& parent, std::string_view text, Tone tone, Vec2 at, float side) {
  TextStyle style = TitleStyle(side * 0.26f, tone);
  style.lineHeight = 1;
  const Plate burst = AddPlate(parent, Toned("theme/burst", tone), at, {side, side}, text, style,
                               {{0.13f, 0.24f}, {0.87f, 0.8f}});
  // The label is a child of this node, so the text tilts with the star.
  burst.node.Rotate(12);
  return burst;
}

Node& AddAttentionDot(Node& parent, Vec2 at, float side) {
  Node& dot = AddIcon(parent, "icon/alert", at, side).GetNode();
  Pulse(dot, 0.14f, 0.9f);
  return dot;
}

Node& AddRays(Node& parent, Vec2 at, float side, Color color) {
  Node& halo = parent.AddChild().At(at);
  // Added before the rays, so it lies behind them. Its alpha is a share of the given one, so a
  // fainter colour fades both.
  AddIcon(halo, "theme/glow", {}, side).color = color.WithAlpha(color.a * 0.7f);
  Image& rays = AddIcon(halo, "theme/rays", {}, side);
  rays.color = color;
  // Only the rays turn; the returned halo stays still, and the caller can move or hide both
  // through it.
  Spin(rays.GetNode(), 24);
  return halo;
}

Node& AddSparkles(Node& parent, Vec2 at, Vec2 area) {
  Node& sparkles = parent.AddChild().At(at);
  sparkles.Add<engine::Particles>(engine::ParticleSettings{
      .pictures = {"fx/spark"},
      .colors = {engine::kWhite, ShadesOf(Tone::Gold).light},
      .rate = 5,
      .loops = true,
      .area = area,
      .lifetime = {0.6f, 1.1f},
      .speed = {5, 25},
      .size = {10, 20},
      .endScale = 3.5f,
      .spin = {-70, 70},
      .fadeShare = 0.55f,
  });
  return sparkles;
}

Panel AddPanel(Node& parent, const PanelLook& look) {
  Node& frame = AddImage(parent, Toned("theme/panel", look.tone), look.at, look.size).GetNode();
  // Keeps presses on the frame from reaching what lies behind the panel.
  frame.blocksPresses = true;
  // Even a footer of 0 leaves 64 below the paper, which gives a strip 40 high.
  const float footer = std::max(look.footer, kPanelMargin + kPanelLip);
  Node& paper = frame.AddChild().Fill({kPanelMargin, kPanelHead, kPanelMargin, footer});
  paper.Add<Image>("theme/paper");
  // The strip stands on the lip and ends where the paper begins: a footer of 230 gives one 206
  // high, from 24 to 230.
  Node& strip = frame.AddChild().Dock(engine::anchor::kBottom, footer - kPanelLip).At(0, kPanelLip);

  const Plate title = AddTitle(frame, look.title, look.titleTone, {0, -14},
                               {std::min(look.size.x - 2 * kCloseButtonRoom, 700.0f), 156});
  // The slab is made even without a title, because Panel::title is a reference and needs a text to
  // refer to. It is then inactive, and setting a text later does not bring it up. Anchoring to the
  // top makes the offset of -14 count from the frame's top edge.
  title.node.Anchor(engine::anchor::kTop).SetActive(!look.title.empty());
  return {frame, paper, strip, title.text};
}

}  // namespace ui
