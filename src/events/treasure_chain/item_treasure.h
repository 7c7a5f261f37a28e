#pragma once

#include "events/view_context.h"
#include "ui/theme/buttons.h"

namespace events {

/// The card of one chest. Its buttons are "ChestInfo" and the chest's position, and "ChestClaim"
/// and the position or, for a paid chest, its product's button.
class ItemTreasure final : public engine::Component {
 public:
  static constexpr engine::Vec2 kSize{380, 350};

  /// `id` is the chest's position in the chain.
  ItemTreasure(engine::Node& node, const ViewContext& context, int id);

  /// Stands it there, fully seen and locked.
  void Place(engine::Vec2 position);
  void Unlock() { SetLocked(false); }
  /// Slides to a position; the current chest unlocks as it arrives.
  void MoveTo(engine::Vec2 position, bool isCurrent);
  void FadeToShow();
  /// Opens the chest as it fades.
  void FadeToHide();

  engine::Signal<> claimPressed;
  engine::Signal<> infoPressed;

 private:
  void SetLocked(bool isLocked);

  int id_;
  engine::Node* rays_;
  engine::Image* chest_;
  ui::ThemeButton* buttonClaim_;
};

}  // namespace events
