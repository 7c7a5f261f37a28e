#pragma once

#include "screens/context.h"
#include "ui/zb_base_pop_up.h"

namespace screens {

class FeatureProgressView;
class PiggyBankProgressView;
class SceneGameplayController;

/// Shows what a won level paid, and leads on: to the next level, or home where an event waits.
class PopupWinController final : public ui::ZBBasePopUp {
 public:
  PopupWinController(engine::Node& node, SceneGameplayController& scene);

  /// Once for each win, after the stored level has been raised: it feeds the piggy bank.
  void Show() override;

 private:
  enum class Destination {
    NextLevel,
    /// Home, for the next step of a Treasure Island run.
    Island,
    /// Home, because an event has a reward that the player has not been told of.
    ClaimNotice,
  };

  void OnCompleteHide() override;

  void SetUpUIWin();
  void FeedPiggyBank();
  void NextLevel();
  void OnButtonWatchAds();
  Destination ChooseDestination() const;

  SceneGameplayController& scene_;
  Context& context_;
  engine::Node& confettiWin_;
  engine::Node& confettiWinLoop_;
  /// Holds the coin reward and the piggy bank, of which one shows.
  engine::Node* prize_ = nullptr;
  engine::Node* objectCoinReward_ = nullptr;
  PiggyBankProgressView* piggyBank_ = nullptr;
  FeatureProgressView* newFeature_ = nullptr;
  engine::Node* btnWatchAds_ = nullptr;
  Destination destination_ = Destination::NextLevel;
};

}  // namespace screens
