/*
 * Plays a level on the real board controller with null devices and reports how the play ended. The
 * constructor builds the rig and loads the level; a play then presses holes and steps frames until
 * the board rests. `Play` follows a given list, while the two simulated players share `PlayBy` and
 * differ in the order in which they offer holes. Nothing here reloads the board between plays, so
 * a second play on the same `Replay` carries on where the first one stopped.
 */
#include "levels/replay.h"

#include <algorithm>

#include "board/game_controller.h"
#include "board/host.h"
#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "engine/device/null_devices.h"
#include "engine/device/preferences.h"
#include "engine/scene/input.h"
#include "engine/scene/stage.h"
#include "player/game_resource_data.h"
#include "player/lives_state.h"
#include "ui/context.h"
#include "ui/sound_controller.h"

namespace levels {
namespace {

// The game's own step. A larger one would be quicker, but the walks are timed in frames.
constexpr float kFrameSeconds = 1.0f / 60;
constexpr int kSettleFrameLimit = 120 * 60;
/// More taps than any level needs: a player who gets this far is going round in circles.
constexpr int kTapLimit = 400;

}  // namespace

// Members are built in the order of their declaration, so `game` stands last: its initialiser uses
// the ones above it, `record` included.
struct Replay::Rig {
  // The callback ignores the level number and hands out `record` each time. It captures `this`, so
  // a rig must stay where it was built.
  explicit Rig(const level::LevelDataJson& served)
      : record(served),
        game(root.AddChild().Fill().Add<board::GameController>(
            board::Dependencies{context, preferences, wallet, lives, host, [this](int) {
                                  return level::LevelResult{record, {}};
                                }})) {}

  void Frames(int count) {
    for (int i = 0; i < count; ++i) stage.Frame(kFrameSeconds);
  }
  // Runs a frame after posting, so that a press and its release fall into separate frames.
  void Press(engine::Vec2 canvasPoint, bool isDown) {
    const engine::Vec2 pixel = stage.CanvasToPixels().Apply(canvasPoint);
    stage.GetInput().Post(engine::PointerChanged{pixel, isDown});
    Frames(1);
  }

