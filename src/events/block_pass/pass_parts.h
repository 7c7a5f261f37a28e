#pragma once

#include "events/reward_bubble.h"
#include "ui/theme/progress_bar.h"
#include "ui/zb_button.h"

// The smaller parts of the season pass's screen.
namespace events {

/// The card after the last tier, which shows how full the bonus case is.
class BonusCaseBlockPass final : public engine::Component {
 public:
  explicit BonusCaseBlockPass(engine::Node& node);

  void SetLocked(bool isLocked) { lock_.SetActive(isLocked); }
  void SetTextProgress(int coins);

 private:
  engine::Node& card_;
  ui::ProgressBar& progress_;
  engine::Node& lock_;
};

/// The tooltip of a chest. It covers its parent, and any press closes it.
class ItemInfoChestBlockPass final : public engine::Button {
 public:
  explicit ItemInfoChestBlockPass(engine::Node& node);

  void Show(const engine::Node& chest, const player::Reward& contents);

 private:
  RewardBubble& bubble_;
};

/// Explains the pass over the whole of `parent`, until it is pressed. It starts switched off.
engine::Node& AddTutorialBlockPass(engine::Node& parent, ui::Context& context);

/// The golden ticket between cheering fruit, about 760 x 300.
engine::Node& AddTicketScene(engine::Node& parent, engine::Vec2 at);

}  // namespace events
