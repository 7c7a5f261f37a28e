#pragma once

#include <functional>
#include <map>

#include "screens/context.h"
#include "screens/home/home_offers.h"
#include "ui/theme/buttons.h"

namespace ui {
class ZBBasePopUp;
}

namespace screens {

class LevelRow;

/// The home tab: the level row between two columns of side buttons, and the offers that open from
/// those or by themselves.
class TabHomeController final : public engine::Component {
 public:
  TabHomeController(engine::Node& node, Context& context);

  /// Each lays out the side buttons that are added to it, and shrinks where they would not fit.
  engine::Node& LeftButtons() const { return parentButtonsLeft_; }
  engine::Node& RightButtons() const { return parentButtonsRight_; }

  /// Says what opens for an offer. It outlives the tab.
  void SetOfferPopup(Offer offer, ui::ZBBasePopUp& popup);
  void SetOfferPopup(Offer offer, engine::Action show, std::function<bool()> isShowing);

  /// Rebuilds the level row and the buttons.
  void SetUpTabHome();
  void CheckActiveButtonAndEventsTabHome();
  /// Opens the first offer that is due and was never shown.
  void CheckActiveFirstPopupPacksIAP();
  /// Opens an offer for a player who is stuck, unless one is open.
  void CheckActivePopupPacksIAP();

  /// The side buttons are being brought up to date; whoever has added one does the same.
  engine::Signal<> refreshing;

 private:
  struct OfferPopup {
    engine::Action show;
    std::function<bool()> isShowing;
  };

  void LateUpdate() override;
  engine::Node& AddOfferButton(Offer offer, std::string_view name, std::string_view picture,
                               std::string_view caption);
  void Open(std::optional<Offer> offer);

  Context& context_;
  LevelRow& levelRow_;
  engine::Node& parentButtonsLeft_;
  engine::Node& parentButtonsRight_;
  engine::Node& buttonNoAds_;
  engine::Node& buttonStarterPack_;
  engine::Node& buttonSupplyPack_;
  std::map<Offer, OfferPopup> popups_;
};

}  // namespace screens
