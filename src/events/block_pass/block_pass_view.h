#pragma once

#include "engine/scene/component.h"
#include "events/block_pass/block_pass_controller.h"
#include "events/view_context.h"

namespace player {
class UserController;
}

namespace ui {
class SideButton;
}

namespace events {

class BlockPassPanel;
class PopupBuyGoldenTicket;
class PopupRewardEndBlockPass;

/// The season pass on the home screen: its side button, and the ways between its panel and popups.
class BlockPassView final : public engine::Component {
 public:
  BlockPassView(engine::Node& node, const ViewContext& context, BlockPassController& pass,
                const player::UserController& user);

  /// The side button: whether it shows, its countdown and its attention dot.
  void Refresh();

 private:
  /// A season that ends during a level is announced once the player is home.
  void Update(float frameSeconds) override;
  void OnSeasonEndClaimed(const SeasonEnd& end);

  Host& host_;
  BlockPassController& pass_;
  ui::SideButton& button_;
  BlockPassPanel& panel_;
  PopupBuyGoldenTicket& popupBuyGoldenTicket_;
  PopupRewardEndBlockPass& popupRewardEnd_;
};

}  // namespace events
