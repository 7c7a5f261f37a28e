#pragma once

#include "ui/zb_base_pop_up.h"

namespace screens {

class SceneGameplayController;
class TabShopController;

/// The shop over a level, for a player who is short of coins: the whole shop, with the heaps of
/// coins at its top. It covers the screen at once, without sound or animation, and leaves the pause
/// and the popup below it as they are.
class PopupShopGameplayControl final : public ui::ZBBasePopUp {
 public:
  PopupShopGameplayControl(engine::Node& node, SceneGameplayController& scene);

  void Show() override;
  void Hide() override;
  bool IsOpen() const { return PopupPanel().IsActive(); }
  /// The shop's list, coins first.
  TabShopController& Shop() const { return shop_; }

 private:
  SceneGameplayController& scene_;
  TabShopController& shop_;
};

}  // namespace screens
