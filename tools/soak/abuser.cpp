#include "soak/abuser.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <regex>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <unistd.h>

#include "app/game.h"
#include "board/game_controller.h"
#include "level/level_text.h"
#include "platform/services/stand_ins.h"
#include "platform/storage/sqlite_preferences.h"
#include "playtest/game_program.h"
#include "screens/gameplay/scene_gameplay_controller.h"

namespace soak {
namespace {

namespace fs = std::filesystem;

constexpr std::array kWallet = {"Coin", "CountBoosterAddQueuePlace",
                                "CountBoosterGetHumanAroundHole", "CountBoosterGetHumanSameColor",
                                "CurrentLife"};

/// The longest that a screen may show no button at all: a test ad's countdown, a level's end.
constexpr double kLongestWithoutButton = 60;
/// Presses that must be enough to come home from any screen.
constexpr int kPressesHome = 60;
constexpr int kActionsBetweenWaysHome = 150;
constexpr int kHoles = 7;
/// More than the levels of the pack have.
constexpr int kMostHoles = 16;
/// A phone, a tall phone and a tablet, in pixels.
constexpr std::array<engine::Vec2, 3> kWindowSizes = {{{540, 960}, {540, 1200}, {768, 1024}}};

/// Parts of the names of buttons that lead home, close or go back, by preference. In a level the
/// way is through its settings.
constexpr std::array kWaysBack = {"Home", "QuitConfirm", "Close", "Cancel",  "Back",
                                  "Next", "Claim",       "Later", "Settings"};

/// Parts of the names of buttons that buy, claim or lead there.
constexpr std::array kWaysToSpend = {"Buy",     "Claim",   "Chest",         "Golden",   "Refill",
                                     "Piggy",   "Pass",    "TreasureChain", "Continue", "Lives",
                                     "WatchAd", "AdClose", "Next"};

/// What a number looks like that was not formatted as one: not a number, infinite, in exponent
/// form, or a format's placeholder left.
const std::regex kUnformatted(R"((^|[^a-z])(nan|inf)([^a-z]|$)|[{}]|\de[+-]?\d)",
                              std::regex::icase);

bool HasPart(const std::string& name, std::string_view part) {
  return name.find(part) != std::string::npos;
}

}  // namespace

std::string AbuseLevel() {
  constexpr int kRows = 4;
  constexpr int kSide = 16;
  level::LevelDataJson level{.SizeX = kSide, .SizeY = kSide};
  auto& cups = level.ListVerticalHoleExitJsons.emplace_back().ListHoleExitJson;
  for (int color = 0; color < kHoles; ++color) {
    // Two colours a row, a hole at each end and their groups between, four of each.
    const int row = color / 2;
    const bool isRight = color % 2 == 1;
    const int top = kSide - 2 - kRows * row;
    level.listHoles.push_back({.indexX = isRight ? kSide - 4 : 0,
                               .indexY = top - 2,
                               .ColorIdHole = color,
                               .indexInListHole = color,
                               .KeyHole = level::kNoKey});
    for (const int y : {top, top - 2}) {
      for (const int x : {4, 6}) {
        level.ListGroupHuman.push_back(
            {.ColorIdGroup = color, .indexX = x + (isRight ? 4 : 0), .indexY = y});
      }
    }
    cups.push_back({color});
  }
  constexpr int kBombHole = 3;
  level.listHoles[kBombHole].CountDownBomb = 4;
  return level::WriteLevel(level, level::JsonLayout::Compact);
}

const std::vector<Save>& Saves() {
  static const std::vector<Save> saves = {
      {1, {}},
      {6, {{"Coin", 0}, {"CurrentLife", 1}}},
      {12, {{"Coin", 5000}, {"CountBoosterAddQueuePlace", 0}}},
      {21, {{"Coin", 900}, {"CurrentLife", 0}}},
      {31, {{"Coin", 300}, {"HaveRemoveAds", 1}}},
      {61, {{"Coin", 2'000'000'000}, {"CountBoosterGetHumanSameColor", 0}}},
      // The pack's own levels: an early one, and one past the last file, which loops.
      {8, {{"Coin", 2000}}, true, true},
      {420, {{"Coin", 2000}, {"CurrentLife", 3}}, true, true},
      // In a Treasure Island run, on a win streak, with the season pass near its end.
      {45,
       {{"TreasureIsland_IsJoiningEvent", 1},
        {"CurrentStepTreasureIsland", 5},
        {"IsJoiningEventWinStreak", 1},
        {"WS_currentPoint", 7},
        {"CurrentStateBlockPass", 27},
        {"CurrentLife", 2}}},
  };
  return saves;
}

Abuser::Abuser(std::string dataDir, std::uint64_t seed, const Save& save, Temper temper,
               Committed committed)
    : random_(seed),
      temper_(temper),
      checksWallet_(save.isSound),
      committed_(std::move(committed)),
      windowSize_(kWindowSizes.at(seed % kWindowSizes.size())),
      driver_(playtest::GameLauncher(),
              {.dataDir = std::move(dataDir),
               .seed = seed,
               .windowSize = windowSize_,
               .levelJson = save.playsThePack ? std::nullopt : std::optional(AbuseLevel())}) {
  Watch();
  if (save.level > 1) driver_.Preferences().SetInt("FirstTimePlayGame", 1);
  driver_.Preferences().SetInt("CurrentLevel", save.level);
  for (const auto& [key, value] : save.stored) driver_.Preferences().Set(key, value);
  WaitForLoading();
}

void Abuser::Act() {
  ++actions_;
  const int roll = Between(0, 99);
  if (temper_ == Temper::Spender) {
    if (roll < 60) {
      PressToSpend();
    } else if (roll < 70 && IsPlaying()) {
      TapHole();
    } else if (roll < 85) {
      PressAny();
    } else {
      driver_.Wait(Between(2, 20) / 10.0);
    }
  } else if (IsPlaying() && Between(0, 1) == 0) {  // NOLINT(bugprone-branch-clone)
    // In a level, half the actions are taps, and a tap also has its share of the other half.
    TapHole();
  } else if (roll < 40) {
    PressAny();
  } else if (roll < 48) {
    DoubleTap();
  } else if (roll < 63) {
    TapHole();
  } else if (roll < 68) {
    driver_.Click(
        {static_cast<float>(Between(0, 539)) + 0.5f, static_cast<float>(Between(0, 959)) + 0.5f});
  } else if (roll < 83) {
    driver_.Wait(Between(1, 40) / 10.0);
  } else if (roll < 86) {
    driver_.Wait(Between(10, 120));
  } else if (roll < 90) {
    JumpClock();
  } else if (roll < 92) {
    Relaunch();
  } else if (roll < 97) {
    BreakServices();
  } else {
    driver_.Events().linkOpened.Emit(Between(0, 1) ? "quendrix://friend?from=abuse"
                                                   : "quendrix://event?x=1");
  }
  CheckWallet();
  CheckTexts();
  CheckButtonsComeBack();
}

void Abuser::GoHome() {
  for (int press = 0; press < kPressesHome && !IsAtHome(); ++press) {
    CheckButtonsComeBack();
    const std::vector<std::string> buttons = driver_.Buttons();
    std::string chosen = AnyOf(buttons);
    // Now and then another button, lest two popups send each other back and forth; else the first
    // way back that is there, however far down the list.
    const bool takesAWayBack = Between(0, 4) != 0;
    for (const char* way : kWaysBack) {
      if (!takesAWayBack) break;
      const auto found = std::ranges::find_if(
          buttons, [way](const std::string& name) { return HasPart(name, way); });
      if (found != buttons.end()) {
        chosen = *found;
        break;
      }
    }
    driver_.Press(chosen);
    driver_.Wait(0.6);
  }
  if (!IsAtHome()) throw Fault("no way home, " + Screen());
}

void Abuser::VisitHome() {
  GoHome();
  for (const std::string& button : driver_.Buttons()) {
    if (button == "Play") continue;
    Press(button);
    driver_.Wait(1);
    CheckWallet();
    CheckTexts();
    GoHome();
  }
}

void Abuser::Play() {
  Press("Play");
  driver_.Wait(1);
  board::GameController* board = Board();
  if (!(board && board->HasLevel()) && !driver_.CanPress("LifeRefill")) {
    throw Fault("the play button leads nowhere, " + Screen());
  }
}

const std::string& Abuser::AnyOf(const std::vector<std::string>& names) {
  return names.at(static_cast<std::size_t>(Between(0, static_cast<int>(names.size()) - 1)));
}

app::Game& Abuser::Game() { return playtest::GameOf(driver_); }

board::GameController* Abuser::Board() {
  screens::SceneGameplayController* gameplay = Game().Gameplay();
  return gameplay ? &gameplay->Board() : nullptr;
}

bool Abuser::IsPlaying() {
  board::GameController* board = Board();
  return board && board->HasLevel() && board->GetOutcome() == board::Outcome::Playing;
}

bool Abuser::IsAtHome() {
  board::GameController* board = Board();
  return driver_.CanPress("Play") && !(board && board->HasLevel());
}

std::string Abuser::Screen() {
  return fmt::format("after {} actions, texts {}, buttons {}", actions_, driver_.Texts(),
                     driver_.Buttons());
}

void Abuser::Watch() {
  if (committed_)
    dynamic_cast<platform::SqlitePreferences&>(driver_.Preferences()).committed = committed_;
}

void Abuser::WaitForLoading() {
  if (!driver_.WaitUntil([this] { return Game().IsLoaded(); })) throw Fault("loading hangs");
  driver_.Wait(0.4);
}

void Abuser::Press(const std::string& button) {
  pressed_.insert(button);
  driver_.Press(button);
}

void Abuser::PressAny() {
  const std::vector<std::string> buttons = driver_.Buttons();
  if (buttons.empty()) return;
  Press(AnyOf(buttons));
  driver_.Wait(Between(0, 6) / 10.0);
}

void Abuser::PressToSpend() {
  std::vector<std::string> buttons = driver_.Buttons();
  if (std::ranges::find(buttons, "StoreBuy") != buttons.end()) {
    Press("StoreBuy");
  } else {
    std::erase_if(buttons, [](const std::string& name) {
      return std::ranges::none_of(kWaysToSpend,
                                  [&name](const char* part) { return HasPart(name, part); });
    });
    if (buttons.empty()) return PressAny();
    Press(AnyOf(buttons));
  }
  driver_.Wait(Between(1, 8) / 10.0);
}

// Two taps on one spot, a frame apart: whatever the first opens or closes takes the second.
void Abuser::DoubleTap() {
  const std::vector<std::string> buttons = driver_.Buttons();
  if (buttons.empty()) return;
  const engine::Vec2 pixel = driver_.Aim(AnyOf(buttons));
  driver_.Click(pixel);
  driver_.Click(pixel);
}

void Abuser::TapHole() {
  board::GameController* board = Board();
  if (!board || !board->HasLevel()) return PressAny();
  if (const auto point = board->PointOfHole(Between(0, kMostHoles - 1))) {
    driver_.Click(driver_.PixelOf(*point));
  }
}

// Either way: the player sets the device's clock, or comes back days later.
void Abuser::JumpClock() {
  constexpr double kDay = 86'400;
  constexpr std::array kSeconds = {-3 * kDay, -3'600.0, 59.0, 1'800.0, kDay, 40 * kDay};
  driver_.Skip(kSeconds.at(static_cast<std::size_t>(Between(0, kSeconds.size() - 1))));
}

void Abuser::Relaunch() {
  driver_.Restart();
  Watch();
  driver_.Clock().Advance(std::chrono::seconds(Between(0, 90'000)));
  // Before the store answers for the first time, so that it can stay out of reach.
  driver_.Start();
  ApplyBrokenServices();
  WaitForLoading();
}

void Abuser::BreakServices() {
  broken_ = static_cast<unsigned>(Between(0, 1023));
  ApplyBrokenServices();
}

void Abuser::ApplyBrokenServices() {
  platform::StandIns& standIns = playtest::StandInsOf(driver_);
  const auto isBroken = [this](int bit) { return (broken_ >> bit & 1) != 0; };
  standIns.store.declinesPayments = isBroken(0);
  standIns.store.dropsDeliveries = isBroken(1);
  standIns.store.dropsConfirmations = isBroken(2);
  standIns.store.isUnreachable = isBroken(9);
  standIns.adNetwork.hasNoFill = isBroken(3);
  standIns.adNetwork.failsToDisplay = isBroken(4);
  standIns.analytics.isUnavailable = isBroken(5);
  standIns.attribution.isBroken = isBroken(6);
  standIns.review.refusesTickets = isBroken(7);
  standIns.review.failsToLaunch = isBroken(7);
  if (isBroken(8)) {
    standIns.remoteConfig.failure = services::FetchStatus::Error;
  } else {
    standIns.remoteConfig.failure.reset();
  }
}

void Abuser::CheckWallet() {
  if (!checksWallet_) return;
  for (const char* key : kWallet) {
    if (const int value = driver_.Preferences().GetInt(key); value < 0) {
      throw Fault(fmt::format("{} is {}, {}", key, value, Screen()));
    }
  }
}

// No text on screen is a number that failed to format, whatever the save; with a sound save, no
// count, price or time on screen is below zero. A text of a minus and digits alone is what a step
// costs, as the life that quitting a level takes.
void Abuser::CheckTexts() {
  for (const std::string& text : driver_.Texts()) {
    if (std::regex_search(text, kUnformatted)) {
      throw Fault(fmt::format("\"{}\" shows, {}", text, Screen()));
    }
    // A spoilt save may hold a name such as "9999-99-99".
    if (!checksWallet_) continue;
    if (text.size() > 1 && text[0] == '-' &&
        std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isdigit(c) != 0; })) {
      continue;
    }
    for (std::size_t minus = text.find('-'); minus != std::string::npos;
         minus = text.find('-', minus + 1)) {
      if (minus + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[minus + 1]))) {
        throw Fault(fmt::format("\"{}\" shows, {}", text, Screen()));
      }
    }
  }
}

// A screen may be without buttons for a while, never for good.
void Abuser::CheckButtonsComeBack() {
  if (!driver_.Buttons().empty()) return;
  if (!driver_.WaitUntil([this] { return !driver_.Buttons().empty(); }, kLongestWithoutButton)) {
    throw Fault("no way out, " + Screen());
  }
}

AbuseReport RunAbuse(std::int64_t frames, std::uint64_t seed) {
  const std::int64_t share = frames / static_cast<std::int64_t>(Saves().size());
  AbuseReport report;
  for (std::size_t index = 0; index < Saves().size(); ++index) {
    const Save& save = Saves()[index];
    const fs::path folder =
        fs::temp_directory_path() / fmt::format("quendrix-abuse-{}-{}-{}", getpid(), seed, index);
    fs::create_directories(folder);
    try {
      Abuser abuser(folder, seed * Saves().size() + index, save);
      while (abuser.Frames() < share) {
        abuser.Act();
        if (abuser.Actions() % kActionsBetweenWaysHome == 0) abuser.GoHome();
      }
      abuser.GoHome();
      report.frames += abuser.Frames();
      report.actions += abuser.Actions();
      report.pressed.insert(abuser.Pressed().begin(), abuser.Pressed().end());
    } catch (const std::exception& error) {
      fs::remove_all(folder);
      throw Fault(
          fmt::format("from the save at level {}, seed {}: {}", save.level, seed, error.what()));
    }
    fs::remove_all(folder);
  }
  return report;
}

}  // namespace soak
