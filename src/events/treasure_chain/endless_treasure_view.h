#pragma once

#include <vector>

#include "events/view_context.h"
#include "ui/theme/buttons.h"

namespace events {

class ClaimEffect;
class EndlessTreasureController;
class ItemTreasure;
class PopupInfoTreasure;

/// The treasure chain on the home screen: its button, and the cave in which the next six chests
/// hang from one winding chain.
class EndlessTreasureView final : public engine::Component {
 public:
  EndlessTreasureView(engine::Node& node, const ViewContext& context,
                      EndlessTreasureController& chain);

  /// Brings the button and the countdowns up to date.
  void Refresh();

  /// Opens the panel, whatever the calendar says.
  void Show();
  /// Fades out; with an action it vanishes at once instead, and runs that in the next frame.
  void Hide(engine::Action actionDone = {});
  bool IsShowing() const { return isShowing_; }

 private:
  void BuildCave();
  void BuildChain();
  void PlaceChests();
  /// Slides the chain one place on, after that chest was taken.
  void ShowTreasure(int taken);
  void ShowLinks();
  int ChestsInView() const;

  ViewContext context_;
  EndlessTreasureController& chain_;
  ui::SideButton& iconInHome_;
  engine::Text* textTime_;
  std::vector<ItemTreasure*> chests_;
  /// Each leads from one slot to the next.
  std::vector<engine::Node*> links_;
  engine::Node* finished_;
  PopupInfoTreasure* tooltip_;
  ClaimEffect* claimEffect_;
  engine::Task fading_;
  bool isShowing_ = false;
};

}  // namespace events
