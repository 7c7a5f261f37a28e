#pragma once

#include "events/view_context.h"

namespace events {

struct Events;
class BlockPassView;
class EndlessTreasureView;
class PackagesSalePopup;
class PiggyBankPopup;
class ProfilePopup;
class TreasureIslandView;
class WinStreakView;

/// The side buttons and screens of every feature, built by the home screen into its own nodes,
/// which own them. Each view follows its rules and shows its button by itself.
struct EventViews {
  EventViews(const ViewContext& context, Events& events);

  /// Brings every button and attention dot up to date, as when the home tab is rebuilt.
  void Refresh();

  BlockPassView& blockPass;
  PackagesSalePopup& packagesSale;
  PiggyBankPopup& piggyBank;
  ProfilePopup& profile;
  TreasureIslandView& treasureIsland;
  WinStreakView& winStreak;
  EndlessTreasureView& treasureChain;
};

}  // namespace events
