#pragma once

#include <vector>

#include "events/block_pass/block_pass_controller.h"
#include "ui/theme/buttons.h"
#include "ui/theme/reward_row.h"

namespace events {

/// The card of one reward. Its buttons are named for track and tier: "PassFree5" for the card,
/// "PassClaimFree5" and "PassChestFree5".
class ItemBlockPass final : public engine::Component {
 public:
  ItemBlockPass(engine::Node& node, ui::Context& context, PassTrack track, int row);

  void SetState(ClaimState state);

  /// The claim button, or the card while it can be claimed.
  engine::Signal<> claimPressed;
  /// The card while it is locked.
  engine::Signal<> lockPressed;
  engine::Signal<> chestPressed;

 private:
  void AddChest(ui::Context& context, int row);
  void AddReward(const player::Reward& reward);

  PassTrack track_;
  ui::ZBButton& btnItem_;
  engine::Image& card_;
  engine::Node& glow_;
  ui::ThemeButton& btnClaim_;
  engine::Node& lock_;
  engine::Node& tick_;
  ClaimState state_ = ClaimState::CantClaim;
};

/// One tier: its free reward on the left, its golden one on the right, and between them its number
/// on a stretch of the track.
class ItemScrollBlockPass final : public engine::Component {
 public:
  static constexpr float kHeight = 270;

  ItemScrollBlockPass(engine::Node& node, ui::Context& context, int row);

  ItemBlockPass& Item(PassTrack track) const { return track == PassTrack::Free ? free_ : golden_; }
  void SetReached(bool isReached);

 private:
  engine::Backdrop& track_;
  ui::Plate medal_;
  ItemBlockPass& free_;
  ItemBlockPass& golden_;
};

/// A hexagonal medal with a tier's number.
ui::Plate AddTierMedal(engine::Node& parent, std::string_view text, engine::Vec2 at);

}  // namespace events
