#include "editor/try_play.h"

#include "board/game_controller.h"
#include "board/rules/tutorial.h"
#include "engine/core/log.h"
#include "level/validation.h"
#include "ui/sound_controller.h"
#include "ui/theme/buttons.h"
#include "ui/theme/theme.h"

namespace editor {

namespace {

using engine::Node;

constexpr engine::Vec2 kPanelSize{540, 560};
/// A level after the tutorial and every booster's introduction, with all boosters open.
constexpr int kPlainLevel = 16;

/// The level number that the board is told: the level's own, unless the game would run a tutorial
/// or an introduction on it.
int LevelToPlay(int levelId) {
  return levelId < kPlainLevel || board::BoosterIntroducedAt(levelId) ? kPlainLevel : levelId;
}

/// The win or lose panel over a dimmed board.
TryPlayPanel AddPanel(Node& parent, ui::Context& context) {
  Node& panel = parent.AddChild().Fill();
  Node& dim = ui::AddImage(panel, "theme/white").GetNode().Fill();
  dim.Find<engine::Image>()->color = ui::kNight;
  dim.opacity = 0.55f;
  dim.blocksPresses = true;
  Node& frame =
      ui::AddImage(panel, ui::Toned("theme/panel", ui::Tone::Blue), {}, kPanelSize).GetNode();
  ui::AddImage(frame, "theme/paper", {0, 20}, {kPanelSize.x - 80, 330});
  engine::Text& title =
      ui::AddTitle(frame, "", ui::Tone::Gold, {0, kPanelSize.y / 2 - 10}, {440, 130}).text;
  engine::Text& text = ui::AddText(frame, "", ui::BodyStyle(44), {0, 20}, {420, 200});
  ui::ThemeButton& again = ui::AddButton(frame, context,
                                         {.name = "PlayAgain",
                                          .at = {-125, -200},
                                          .size = {230, 110},
                                          .tone = ui::Tone::Gold,
                                          .label = "Again"});
  ui::ThemeButton& edit = ui::AddButton(
      frame, context,
      {.name = "BackToEditing", .at = {125, -200}, .size = {230, 110}, .label = "Edit"});
  return {panel, title, text, again, edit};
}

}  // namespace

TryPlay::TryPlay(Node& node, ui::Context& context, const engine::WallClock& clock)
    : Component(node),
      wallet_(preferences_),
      lives_(preferences_, clock),
      board_(node.AddChild().Fill().Add<board::GameController>(board::Dependencies{
          .ui = context,
          .preferences = preferences_,
          .wallet = wallet_,
          .lives = lives_,
          .host = *this,
          .levels = [this](int) { return level::LevelResult{.level = record_}; }})),
      parts_(AddPanel(node, context)) {
  parts_.again.OnClick([this] {
    parts_.panel.SetActive(false);
    board_.ReloadLevel();
  });
  parts_.edit.OnClick([this] { stopAsked.Emit(); });
  parts_.panel.SetActive(false);
  node.SetActive(false);
}

TryPlay::~TryPlay() = default;

bool TryPlay::Start(const level::LevelDataJson& record, int levelNumber) {
  if (const std::optional<std::string> fault = level::FindFault(record)) {
    engine::LogWarning("Try play needs a level that the game can load: {}", *fault);
    return false;
  }
  record_ = record;
  wallet_.SetCurrentlevel(LevelToPlay(levelNumber));
  parts_.panel.SetActive(false);
  GetNode().SetActive(true);
  // The game's own account of loading is no report for the designer.
  const bool isLogged = engine::IsLogEnabled();
  engine::SetLogEnabled(false);
  board_.LoadLevel(/*isLoadNewLevel=*/false);
  engine::SetLogEnabled(isLogged);
  engine::Log("Try play: tap the blenders; the game's own rules apply");
  return true;
}

void TryPlay::Stop() {
  board_.ResetDataLevel();
  parts_.panel.SetActive(false);
  GetNode().SetActive(false);
}

void TryPlay::ShowPanel(std::string_view title, std::string_view text, bool isWon) {
  parts_.title.SetText(title);
  parts_.text.SetText(text);
  parts_.panel.SetActive(true);
  parts_.panel.BringToFront();
  engine::Log("{}", isWon ? "winnn" : "losee");
}

void TryPlay::ShowWinPopup() { ShowPanel("Well Done!", "Every cup is full.", true); }

void TryPlay::ShowLosePopup() {
  const bool isBomb = board_.GetTypeLose() == board::TypeLose::BombExplode;
  ShowPanel(isBomb ? "Boom!" : "No Space!",
            isBomb ? "A bomb went off." : "The queue places are full.", false);
}

void TryPlay::HideLosePopup() { parts_.panel.SetActive(false); }

void TryPlay::ShowNotice(std::string_view text) { engine::LogWarning("Try play: {}", text); }

void TryPlay::ShowConfirmRestart() { board_.ReloadLevel(); }

}  // namespace editor
