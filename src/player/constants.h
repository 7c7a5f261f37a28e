#pragma once

#include <array>
#include <string_view>

/// The tuning values, animation triggers and storage keys that several features share.
namespace player::CONSTANT {

// Animation triggers. "Up" is towards the viewer, to a lower row; "Back" is away, to a higher one.

inline constexpr std::string_view Trigger_TurnLeft = "TurnLeft";
inline constexpr std::string_view Trigger_TurnRight = "TurnRight";
inline constexpr std::string_view Trigger_TurnUp = "TurnUp";
inline constexpr std::string_view Trigger_TurnBack = "TurnBack";
inline constexpr std::string_view Trigger_HoleActive = "HoleActive";
inline constexpr std::string_view Trigger_HolePunchScale = "HolePunchScale";
inline constexpr std::string_view Trigger_HoleSlowStop = "HoleSlowStop";
inline constexpr std::string_view Trigger_HoleSlowStopShort = "HoleSlowStopShort";

/// A jump picks one of its direction's four.
using JumpTriggers = std::array<std::string_view, 4>;
inline constexpr JumpTriggers listTriggerJumpLeft{"JumpLeft1", "JumpLeft2", "JumpLeft3",
                                                  "JumpLeft4"};
inline constexpr JumpTriggers listTriggerJumpRight{"JumpRight1", "JumpRight2", "JumpRight3",
                                                   "JumpRight4"};
inline constexpr JumpTriggers listTriggerJumpUp{"JumpUp1", "JumpUp2", "JumpUp3", "JumpUp4"};
inline constexpr JumpTriggers listTriggerJumpBack{"JumpBack1", "JumpBack2", "JumpBack3",
                                                  "JumpBack4"};

// Timings, in seconds.

inline constexpr float TimeHumanJump = 0.6f;
/// In world units a second.
inline constexpr float SpeedHumanMove = 5.0f;
/// The flight from a hole into a cup, and the stagger between two such flights.
inline constexpr float TimeHumanToHoleExit = 0.5f;
inline constexpr float TimePerHumanToHoleExit = 0.02f;
/// The rise of the juice in an exit cup.
inline constexpr float TimeRotNuocHoleExit = 0.5f;
/// The tilt of a flying cup while it pours.
inline constexpr float TimeNuocChay = 0.5f;
/// The scroll of a column after its front cup has left.
inline constexpr float TimeScrollVertical = 0.2f;
inline constexpr float TimePerHumanToQueuePlace = 0.02f;
/// The effects of Extra Queue, Rainbow Blender and Flying Blender.
inline constexpr float TimeUseBoosterAddQueuePlace = 0.3f;
inline constexpr float TimeAnimBooster2 = 1.5f;
inline constexpr float TimeAnimBooster3 = 2.0f;
/// The fade of a cup's fruit and of a character.
inline constexpr float TimeFadeCupVizez = 0.3f;

// The levels from which features are open.

inline constexpr int LevelUnlockBoosterAddQueuePlace = 5;
inline constexpr int LevelUnlockBoosterGetHumanAroundHole = 10;
inline constexpr int LevelUnlockBoosterGetHumanSameColor = 15;
inline constexpr int LevelUnlockBlockPass = 20;
inline constexpr int LevelUnlockWinStreakEvent = 30;
inline constexpr int LevelUnlockStarterPack = 11;
inline constexpr int LevelUnlockSupplyPack = 11;
inline constexpr int LevelUnlockTreasurePack = 30;
inline constexpr int LevelUnlockPiggyBank = 5;

// Prices and rewards, in coins.

inline constexpr int PriceBoosterAddQueuePlace = 300;
inline constexpr int PriceBoosterGetHumanAroundHole = 400;
inline constexpr int PriceBoosterGetHumanSameColor = 400;
inline constexpr int DefaultCoinWinGame = 40;

// The keys of `GameResourceData` and `LivesState`; go through those.

inline constexpr std::string_view Coin = "Coin";
inline constexpr std::string_view CurrentLevel = "CurrentLevel";
inline constexpr std::string_view CountBoosterAddQueuePlace = "CountBoosterAddQueuePlace";
inline constexpr std::string_view CountBoosterGetHumanAroundHole = "CountBoosterGetHumanAroundHole";
inline constexpr std::string_view CountBoosterGetHumanSameColor = "CountBoosterGetHumanSameColor";
inline constexpr std::string_view UserValuePurchase = "UserValuePurchase";
inline constexpr std::string_view CurrentLife = "CurrentLife";
inline constexpr std::string_view LastLifeTime = "LastLifeTime";
inline constexpr std::string_view FreePlayEndTime = "FreePlayEndTime";

// Keys of integers that read as 0 when absent, unless they name another default.

/// 1 once an interstitial ad has been shown.
inline constexpr std::string_view FirstShowInterAds = "FirstShowInterAds";
/// Interstitials since the last no-ads offer; `kDefaultCountShowInterAds` when absent.
inline constexpr std::string_view CountShowInterAds = "CountShowInterAds";
inline constexpr int kDefaultCountShowInterAds = 9;
/// 1 once the season pass screen has been opened.
inline constexpr std::string_view FirstOpenBlockPass = "FirstOpenBlockPass";
/// Not 0 while this season's golden ticket is held.
inline constexpr std::string_view IsBuyGoldenTicket = "IsBuyGoldenTicket";
inline constexpr std::string_view BoughtStarterpack = "BoughtStarterpack";
inline constexpr std::string_view BoughtSupplyPack = "BoughtSupplyPack";
/// Starts of the home tab since the supply pack was bought.
inline constexpr std::string_view CalculateSessionForSupplyPack = "CalculateSessionForSupplyPack";
inline constexpr std::string_view UnlockPackagesSale = "UnlockPackagesSale";
/// The sale package on offer; 1 when absent.
inline constexpr std::string_view CurrentPackageSale = "CurrentPackageSale";
/// The sale package last shown; 1 when absent.
inline constexpr std::string_view LastShowPackagesSale = "LastShowPackagesSale";
/// The sale package last bought; -1 when absent.
inline constexpr std::string_view LastBuyPackagesSale = "LastBuyPackagesSale";
/// 1 once a Treasure Island run has reached its seventh step, won or lost.
inline constexpr std::string_view FirstWinTreasureIsland = "FirstWinTreasureIsland";
/// Plays of the current level since the last win.
inline constexpr std::string_view CountFailLevel = "CountFailLevel";
/// The same count, kept only once the starter pack is bought.
inline constexpr std::string_view CountFailLevelForPackageSale = "CountFailLevelForPackageSale";
/// 1 once a reward was claimed after the last claim notice; 1 when absent.
inline constexpr std::string_view ClaimedRewardAfterNotice = "ClaimedRewardAfterNotice";
/// Wins in a row.
inline constexpr std::string_view LogWinStreak = "LogWinStreak";
/// Level starts without a win between them.
inline constexpr std::string_view LogLoseStreak = "LogLoseStreak";

// Keys of binary date texts.

inline constexpr std::string_view PackagesSaleStartTime = "PackagesSaleStartTime";
inline constexpr std::string_view PackagesSaleLastEndTime = "PackagesSaleLastEndTime";

}  // namespace player::CONSTANT
