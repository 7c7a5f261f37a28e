#pragma once

#include "player/daily_reward_limit.h"
#include "screens/context.h"
#include "ui/theme/theme.h"
#include "ui/zb_base_pop_up.h"

namespace screens {

class EventStakeView;
class RewardedAdButton;
class SceneGameplayController;

/// Ends a lost level. Its continue panel sells a revive, for coins or an ad; its lost panel leads
/// to a retry or home.
class PopupLoseController final : public ui::ZBBasePopUp {
 public:
  static constexpr int priceContinue = 900;

  PopupLoseController(engine::Node& node, SceneGameplayController& scene);

  /// For a new loss: the continue panel where the board can be revived, else the lost panel.
  void Show() override;
  /// The lost panel once more, for a loss that has been given up already.
  void ShowLostPanel();
  void Hide() override;

 private:
  void OnStart() override { allowance_.CheckDay(); }

  void BuildContinuePanel();
  void BuildLostPanel();
  void CheckTextDesAndUIInPopup();
  void CheckListPackSuggest();

  void ContinueLevel();
  void OnButtonWatchAdsContinue();
  void Revive(std::string_view analyticsEvent);
  void SeeingBoard();
  void EndSeeBoard();

  void OnButtonClose();
  void ClosePanelContinue();
  void GoHome();
  void RetryLevel();
  bool GiveUp();

  SceneGameplayController& scene_;
  Context& context_;
  player::DailyRewardLimit allowance_;
  engine::Node& popupContinue_;
  engine::Node& popupLost_;
  engine::Text* textTitleContinueLose_ = nullptr;
  engine::Image* cause_ = nullptr;
  EventStakeView* stake_ = nullptr;
  engine::Text* description_ = nullptr;
  RewardedAdButton* btnWatchAdsContinue_ = nullptr;
  engine::Node* packSlot_ = nullptr;
  engine::Text* textLost_ = nullptr;
  engine::Node* btnRetryLostPanel_ = nullptr;
  engine::Task fading_;
  bool hasWarned_ = false;
  bool hasGivenUp_ = false;
};

}  // namespace screens
