#pragma once

#include "ui/zb_base_pop_up.h"

namespace screens {

class SceneGameplayController;

/// The shop over a level, for a player who is short of coins: the no-ads product and the six heaps
/// of coins. It covers the screen at once, without sound or animation, and leaves the pause and the
/// popup below it as they are.
class PopupShopGameplayControl final : public ui::ZBBasePopUp {
 public:
  PopupShopGameplayControl(engine::Node& node, SceneGameplayController& scene);

  void Show() override;
  void Hide() override;
  bool IsOpen() const { return PopupPanel().IsActive(); }

 private:
  SceneGameplayController& scene_;
  /// The no-ads product, which is not offered once it is owned.
  engine::Node& packNoAds_;
};

}  // namespace screens
