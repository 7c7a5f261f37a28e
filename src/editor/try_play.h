#pragma once

#include <optional>

#include "board/host.h"
#include "engine/device/preferences.h"
#include "engine/scene/node.h"
#include "level/level_json.h"
#include "player/game_resource_data.h"
#include "player/lives_state.h"
#include "ui/context.h"

namespace board {
class GameController;
}

namespace engine {
class Text;
class WallClock;
}  // namespace engine

namespace ui {
class ThemeButton;
}

namespace editor {

/// The win or lose panel of a try-play.
struct TryPlayPanel {
  engine::Node& panel;
  engine::Text& title;
  engine::Text& text;
  ui::ThemeButton& again;
  ui::ThemeButton& edit;
  /// Only while the try is paused.
  ui::ThemeButton& resume;
};

/// Plays a copy of the edited level on the game's own board, by the game's rules, over a save of
/// its own that lives in memory: no player's progress, coins or boosters are touched. It ends in
/// the tool's win or lose panel. Its node starts switched off, and is on while it plays.
class TryPlay final : public engine::Component, private board::Host {
 public:
  TryPlay(engine::Node& node, ui::Context& context, const engine::WallClock& clock);
  ~TryPlay() override;

  /// Refuses, with a logged reason, a level that the game could not load.
  bool Start(const level::LevelDataJson& record, int levelNumber);
  void Stop();
  bool IsPlaying() const { return GetNode().IsActive(); }

  /// Asks to go back to editing: from the panel's button.
  engine::Signal<> stopAsked;

 private:
  /// Logs the hole that a press falls on.
  void Update(float frameSeconds) override;
  std::optional<int> HoleAt(engine::Vec2 canvasPoint) const;

  void ShowWinPopup() override;
  void ShowLosePopup() override;
  void HideLosePopup() override;
  void ShowNotice(std::string_view text) override;
  void ShowConfirmRestart() override;
  /// The board's settings button pauses the try.
  void ShowSettings() override;
  /// The tool sells nothing: the try has what it was given.
  void ShowBuyBooster(player::Booster booster) override;
  void ShowPanel(std::string_view title, std::string_view text, bool isPaused = false);

  engine::Preferences preferences_;
  player::GameResourceData wallet_;
  player::LivesState lives_;
  std::optional<level::LevelDataJson> record_;
  board::GameController& board_;
  TryPlayPanel parts_;
};

}  // namespace editor
