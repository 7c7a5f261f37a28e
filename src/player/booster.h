/*
 * Keeps the fixed facts of the boosters in a compile-time table and finds them by enum value. An
 * enumerator's number is its row, so the enum and the table must keep the same order, and a new
 * booster needs an entry in the enum, in `kBoosters` and in the table.
 */
#pragma once

#include <array>
#include <string_view>

#include "player/constants.h"

namespace player {

/// Numbered as the booster buttons, from the left.
enum class Booster { AddQueuePlace = 0, GetHumanAroundHole = 1, GetHumanSameColor = 2 };

inline constexpr std::array kBoosters{Booster::AddQueuePlace, Booster::GetHumanAroundHole,
                                      Booster::GetHumanSameColor};

struct BoosterInfo {
  std::string_view name;
  std::string_view description;
  int unlockLevel;
  /// Of one, in coins.
  int price;
  /// Where the wallet keeps its count.
  std::string_view countKey;
};

// The size follows `kBoosters`: a row too many does not compile, but a missing one is silently
// filled with empty texts and zeros.
inline constexpr std::array<BoosterInfo, kBoosters.size()> kBoosterTable{{
    {"Extra Queue", "Adds +1 Queue Slot", CONSTANT::LevelUnlockBoosterAddQueuePlace,
     CONSTANT::PriceBoosterAddQueuePlace, CONSTANT::CountBoosterAddQueuePlace},
    {"Rainbow Blender", " Pull surrounding fruits", CONSTANT::LevelUnlockBoosterGetHumanAroundHole,
     CONSTANT::PriceBoosterGetHumanAroundHole, CONSTANT::CountBoosterGetHumanAroundHole},
    {"Flying Blender", "Collect a group of same fruit",
     CONSTANT::LevelUnlockBoosterGetHumanSameColor, CONSTANT::PriceBoosterGetHumanSameColor,
     CONSTANT::CountBoosterGetHumanSameColor},
}};

constexpr int IndexOf(Booster booster) { return static_cast<int>(booster); }
constexpr const BoosterInfo& InfoOf(Booster booster) { return kBoosterTable[IndexOf(booster)]; }

}  // namespace player
