#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/device/preferences.h"
#include "playtest/driver.h"

namespace app {
class Game;
}
namespace board {
class GameController;
}

namespace soak {

/// What a player must never meet: a screen that offers no way on, a wallet below zero.
class Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The small level that the abuse serves for every level: seven holes, one cup of each colour in
/// their order, and a bomb on the fourth hole. The right order wins; most others lose, either way.
std::string AbuseLevel();

/// A save to start from.
struct Save {
  int level = 1;
  engine::Preferences::Values stored;
  /// False for a save that a test has spoilt, whose wallet may read below zero from the start.
  bool isSound = true;
  /// The game's own levels, in place of the small one.
  bool playsThePack = false;
};

/// A fresh install, and players further on with more or less in their wallets.
const std::vector<Save>& Saves();

enum class Temper {
  /// Presses anything, taps the board, jumps the clock, restarts, breaks the services.
  Wild,
  /// Makes for whatever buys or claims, and leaves the clock and the services alone.
  Spender,
};

/// The real game with its stand-ins, played by a random player from one save. Each action checks
/// that no wallet value is below zero and that a screen without buttons gets one back; each throws
/// `Fault` or, for a step that could not be done, `playtest::Error`.
class Abuser {
 public:
  using Committed = std::function<void(const engine::Preferences::Values&)>;

  /// `committed` hears of every commit of the save, with all that it then holds.
  Abuser(std::string dataDir, std::uint64_t seed, const Save& save, Temper temper = Temper::Wild,
         Committed committed = {});

  void Act();
  /// From whatever shows, a player who presses what closes or goes back comes home.
  void GoHome();
  /// Comes home, and opens and leaves each thing that home offers but the level.
  void VisitHome();
  /// From home: the play button starts the level, or offers lives where there are none.
  void Play();

  std::int64_t Frames() const { return driver_.FrameCount(); }
  int Actions() const { return actions_; }
  /// Every button that a random press has reached.
  const std::set<std::string>& Pressed() const { return pressed_; }
  playtest::Driver& Driver() { return driver_; }

 private:
  /// Of [low, high].
  int Between(int low, int high) { return random_.Range(low, high + 1); }
  const std::string& AnyOf(const std::vector<std::string>& names);

  app::Game& Game();
  board::GameController* Board();
  bool IsPlaying();
  bool IsAtHome();
  std::string Screen();

  void Watch();
  void WaitForLoading();
  void Press(const std::string& button);
  void PressAny();
  void PressToSpend();
  void DoubleTap();
  void TapHole();
  void JumpClock();
  void Relaunch();
  void BreakServices();
  void ApplyBrokenServices();
  void CheckWallet();
  void CheckTexts();
  void CheckButtonsComeBack();

  engine::Random random_;
  Temper temper_;
  bool checksWallet_;
  Committed committed_;
  /// Of the window, in pixels: a phone's, a tall phone's or a tablet's, by the seed.
  engine::Vec2 windowSize_;
  playtest::Driver driver_;
  unsigned broken_ = 0;
  int actions_ = 0;
  std::set<std::string> pressed_;
};

struct AbuseReport {
  std::int64_t frames = 0;
  int actions = 0;
  std::set<std::string> pressed;
};

/// Wild play for about so many frames in all, an equal share from each save in a data folder of its
/// own, coming home now and then and at the end of each. Throws `Fault` or `playtest::Error`,
/// naming the save.
AbuseReport RunAbuse(std::int64_t frames, std::uint64_t seed);

}  // namespace soak
