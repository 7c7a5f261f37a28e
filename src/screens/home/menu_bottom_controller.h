#pragma once

#include <array>

#include "ui/zb_button.h"

namespace screens {

/// From left to right.
enum class Tab { Shop = 0, Home = 1, Settings = 2 };

/// One button of the bottom menu: an icon that rises onto a labelled highlight when it is chosen.
class ButtonMenuBottom final : public ui::ZBButton {
 public:
  ButtonMenuBottom(engine::Node& node, ui::Context& context, std::string_view label,
                   std::string_view icon);

  /// `done` is called once the icon has arrived.
  void StartEnableButton(float timeAnim, engine::Action done);
  void DisableButton(float timeAnim);

 private:
  engine::Node& highlight_;
  engine::Node& icon_;
  engine::Node& label_;
  engine::Task moving_;
};

/// The bar along the bottom of the home screen, and the sliding of the three tabs.
class MenuBottomController final : public engine::Component {
 public:
  static constexpr float kHeight = 176;

  /// Makes the tabs' screens below `tabParent`, each as large as that, and shows the home tab.
  MenuBottomController(engine::Node& node, ui::Context& context, engine::Node& tabParent);

  engine::Node& ScreenOf(Tab tab) const { return *screens_[static_cast<int>(tab)]; }
  /// The tab that is on screen, or sliding in.
  Tab Current() const { return current_; }

  /// A slide that is under way is finished first.
  void OnPressButtonBottom(Tab tab, bool haveSound);
  /// Without a slide.
  void JumpTo(Tab tab);

  /// A tab has begun to slide in.
  engine::Signal<Tab> sliding;
  /// It has arrived.
  engine::Signal<Tab> arrived;

 private:
  static constexpr int kTabCount = 3;

  void SwitchUIScreen(Tab tab);
  void FinishSlide();
  void ShowOnlyCurrent();
  void SelectButton(float seconds);

  ui::Context& context_;
  std::array<engine::Node*, kTabCount> screens_{};
  std::array<ButtonMenuBottom*, kTabCount> buttons_{};
  Tab current_ = Tab::Home;
  engine::Task slide_;
  bool isSliding_ = false;
};

}  // namespace screens
