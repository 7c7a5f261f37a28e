#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "board/features.h"
#include "board/game_controller.h"
#include "board/host.h"
#include "engine/core/wall_clock.h"
#include "player/game_resource_data.h"
#include "player/lives_state.h"
#include "support/test_ui.h"

namespace support {

/// Notes what the board asks of it, a word or two for each call.
struct RecordingHost final : board::Host {
  bool HasRemovedAds() const override { return hasRemovedAds; }
  bool CheckInterAdsAvailable() const override { return hasInterstitial; }
  bool IsEventAtStake() const override { return isEventAtStake; }
  bool IsBoardCovered() const override { return isBoardCovered; }

  void ShowNotice(std::string_view text) override { Note(text); }
  void SwitchToHome() override { Note("home"); }
  void ShowNewFeature(const board::DataFeature& feature) override { Note(feature.nameFeature); }
  void ShowBoosterIntroduction(player::Booster booster) override {
    Note("introduce ", player::IndexOf(booster));
  }
  void ShowBuyBooster(player::Booster booster) override { Note("buy ", player::IndexOf(booster)); }
  void ShowNoAdsOffer() override { Note("no ads"); }
  void ShowSettings() override { Note("settings"); }
  void ShowConfirmRestart() override { Note("confirm"); }
  void ShowWinPopup() override { Note("win"); }
  void ShowLosePopup() override { Note("lose"); }
  void ShowBreakPopup() override { Note("break"); }
  void RateAndReview() override { Note("review"); }
  void RequestNotificationPermission() override { Note("permission"); }
  void AddSeasonPassPoints(int points) override { Note("points ", points); }
  void AdvanceWinStreak() override { Note("streak"); }
  void UpdatePlayLevelUserProperty(int level) override { Note("level ", level); }
  void ReportEvent(std::string_view name) override { Note(name); }
  void LogCompleteLevel(int level) override { Note("complete ", level); }

  void Note(std::string_view call) { calls.emplace_back(call); }
  void Note(const char* call, int number) { Note(call + std::to_string(number)); }
  std::ptrdiff_t Count(std::string_view call) const { return std::ranges::count(calls, call); }
  /// The calls since the last time.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }

  std::vector<std::string> calls;
  bool hasRemovedAds = false;
  bool hasInterstitial = false;
  bool isEventAtStake = false;
  bool isBoardCovered = false;
};

/// A real `GameController` on a stage that draws nothing, for a player with a fresh save.
struct BoardRig : TestUi {
  /// Without a source, every file is `record`.
  explicit BoardRig(board::LevelSource levels = {})
      : game(root.AddChild().Fill().Add<board::GameController>(board::Dependencies{
            context, preferences, wallet, lives, host, levels ? levels : [this](int) {
              return level::LevelResult{record, {}};
            }})) {}

  /// Starts that level as a new one.
  void Load(int levelNumber) {
    wallet.SetCurrentlevel(levelNumber);
    game.LoadLevel(/*isLoadNewLevel=*/true);
  }
  /// The default level has all boosters and announces nothing. The calls of the start are dropped.
  void Load(level::LevelDataJson served, int levelNumber = 100) {
    record = std::move(served);
    Load(levelNumber);
    host.Take();
  }

  /// Both go through the real pointer, and take two frames. The hole or cell must exist.
  void TapHole(int fileIndex) { Click(game.PointOfHole(fileIndex).value()); }
  void TapCell(int x, int y) { Click(game.PointOfCell(x, y).value()); }

  /// Runs frames until nothing is under way; false when that takes over two minutes of game time.
  bool Settle() {
    constexpr int kLimit = 120 * 60;
    for (int frame = 0; frame < kLimit && !game.IsSettled(); ++frame) Frames(1);
    return game.IsSettled();
  }
  /// Taps each hole in turn and lets it settle.
  bool Play(const std::vector<int>& holes) {
    return std::ranges::all_of(holes, [this](int hole) {
      TapHole(hole);
      return Settle();
    });
  }

  board::Snapshot State() const { return game.TakeSnapshot().value(); }

  engine::ManualClock clock{std::chrono::sys_days(std::chrono::year(2027) / 3 / 10)};
  player::GameResourceData wallet{preferences};
  player::LivesState lives{preferences, clock};
  RecordingHost host;
  level::LevelDataJson record;
  board::GameController& game;
};

}  // namespace support
