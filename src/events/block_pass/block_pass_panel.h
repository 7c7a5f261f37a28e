#pragma once

#include "events/block_pass/item_block_pass.h"
#include "events/block_pass/pass_parts.h"
#include "player/user_controller.h"

namespace engine {
class ScrollView;
}

namespace ui {
class RewardFlyIn;
}

namespace events {

class AvatarView;

/// The season pass's full screen: the header, the progress and the list of tiers. It starts closed.
class BlockPassPanel final : public engine::Component {
 public:
  BlockPassPanel(engine::Node& node, ui::Context& context, BlockPassController& pass,
                 const player::UserController& user);

  /// In front of its siblings, at the tier last reached.
  void OpenBlockPass();
  void CloseBlockPass() { GetNode().SetActive(false); }
  /// Walks down the ended season's `tiers`, paying whatever is owed; it goes on if the panel
  /// closes.
  void StartAnimClaimRewards(int tiers);

  engine::Signal<> ticketWanted;

 private:
  void BuildHeader();
  void BuildList();
  void BuildProgress();
  void BindItem(PassTrack track, int row);

  void SetUpUIBlockPass();
  void UpdateUI();
  void UpdateCountdown();
  void ShowClaim(PassTrack track, int row);
  engine::Routine AnimClaimRewards(int tiers);
  engine::Routine ScrollTo(int row, float seconds);

  ui::Context& context_;
  BlockPassController& pass_;
  player::UserController user_;

  AvatarView* avatar_ = nullptr;
  engine::Text* countdown_ = nullptr;
  ui::ProgressBar* progress_ = nullptr;
  engine::Text* tierCount_ = nullptr;
  engine::Node* completeMark_ = nullptr;
  engine::Node* btnActive_ = nullptr;
  engine::Node* goldenHeading_ = nullptr;
  engine::ScrollView* list_ = nullptr;
  std::vector<ItemScrollBlockPass*> rows_;
  BonusCaseBlockPass* bonusCase_ = nullptr;
  ItemInfoChestBlockPass* tooltip_ = nullptr;
  ui::RewardFlyIn* flyIn_ = nullptr;
  engine::Node* tutorial_ = nullptr;
  /// While it runs, the rows show the ended season.
  engine::Task autoClaim_;
};

}  // namespace events
