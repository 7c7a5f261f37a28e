#pragma once

#include "ui/theme/theme.h"
#include "ui/zb_button.h"

namespace ui {

struct ButtonLook {
  /// For play-tests: no blanks, and unique among the buttons within reach at one time.
  std::string_view name;
  engine::Vec2 at;
  engine::Vec2 size{340, 140};
  Tone tone = Tone::Green;
  /// Either or both; the icon stands to the left of the label.
  std::string_view label;
  std::string_view icon;
};

/// The glossy button of every screen.
class ThemeButton final : public ZBButton {
 public:
  ThemeButton(engine::Node& node, Context& context, const ButtonLook& look);

  void SetTone(Tone tone);
  void SetLabel(std::string_view label);
  void SetIcon(std::string_view picture);

  engine::Image& Ground() const { return ground_; }
  engine::Text& Label() const { return label_; }
  engine::Image& Icon() const { return icon_; }

 private:
  void LayOut();

  engine::Image& ground_;
  engine::Image& icon_;
  engine::Text& label_;
};

ThemeButton& AddButton(engine::Node& parent, Context& context, const ButtonLook& look);

/// The red cross on the top-right corner of a panel's frame.
ThemeButton& AddCloseButton(engine::Node& frame, Context& context, std::string_view name);

/// The way into an offer or event from the side of the home screen: a picture on a slab, a caption
/// below, and an attention dot.
class SideButton final : public ZBButton {
 public:
  static constexpr engine::Vec2 kSize{170, 190};

  SideButton(engine::Node& node, Context& context, std::string_view name, std::string_view picture,
             Tone tone = Tone::Violet);

  /// An empty caption hides its capsule.
  void SetCaption(std::string_view caption);
  void SetAttention(bool isOn) { attention_.SetActive(isOn); }

  engine::Image& Icon() const { return icon_; }

 private:
  engine::Image& icon_;
  Plate caption_;
  engine::Node& attention_;
};

}  // namespace ui
