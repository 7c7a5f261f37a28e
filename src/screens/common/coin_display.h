#pragma once

#include "engine/graphics/particles.h"
#include "engine/scene/pool.h"
#include "screens/context.h"
#include "ui/theme/buttons.h"

namespace screens {

/// The wallet's coins on a capsule, which follows the wallet by itself.
class CoinDisplay final : public engine::Component {
 public:
  static constexpr engine::Vec2 kSize{410, 100};

  CoinDisplay(engine::Node& node, Context& context);

  /// Adds a plus, and makes the whole display a button of that name.
  ui::ZBButton& MakeButton(std::string_view name);
  /// Counts up to the balance: its last 1000 coins, or its last 40 where it has fewer.
  void CountUp();

  engine::Node& CoinIcon() const { return coin_; }

 private:
  Context& context_;
  engine::Text& amount_;
  engine::Node& coin_;
  engine::Task counting_;
};

/// Shows coins that are already in the wallet: they fly to a display, which then counts up.
/// Several effects may overlap.
class CoinEffect final : public engine::Component {
 public:
  /// From `Play` until the count begins.
  static constexpr float kFlightSeconds = 1.5f;

  /// Its node fills its parent.
  CoinEffect(engine::Node& node, Context& context);

  /// In front of its siblings. `target` outlives the effect.
  void Play(CoinDisplay& target, int rateGoldPerSecond);
  /// Takes the flying coins away.
  void SwitchAllOff() { poolsEffectGoldFly_.SwitchAllOff(); }

 private:
  Context& context_;
  engine::CustomObjectPool<engine::Particles> poolsEffectGoldFly_;
};

}  // namespace screens
