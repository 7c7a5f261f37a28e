/*
 * Builds the themed buttons and keeps their contents centred. ThemeButton stacks a slab, an icon
 * and a label on its face, and a new label or icon runs LayOut again, since either changes the
 * width of the pair. SideButton has fixed places instead and only shows or hides its caption and
 * its dot.
 */
#include "ui/theme/buttons.h"

#include <algorithm>

namespace ui {
namespace {

using engine::Node;
using engine::Vec2;

// The picture's lip takes the bottom of the button, so its face lies above the middle.
constexpr float kFaceLift = 9;
constexpr float kNaturalHeight = 140;

engine::Image& AddSlab(Node& face, Tone tone, Vec2 at, Vec2 size) {
  engine::Image& slab = AddImage(face, Toned("theme/button", tone), at, size);
  // The border shrinks with the button: a height of 140 gives 1 and 70 gives 0.5. From 168 upwards
  // it stays at 1.2.
  slab.borderScale = std::min(1.2f, size.y / kNaturalHeight);
  return slab;
}

}  // namespace

// Icon and label are made even when the look leaves them empty, so that the setters can fill them
// later. The icon's side of 1 only lasts until LayOut sizes it.
ThemeButton::ThemeButton(Node& node, Context& context, const ButtonLook& look)
    : ZBButton(node.At(look.at).Size(look.size), context, look.name),
      ground_(AddSlab(Face(), look.tone, {}, look.size)),
      icon_(AddIcon(Face(), look.icon, {}, 1)),
      label_(AddText(Face(), look.label, TitleStyle(look.size.y * 0.46f, look.tone))) {
  LayOut();
}

void ThemeButton::SetTone(Tone tone) {
  ground_.SetPicture(Toned("theme/button", tone));
  label_.SetOutlineColor(ShadesOf(tone).dark);
}

void ThemeButton::SetLabel(std::string_view label) {
  label_.SetText(label);
  LayOut();
}

void ThemeButton::SetIcon(std::string_view picture) {
  icon_.SetPicture(picture);
  LayOut();
}

// Icon and label are centred as one.
void ThemeButton::LayOut() {
  const Vec2 size = GetNode().size;
  const float lift = kFaceLift * ground_.borderScale;
  const bool hasLabel = !label_.GetText().empty();
  const bool hasIcon = !icon_.PictureName().empty();
  // For a 340 by 140 button with both, the icon's side is 140 * 0.56 = 78.4 and the gap 11.2; a
  // missing part takes no room.
  const float iconSide = hasIcon ? std::min(size.x, size.y) * (hasLabel ? 0.56f : 0.66f) : 0;
  const float gap = hasIcon && hasLabel ? size.y * 0.08f : 0;

  // The label gets its box, here 340 - 42 - 78.4 - 11.2 = 208.4 wide, before it is measured.
  label_.GetNode().Size(size.x - size.y * 0.3f - iconSide - gap, size.y * 0.72f);
  const float labelWidth = hasLabel ? label_.Measure().x : 0;
  // Each part moves by half of what the other and the gap take up. With a label 150 wide, the icon
  // is centred at -80.6 and the label at 44.8.
  icon_.GetNode().At(-(labelWidth + gap) / 2, lift).Size(iconSide, iconSide);
  label_.GetNode().At((iconSide + gap) / 2, lift);
}

ThemeButton& AddButton(Node& parent, Context& context, const ButtonLook& look) {
  return parent.Spawn<ThemeButton>(context, look);
}

ThemeButton& AddCloseButton(Node& frame, Context& context, std::string_view name) {
  ThemeButton& button = AddButton(frame, context,
                                  {.name = name,
                                   .at = {-22, -26},
                                   .size = {108, 114},
                                   .tone = Tone::Red,
                                   .icon = "icon/close"});
  // From here on the offset of {-22, -26} counts from the frame's top-right corner.
  button.GetNode().Anchor(engine::anchor::kTopRight);
  return button;
}

// The slab reaches down to 16 - 154 / 2 = -61 and the caption up to -66 + 50 / 2 = -41, so the
// caption overlaps the slab's foot.
SideButton::SideButton(Node& node, Context& context, std::string_view name,
                       std::string_view picture, Tone tone)
    : ZBButton(node.Size(kSize), context, name),
      icon_(AddIcon(AddSlab(Face(), tone, {0, 16}, {152, 154}).GetNode(), picture, {0, 12}, 122)),
      caption_(AddPill(Face(), "", tone, {0, -66}, {kSize.x, 50})),
      attention_(AddAttentionDot(Face(), {64, 78}, 54)) {
  SetCaption("");
  SetAttention(false);
}

void SideButton::SetCaption(std::string_view caption) {
  caption_.text.SetText(caption);
  caption_.node.SetActive(!caption.empty());
}

}  // namespace ui
