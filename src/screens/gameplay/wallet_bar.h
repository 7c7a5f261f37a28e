#pragma once

#include "engine/scene/node.h"
#include "screens/context.h"

namespace screens {

class CoinDisplay;
class CoinEffect;

/// The lives and coins along the top of the gameplay screen, which show only while a popup deals in
/// coins, and the coins that fly to them. Its node fills the layer of popups.
class WalletBar final : public engine::Component {
 public:
  /// How much of the screen's top edge the bar takes.
  static constexpr float kHeight = 150;

  /// A press on the coins calls `openShop`.
  WalletBar(engine::Node& node, Context& context, engine::Action openShop);

  /// In front of the popups: beside the level's banner, or, over a screen that covers the banner,
  /// at full size across its middle.
  void ActiveObjectCoin(bool isBesideBanner = true);
  void Hide() { objectCoin_.SetActive(false); }
  /// The coins of a win fly to a second display that comes up just for them; any others fly to the
  /// bar, shown or not, and leave the second display as it is.
  void PlayEffect(int rateGoldPerSecond, bool isEffectWinGame);
  void SwitchAllOff();

 private:
  /// The lives to the left of the level's banner, the coins to its right.
  void Arrange();
  bool isBesideBanner_ = true;

  Context& context_;
  engine::Node& objectCoin_;
  engine::Node& lives_;
  CoinDisplay& coins_;
  CoinDisplay& objectCoin2_;
  CoinEffect& effect_;
  engine::Task hidingCoin2_;
};

}  // namespace screens
