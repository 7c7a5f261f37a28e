#pragma once

#include "events/block_pass/block_pass_controller.h"
#include "events/view_context.h"
#include "ui/zb_base_pop_up.h"

namespace engine {
class Text;
}

namespace ui {
class RewardRow;
}

namespace events {

/// Sells the golden ticket, and closes when that is bought.
class PopupBuyGoldenTicket final : public ui::ZBBasePopUp {
 public:
  PopupBuyGoldenTicket(engine::Node& node, const ViewContext& context, BlockPassController& pass);
};

/// Tells the player that a season is over, and what its bonus paid.
class PopupRewardEndBlockPass final : public ui::ZBBasePopUp {
 public:
  PopupRewardEndBlockPass(engine::Node& node, ui::Context& context);

  void ShowFor(const SeasonEnd& end);

  engine::Signal<const SeasonEnd&> claimed;

 private:
  SeasonEnd end_;
  ui::RewardRow* prizes_ = nullptr;
  engine::Text* message_ = nullptr;
};

}  // namespace events
