#pragma once

#include <string>

#include "engine/core/wall_clock.h"
#include "engine/flow/scope.h"
#include "events/rule_context.h"
#include "events/treasure_chain/chests.h"

namespace events {

/// The treasure chain: chests that are taken in order, most of them free. A chain is offered for
/// five days of local time, and replaced eight days after its start or three after its last chest.
class EndlessTreasureController {
 public:
  /// Starts a chain if one is due, and from then on watches the calendar twice a second.
  explicit EndlessTreasureController(const RuleContext& context);

  bool IsCanActiveEndlessTreasure() const;
  /// Whether the home screen shows the chain's button.
  bool IsOffered() const;
  /// The position of the only chest that can be taken; past the last when the chain is finished.
  int IndexTreasure() const;
  bool IsFinished() const;
  /// Whether a free chest is waiting behind the home button.
  bool CheckNotiAttention() const;

  /// Pays the chest and moves on; false, with nothing paid, unless it is current and free.
  bool TakeReward(int index);
  /// Moves on if the product buys the current chest. The purchase itself pays the chest's contents,
  /// wherever the chain stands by then.
  void BuyTreasure(std::string_view id);
  /// Does nothing below level 15.
  void CreateNewEndlessTreasure();

  /// For the panel: 4d 23:59, and below a day 23:59:59.
  std::string TextTime() const;
  /// For the button: 4d 23h, and below a day 23:59:59.
  std::string TextTimeInButton() const;

  /// With the position of the chest that was taken.
  engine::Signal<int> chestTaken;
  engine::Signal<> chainStarted;
  /// After each look at the calendar.
  engine::Signal<> ticked;

 private:
  void GetTreasure();
  /// Since the start, or since the finish if that was in this run of the game.
  engine::Ticks Age() const;
  engine::Routine Calendar();

  RuleContext context_;
  engine::LocalTime timeStartTreasure_;
  engine::Scope scope_;
};

}  // namespace events
