/*
 * Builds pieces that popups share, each under the parent that the caller gives. What is returned
 * belongs to the node tree and serves for later changes, such as a new picture.
 */
#include "screens/gameplay/popup_parts.h"

#include "engine/widgets/layout.h"
#include "ui/theme/motion.h"

namespace screens {

using engine::Node;

Node& AddRow(Node& parent, engine::Vec2 at, float spacing) {
  Node& row = parent.AddChild().At(at);
  row.Add<engine::Layout>(
      engine::LayoutSettings{.axis = engine::Axis::Horizontal, .spacing = spacing});
  return row;
}

RewardedAdButton& AddFreeButton(Node& parent, Context& context, std::string_view name,
                                std::string_view label) {
  constexpr float kUnlimitedFontSize = 80;
  return parent.Spawn<RewardedAdButton>(
      context,
      ui::ButtonLook{.name = name, .size = kOfferButton, .tone = ui::Tone::Gold, .label = label},
      kUnlimitedFontSize);
}

void AddCheeringFruit(Node& parent, float top) {
  constexpr float kHopSeconds = 0.9f;
  // All three share one period, and the offsets of 0.33 and 0.66 keep the outer two out of step
  // with the middle one, which is added last and so stands in front.
  ui::Bob(ui::AddIcon(parent, "fruit/happy_pear", {-190, top + 125}, 200).GetNode(), 12,
          kHopSeconds, 0.33f);
  ui::Bob(ui::AddIcon(parent, "fruit/happy_blueberry", {190, top + 115}, 190).GetNode(), 12,
          kHopSeconds, 0.66f);
  ui::Bob(ui::AddIcon(parent, "fruit/happy_strawberry", {0, top + 150}, 260).GetNode(), 12,
          kHopSeconds);
}

engine::Image& AddShowpiece(Node& parent, std::string_view picture, engine::Vec2 at, float side) {
  // Rays, picture and sparkles are added from back to front, and all sizes follow the side: for
  // 320 the rays get 512, the float 8 and the sparkles 512 by 352.
  ui::AddRays(parent, at, side * 1.6f, ui::ShadesOf(ui::Tone::Gold).main.WithAlpha(0.55f));
  engine::Image& image = ui::AddIcon(parent, picture, at, side);
  ui::Bob(image.GetNode(), side * 0.025f);
  ui::AddSparkles(parent, at, {side * 1.6f, side * 1.1f});
  return image;
}

}  // namespace screens