  // The devices outlive the stage, and the stage the board.
  engine::Preferences preferences;
  engine::NullAudio audio;
  engine::NullHaptics haptics;
  engine::NullAssets assets;
  engine::NullFonts fonts;
  engine::Stage stage{assets, fonts};
  engine::Node& root = stage.Root();
  ui::SoundController& sound = root.Spawn<ui::SoundController>(audio, haptics, preferences);
  ui::Context context{stage, sound, {}};
  engine::ManualClock clock{std::chrono::sys_days(std::chrono::year(2027) / 3 / 10)};
  player::GameResourceData wallet{preferences};
  player::LivesState lives{preferences, clock};
  board::Host host;
  level::LevelDataJson record;
  board::GameController& game;
};

Replay::Replay(const level::LevelDataJson& record, int levelNumber,
               std::optional<engine::Vec2> windowPixels)
    : rig_(std::make_unique<Rig>(record)) {
  // The stage gets its size before the level loads, so the board never starts on the default one.
  if (windowPixels) {
    rig_->stage.Resize(*windowPixels);
    rig_->Frames(1);
  }
  rig_->wallet.SetCurrentlevel(levelNumber);
  rig_->game.LoadLevel(/*isLoadNewLevel=*/true);
}

// Defined here because `Rig` is incomplete in the header, and `unique_ptr` needs the whole type to
// delete it.
Replay::~Replay() = default;

std::optional<engine::Vec2> Replay::PointOfCell(int x, int y) const {
  return rig_->game.PointOfCell(x, y);
}

engine::Vec2 Replay::CanvasSize() const { return rig_->stage.CanvasSize(); }

const engine::Node& Replay::Screen() const { return rig_->root; }

board::Snapshot Replay::State() const {
  return rig_->game.TakeSnapshot().value_or(board::Snapshot{});
}

bool Replay::TapAndSettle(int hole) {
  const std::optional<engine::Vec2> point = rig_->game.PointOfHole(hole);
  // A hole that is not on the board counts as settled, not as a hang: `PlayBy` then sees no change
  // and tries the next one.
  if (!point) return true;
  rig_->Press(*point, true);
  rig_->Press(*point, false);
  for (int frame = 0; frame < kSettleFrameLimit; ++frame) {
    if (rig_->game.IsSettled()) return true;
    rig_->Frames(1);
  }
  return rig_->game.IsSettled();
}

Playthrough Replay::Play(const Taps& taps) {
  Playthrough result;
  if (!rig_->game.HasLevel()) return result;
  for (int hole : taps) {
    // Recorded before the tap, so a tap that hangs is the last in the list; `PlayBy` leaves such a
    // tap out.
    result.taps.push_back(hole);
    if (!TapAndSettle(hole)) {
      result.isHung = true;
      break;
    }
    result.outcome = rig_->game.GetOutcome();
    if (result.outcome != board::Outcome::Playing) break;
  }
  return result;
}

template <class Order>
Playthrough Replay::PlayBy(Order order) {
  Playthrough result;
  if (!rig_->game.HasLevel()) return result;
  // Counts the taps that changed the board. At the limit the play ends as `Playing`, neither stuck
  // nor hung.
  while (std::ssize(result.taps) < kTapLimit) {
    const board::Snapshot before = State();
    // A tap that changes nothing is no move: the player looks for another.
    bool hasMoved = false;
    for (int hole : order(before)) {
      if (!TapAndSettle(hole)) {
        result.isHung = true;
        return result;
      }
      hasMoved = State() != before;
      if (hasMoved) {
        result.taps.push_back(hole);
        break;
      }
    }
    // Read before the test for being stuck, so a level that has ended is not reported as stuck.
    result.outcome = rig_->game.GetOutcome();
    if (result.outcome != board::Outcome::Playing) return result;
    if (!hasMoved) {
      result.isStuck = true;
      return result;
    }
  }
  return result;
}

Playthrough Replay::PlayCareless(std::uint64_t seed) {
  engine::Random random(seed);
  // The generator is captured by reference, so each turn draws a fresh order from the same
  // sequence.
  return PlayBy([&random](const board::Snapshot& state) {
    std::vector<int> holes;
    for (int hole = 0; hole < std::ssize(state.holes); ++hole) {
      if (state.holes[hole]) holes.push_back(hole);
    }
    random.Shuffle(holes);
    return holes;
  });
}

Playthrough Replay::PlayCareful(std::uint64_t seed) {
  engine::Random random(seed);
  const level::LevelDataJson& record = rig_->record;
  return PlayBy([&random, &record](const board::Snapshot& state) {
    std::vector<std::pair<int, int>> ranked;
    for (int hole = 0; hole < std::ssize(state.holes); ++hole) {
      if (!state.holes[hole]) continue;
      const level::HoleJson& file = record.listHoles[hole];
      // A hole with layers left is judged by its upper colour, otherwise by its own.
      const int color = state.holes[hole]->layer > 0 ? file.UpColorId : file.ColorIdHole;
      // Colour scores are sums of 100s and 40s, so unequal ones differ by at least 20 and this
      // small draw just breaks ties. One front cup and one place in the queue give 140, which
      // loses to two front cups at 200.
      int score = random.Range(0, 10);
      for (const auto& column : state.columns) {
        if (!column.empty() && column.front().color == color) score += 100;
      }
      for (const board::Snapshot::Fill& place : state.places) {
        if (place.color == color) score += 40;
      }
      // Negated, so that the ascending sort puts the best hole first.
      ranked.emplace_back(-score, hole);
    }
    std::ranges::stable_sort(ranked);
    std::vector<int> holes;
    holes.reserve(ranked.size());
    for (const auto& [score, hole] : ranked) holes.push_back(hole);
    return holes;
  });
}

}  // namespace levels
