#include "editor/try_play.h"

#include "board/game_controller.h"
#include "board/rules/tutorial.h"
#include "engine/core/log.h"
#include "engine/scene/input.h"
#include "engine/scene/stage.h"
#include "level/validation.h"
#include "ui/sound_controller.h"
#include "ui/theme/buttons.h"
#include "ui/theme/theme.h"

namespace editor {

namespace {

using engine::Node;

constexpr engine::Vec2 kPanelSize{540, 560};
constexpr float kTextY = 20;
constexpr float kPausedTextY = 90;
/// Unlimited play for a day, renewed at every try: the restart button then always restarts, and no
/// count of lives stands between the designer and another go.
constexpr int kFreePlayMinutes = 24 * 60;
/// Each try starts with as many of each booster as a new player has.
constexpr int kBoostersPerTry = 2;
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
  engine::Text& text = ui::AddText(frame, "", ui::BodyStyle(44), {0, kTextY}, {420, 200});
  ui::ThemeButton& again = ui::AddButton(frame, context,
                                         {.name = "PlayAgain",
                                          .at = {-125, -200},
                                          .size = {230, 110},
                                          .tone = ui::Tone::Gold,
                                          .label = "Again"});
  ui::ThemeButton& edit = ui::AddButton(
      frame, context,
      {.name = "BackToEditing", .at = {125, -200}, .size = {230, 110}, .label = "Edit"});
  ui::ThemeButton& resume = ui::AddButton(frame, context,
                                          {.name = "ResumeTry",
                                           .at = {0, -70},
                                           .size = {300, 100},
                                           .tone = ui::Tone::Green,
                                           .label = "Resume"});
  return {panel, title, text, again, edit, resume};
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
  parts_.resume.OnClick([this] { parts_.panel.SetActive(false); });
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
  if (!lives_.IsFreePlayActive()) lives_.ActivateFreePlay(kFreePlayMinutes);
  for (const player::Booster booster : player::kBoosters) {
    wallet_.SetCountBooster(booster, kBoostersPerTry);
  }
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

void TryPlay::Update(float /*frameSeconds*/) {
  const std::optional<engine::Vec2> press = GetStage().GetInput().WorldPress();
  if (!press || !GetNode().CanvasRect().Contains(*press)) return;
  if (const std::optional<int> hole = HoleAt(*press)) {
    engine::Log("holeSelected : Hole{}", *hole);
  }
}

std::optional<int> TryPlay::HoleAt(engine::Vec2 canvasPoint) const {
  if (!record_) return std::nullopt;
  for (int i = 0; i < std::ssize(record_->listHoles); ++i) {
    const level::HoleJson& hole = record_->listHoles[i];
    // A hole that has closed for good is no longer on the board.
    if (!board_.PointOfHole(i)) continue;
    const auto first = board_.PointOfCell(hole.indexX, hole.indexY);
    const auto next = board_.PointOfCell(hole.indexX + 1, hole.indexY + 1);
    const auto last = board_.PointOfCell(hole.indexX + 3, hole.indexY + 3);
    if (!first || !next || !last) continue;
    const engine::Vec2 half = (*next - *first) * 0.5f;
    const engine::Rect area{{std::min(first->x, last->x) - std::abs(half.x),
                             std::min(first->y, last->y) - std::abs(half.y)},
                            {std::max(first->x, last->x) + std::abs(half.x),
                             std::max(first->y, last->y) + std::abs(half.y)}};
    if (area.Contains(canvasPoint)) return i;
  }
  return std::nullopt;
}

void TryPlay::Stop() {
  board_.ResetDataLevel();
  parts_.panel.SetActive(false);
  GetNode().SetActive(false);
}

void TryPlay::ShowPanel(std::string_view title, std::string_view text, bool isPaused) {
  parts_.title.SetText(title);
  parts_.text.SetText(text);
  // Above the resume button, which takes the lower part of the paper.
  parts_.text.GetNode().At(0, isPaused ? kPausedTextY : kTextY);
  parts_.resume.GetNode().SetActive(isPaused);
  parts_.panel.SetActive(true);
  parts_.panel.BringToFront();
}

void TryPlay::ShowWinPopup() {
  ShowPanel("Well Done!", "Every cup is full.");
  engine::Log("winnn");
}

void TryPlay::ShowLosePopup() {
  const bool isBomb = board_.GetTypeLose() == board::TypeLose::BombExplode;
  ShowPanel(isBomb ? "Boom!" : "No Space!",
            isBomb ? "A bomb went off." : "The queue places are full.");
  engine::Log("losee");
}

void TryPlay::ShowSettings() {
  // A result that is showing stays.
  if (parts_.panel.IsActive()) return;
  ShowPanel("Paused", "The try waits.", /*isPaused=*/true);
}

void TryPlay::ShowBuyBooster(player::Booster booster) {
  engine::LogWarning("Try play: no {} left in this try; the next try has {} again",
                     player::InfoOf(booster).name, kBoostersPerTry);
}

void TryPlay::HideLosePopup() { parts_.panel.SetActive(false); }

void TryPlay::ShowNotice(std::string_view text) { engine::LogWarning("Try play: {}", text); }

void TryPlay::ShowConfirmRestart() { board_.ReloadLevel(); }

}  // namespace editor
