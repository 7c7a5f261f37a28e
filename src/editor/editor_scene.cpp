/*
 * Lays out the level tool's window once, in the constructor, and then keeps it in step with the
 * tool on each frame. The level and its settings live in CreateLevel; the widgets here read from
 * it and send clicks, keys, typed numbers and mouse holds back to it. Update sets the order of a
 * frame: keys first, then the mouse, then Refresh, so what is drawn already includes that frame's
 * input. Commands that have a key go through OnKey from their button too, which keeps the two ways
 * in alike.
 */
#include "editor/editor_scene.h"

#include <fmt/core.h>

#include "editor/board_view.h"
#include "editor/log_view.h"
#include "editor/number_field.h"
#include "editor/result_list.h"
#include "editor/try_play.h"
#include "engine/scene/input.h"
#include "engine/scene/stage.h"
#include "engine/widgets/slider.h"
#include "ui/sound_controller.h"
#include "ui/theme/buttons.h"
#include "ui/theme/motion.h"
#include "ui/theme/theme.h"

namespace editor {
namespace {

using engine::Node;
using engine::Vec2;
using ui::Tone;

// At the reference width of 1920 the board spans 14 to 614, the middle card 628 to 1288 and the
// right card 1296 to 1906. Only 8 units are left between the two cards, so widening either one by
// more makes them overlap.
constexpr Vec2 kBoardSize{600, 1052};
constexpr Vec2 kMiddleSize{660, 1052};
constexpr Vec2 kRightSize{610, 1052};
constexpr float kEdge = 14;
constexpr Vec2 kButtonSize{200, 62};
constexpr Vec2 kButtonPitch{207, 70};
constexpr Vec2 kCommandPitch{207, 67};
// The pitch leaves 10 units between swatches of 64. The mark behind a swatch is 78 wide, more than
// the pitch, which works because Refresh shows the mark of the current colour alone.
constexpr float kSwatchPitch = 74;
constexpr float kSwatchSide = 64;

/// The keys in the order in which one frame runs them.
constexpr std::array<std::string_view, 9> kKeys{"S", "D", "F", "A", "Z", "X", "C", "B", "V"};

// The label is only the text on the button. The node's name is built from NameOf(action), so a
// label can be reworded without renaming the node.
struct ActionLook {
  TypeAction action;
  std::string_view label;
};

// The order here is the order of the buttons on the card, three to a row, and also the index into
// actionButtons_, which Refresh relies on.
constexpr ActionLook kActions[] = {
    {TypeAction::AddGroup, "Group"},         {TypeAction::AddHole, "Blender"},
    {TypeAction::PickColor, "Colour"},       {TypeAction::DeleteCell, "Delete"},
    {TypeAction::AddObstacle, "Crate"},      {TypeAction::PickHumanSecret, "Hidden"},
    {TypeAction::AddTunnel, "Tunnel"},       {TypeAction::PickDirecTunnel, "Turn tunnel"},
    {TypeAction::PickIceHuman, "Ice group"}, {TypeAction::PickHoleBlocked, "Closed"},
    {TypeAction::AddLockHole, "Lock & key"}, {TypeAction::AddBombHole, "Bomb"},
    {TypeAction::AddLayerHole, "Layer"},     {TypeAction::AddIceHole, "Ice blender"},
};

engine::TextStyle Caption(float size) { return ui::NumberStyle(size); }

// Refresh runs on every frame, so a text is set only when its content really differs.
void Show(engine::Text& text, std::string_view shown) {
  if (text.GetText() != shown) text.SetText(shown);
}

// The anchor also serves as the pivot, so the offset is measured from the card's own edge: with
// kRight and an x of -14, the right edge of the card stands 14 units inside the window.
Node& AddCard(Node& parent, Tone tone, Vec2 anchor, Vec2 at, Vec2 size) {
  Node& card = ui::AddImage(parent, ui::Toned("theme/panel", tone), at, size).GetNode();
  card.Anchor(anchor).Pivot(anchor);
  card.blocksPresses = true;
  return card;
}

Node& AddPaper(Node& parent, Vec2 at, Vec2 size) {
  return ui::AddImage(parent, "theme/paper", at, size).GetNode();
}

// Centres the lanes on topMiddle.x and goes down one pitch per row. With 3 lanes, a top middle of
// (0, 250) and a pitch of (207, 70), index 4 is row 1, lane 1, at (0, 180). The halving is done in
// floats because an even number of lanes has no middle one: two lanes stand half a pitch to either
// side.
Vec2 GridSpot(int index, int lanes, Vec2 topMiddle, Vec2 pitch) {
  const int row = index / lanes;
  const int lane = index % lanes;
  return {topMiddle.x + pitch.x * (static_cast<float>(lane) - static_cast<float>(lanes - 1) / 2),
          topMiddle.y - pitch.y * static_cast<float>(row)};
}

}  // namespace

EditorScene::EditorScene(Node& node, ui::Context& context, CreateLevel& tool,
                         const engine::WallClock& clock)
    : Component(node), context_(context), tool_(tool), boardArea_(node.AddChild()) {
  // The sky is created after boardArea_, which the initialiser list has already added, so it has
  // to be sent to the back or it would come after the board among the children.
  engine::Image& sky = ui::AddImage(node, "theme/white");
  sky.color = ui::ShadesOf(Tone::Blue).light;
  sky.GetNode().Fill().SendToBack();

  boardArea_.Anchor(engine::anchor::kLeft)
      .Pivot(engine::anchor::kLeft)
      .At(kEdge, 0)
      .Size(kBoardSize);
  boardArea_.clips = true;
  // The board view and the try play fill the same area as siblings; ToggleTryPlay hides the view
  // while a try is running.
  boardView_ = &boardArea_.AddChild().Fill().Add<BoardView>(tool_);
  tryPlay_ = &boardArea_.AddChild().Fill().Add<TryPlay>(context_, clock);
  // Stopping goes through the toggle instead of calling Stop directly, so that the board view and
  // the button's label come back as well.
  Listen(tryPlay_->stopAsked, [this] { ToggleTryPlay(); });

  Node& middle =
      AddCard(node, Tone::Blue, engine::anchor::kLeft, {kEdge * 2 + kBoardSize.x, 0}, kMiddleSize);
  BuildPalette(middle);
  BuildActions(middle);
  BuildCommands(middle);

  Node& right = AddCard(node, Tone::Violet, engine::anchor::kRight, {-kEdge, 0}, kRightSize);
  BuildFields(right);
  BuildSlider(right);

  // This paper and the log paper below are placed by their middles: 292 units apart, with half
  // heights of 160 and 122, they leave a gap of 10. Changing one height means moving the other
  // paper too.
  resultsCard_ = &AddPaper(right, {0, -100}, {kRightSize.x - 50, 320});
  results_ = &resultsCard_->AddChild().Fill().Add<ResultList>(
      context_, [this](int index) { tool_.ApplyResult(index); });
  Node& logPaper = AddPaper(right, {0, -392}, {kRightSize.x - 50, 244});
  logPaper.AddChild().Fill({6, 6, 6, 6}).Add<LogView>();

  Listen(tool_.finished, [this](bool isSuccess) {
    context_.sound.PlaySingle(isSuccess ? ui::AudioClipPreset::sfx_Ting
                                        : ui::AudioClipPreset::sfx_Lose);
  });
  engine::Log("The level tool is ready: press C for a new grid, or D for a base level");
  // This has to stay last: Refresh follows the pointers that the Build methods fill in, and it
  // gives the texts that were built empty their first content.
  Refresh();
}

// Adds one mark and one counter per colour, in colour order, because Refresh finds both by the
// colour's number.
void EditorScene::BuildPalette(Node& card) {
  ui::AddText(card, "Colour", Caption(34), {-220, 470}, {180, 46});
  prompt_ = &ui::AddPill(card, "", Tone::Gold, {120, 470}, {360, 62}).text;
  for (int color = 0; color < level::kColorCount; ++color) {
    // The shift of 3.5 is fixed and doesn't follow kColorCount. Colour 0 stands at x = -259, and
    // the total below takes x = 259, which is where a colour numbered 7 would land.
    const Vec2 at{kSwatchPitch * (static_cast<float>(color) - 3.5f), 395};
    auto& button = card.Spawn<ui::ZBButton>(context_, fmt::format("Colour{}", color));
    button.GetNode().At(at).Size(kSwatchSide, kSwatchSide);
    // Added before the fruit icon and 14 units larger than it, the mark shows as a rim of 7 units
    // around the swatch.
    Node& mark =
        ui::AddImage(button.Face(), "theme/round", {}, {kSwatchSide + 14, kSwatchSide + 14})
            .GetNode();
    mark.Find<engine::Image>()->color = ui::kCream;
    colorMarks_.push_back(&mark);
    ui::AddIcon(button.Face(), ui::Fruited("fruit/body", color), {}, kSwatchSide);
    button.OnClick([this, color] { tool_.OnButtonColor(color); });
    counters_.push_back(&ui::AddText(card, "", Caption(28), at - Vec2{0, 52}, {70, 36}));
  }
  const Vec2 total{kSwatchPitch * 3.5f, 395};
  ui::AddText(card, "Total", Caption(26), total + Vec2{0, 12}, {80, 34});
  totalCounter_ = &ui::AddText(card, "", Caption(28), total - Vec2{0, 52}, {80, 36});
}

void EditorScene::BuildActions(Node& card) {
  ui::AddText(card, "Mouse: left places or marks, right takes away", ui::LabelStyle(26, ui::kCream),
              {0, 300}, {600, 36});
  for (int i = 0; i < std::ssize(kActions); ++i) {
    const ActionLook& look = kActions[i];
    ui::ThemeButton& button = ui::AddButton(card, context_,
                                            {.name = fmt::format("Action{}", NameOf(look.action)),
                                             .at = GridSpot(i, 3, {0, 250}, kButtonPitch),
                                             .size = kButtonSize,
                                             .tone = Tone::Blue,
                                             .label = look.label});
    // The tool is given the enum's value less one, not the button's place in kActions, so
    // reordering the table doesn't change what a button does.
    const int id = static_cast<int>(look.action) - 1;
    button.OnClick([this, id] { tool_.OnButtonAction(id); });
    actionButtons_.push_back(&button);
  }
}

// The nine commands with a key letter in their label call OnKey; the others call the tool or the
// scene directly. The sixteen buttons fill five rows and one place of a sixth, the last at y =
// -470. A seventh row would fall at -537, below the card's edge at -526.
void EditorScene::BuildCommands(Node& card) {
  struct Command {
    std::string_view name;
    std::string_view label;
    std::function<void()> run;
  };
  // The lambdas read the tool when clicked, so Load uses the level id that is in the field at that
  // moment. FloodLog has no label here because Refresh writes it with its on or off state.
  const Command commands[] = {
      {"NewGrid", "C  New grid", [this] { OnKey("C"); }},
      {"BaseLevel", "D  Base level", [this] { OnKey("D"); }},
      {"FillGroups", "Z  Fill groups", [this] { OnKey("Z"); }},
      {"CheckCells", "V  Check cells", [this] { OnKey("V"); }},
      {"CheckRules", "B  Check rules", [this] { OnKey("B"); }},
      {"Cups", "A  Cup layouts", [this] { OnKey("A"); }},
      {"AutoPick", "F  Ice or bombs", [this] { OnKey("F"); }},
      {"Save", "S  Save", [this] { OnKey("S"); }},
      {"Results", "X  Layouts list", [this] { OnKey("X"); }},
      {"Load", "Load level",
       [this] { tool_.LoadLevelFromJsonData(fmt::format("Level{}", tool_.values.LevelId)); }},
      {"FillGrid", "Fill grid", [this] { tool_.GenerateGroupHuman(); }},
      {"RandomHole", "Random blender", [this] { tool_.AutoCreateHole(); }},
      {"ClearGroups", "Clear groups", [this] { tool_.RemoveCells(); }},
      {"ClearAll", "Clear all", [this] { tool_.ReloadAll(); }},
      {"TryPlay", "Try play", [this] { ToggleTryPlay(); }},
      {"FloodLog", "", [this] { tool_.SetValidDebug(!tool_.ValidDebug()); }},
  };
  ui::AddText(card, "Commands, with their keys", ui::LabelStyle(26, ui::kCream), {0, -92},
              {600, 36});
  for (int i = 0; i < std::ssize(commands); ++i) {
    const Command& command = commands[i];
    const bool isTryPlay = command.name == "TryPlay";
    ui::ThemeButton& button = ui::AddButton(card, context_,
                                            {.name = command.name,
                                             .at = GridSpot(i, 3, {0, -135}, kCommandPitch),
                                             .size = kButtonSize,
                                             .tone = isTryPlay ? Tone::Green : Tone::Violet,
                                             .label = command.label});
    button.OnClick(command.run);
    // Both buttons are picked out by name because their labels change later. If a name in the
    // table changes, the test here must follow, or the pointer stays null and is still used by
    // ToggleTryPlay or Refresh.
    if (isTryPlay) tryPlayButton_ = &button;
    if (command.name == "FloodLog") floodLogButton_ = &button;
  }
}

// Binds each field straight to an int inside tool_.values, so the tool has to outlive this scene.
// EditorApp sees to that by declaring the tool before the root node that holds the scene.
void EditorScene::BuildFields(Node& card) {
  ToolValues& v = tool_.values;
  struct Field {
    std::string_view name;
    std::string_view caption;
    int min;
    int max;
    int* value;
  };
  const Field fields[] = {
      {"FieldWidth", "Width", level::kMinGridSize, kMaxToolGridSize, &v.SizeX},
      {"FieldHeight", "Height", level::kMinGridSize, kMaxToolGridSize, &v.SizeY},
      {"FieldDifficulty", "Difficulty", 0, 2, &v.Difficult},
      {"FieldColumns", "Columns", 0, level::kMaxColumns, &v.amountColumnHoleExit},
      {"FieldLevelId", "Level id", 1, 9999, &v.LevelId},
      {"FieldBomb", "Bomb", 1, 99, &v.CountBombHole},
      {"FieldIceFrom", "Ice from", 0, 99, &v.FirstNumberIce},
      {"FieldIceTo", "Ice to", 0, 99, &v.EndNumberIce},
      {"FieldLayer", "Layer", 1, 99, &v.CountLayerHole},
      {"FieldIceStep", "Ice step", 1, 99, &v.numberIce},
  };
  ui::AddText(card, "Values", Caption(34), {0, 480}, {300, 46});
  for (int i = 0; i < std::ssize(fields); ++i) {
    const Field& field = fields[i];
    // The lambdas capture this copy of the pointer, since the table it comes from is gone once the
    // method returns.
    int* value = field.value;
    // Two lanes around x = -10 put the columns at -156 and 136. Ten fields make five rows, down to
    // y = 164; a sixth row would land at 100, on the slider.
    const Vec2 at = GridSpot(i, 2, {-10, 420}, {292, 64});
    fields_.push_back(&card.AddChild().At(at).Add<NumberField>(
        NumberField::Look{.name = field.name,
                          .caption = field.caption,
                          .min = field.min,
                          .max = field.max,
                          .get = [value] { return *value; },
                          .set = [value](int typed) { *value = typed; }}));
  }
}

void EditorScene::BuildSlider(Node& card) {
  constexpr float kY = 100;
  engine::TextStyle style = ui::LabelStyle(30, ui::kCream);
  ui::AddText(card, "Shape size", style, {-200, kY}, {170, 50});
  Node& track = ui::AddImage(card, "theme/bar_track", {40, kY}, {280, 44}).GetNode();
  track.name = "ShapeSize";
  Node& knob = ui::AddImage(track, ui::Toned("theme/badge", Tone::Gold), {}, {58, 58}).GetNode();
  // The limits come from the tool, and the value goes both ways: a drag reaches SetShapeSize
  // through the signal, and Refresh puts the tool's size back on the knob.
  slider_ =
      &track.Add<engine::Slider>(knob, CreateLevel::kMinShapeSize, CreateLevel::kMaxShapeSize);
  Listen(slider_->changed, [this](int size) { tool_.SetShapeSize(size); });
  sliderText_ = &ui::AddText(card, "", ui::NumberStyle(40), {230, kY}, {60, 50});
}

// Shared by the keyboard and the command buttons. A key that isn't listed does nothing.
void EditorScene::OnKey(std::string_view key) {
  if (key == "S") {
    tool_.SaveLevel();
  } else if (key == "D") {
    tool_.CreateLevelFromRandomBase();
  } else if (key == "F") {
    tool_.AutoPick();
  } else if (key == "A") {
    tool_.CreateHoleExitFromAmountGroupHuman();
  } else if (key == "Z") {
    tool_.AutoFillGroupHuman();
  } else if (key == "X") {
    tool_.ToggleResultList();
  } else if (key == "C") {
    tool_.GenerateGrid();
  } else if (key == "B") {
    tool_.CheckLevel();
  } else if (key == "V") {
    tool_.CheckCells();
  }
}

// Stops a running try, or starts one if there is a board; HasBoard is asked before Level() is
// dereferenced. The view and the label are then set from IsPlaying, so the refused case leaves
// them as they were.
void EditorScene::ToggleTryPlay() {
  if (tryPlay_->IsPlaying()) {
    tryPlay_->Stop();
  } else if (tool_.HasBoard()) {
    tryPlay_->Start(*tool_.Level(), tool_.values.LevelId);
  } else {
    engine::LogWarning("Try play: there is no board yet. Make one with C or D");
  }
  boardView_->GetNode().SetActive(!tryPlay_->IsPlaying());
  tryPlayButton_->SetLabel(tryPlay_->IsPlaying() ? "Back to edit" : "Try play");
}

void EditorScene::Update(float frameSeconds) {
  // Going through kKeys instead of the pressed keys makes the result independent of typing order.
  // If S and D arrive in one frame, the save runs before a base level is loaded.
  for (const std::string_view key : kKeys) {
    const auto& pressed = GetStage().GetInput().PressedKeys();
    if (std::ranges::find(pressed, key) != pressed.end()) OnKey(key);
  }
  // Only the mouse is held off during a try play; the keys above still run their commands.
  if (!tryPlay_->IsPlaying()) HandleMouse(frameSeconds);
  Refresh();
}

void EditorScene::HandleMouse(float frameSeconds) {
  const engine::Input& input = GetStage().GetInput();
  const engine::Rect area = boardArea_.CanvasRect();
  const struct {
    MouseButton button;
    engine::PointerButton pointer;
  } buttons[] = {{MouseButton::Left, engine::PointerButton::Primary},
                 {MouseButton::Right, engine::PointerButton::Secondary}};
  for (const auto& [button, pointer] : buttons) {
    const std::optional<Vec2> press = input.WorldPress(pointer);
    // A hold can only begin inside the board area, but the release below is taken wherever the
    // pointer is, so dragging off the board and letting go still ends it.
    if (press && area.Contains(*press)) tool_.PointerDown(button);
    if (tool_.IsHeld(button) && !input.IsHeldOnWorld(pointer)) tool_.PointerUp(button);
  }
  if (!tool_.IsHeld(MouseButton::Left) && !tool_.IsHeld(MouseButton::Right)) return;
  const PointerTarget target = boardView_->TargetAt(input.Pointer());
  // The left button goes first, and when the tool returns true for it the right one gets nothing
  // in this frame.
  if (tool_.PointerHeld(MouseButton::Left, target, frameSeconds)) return;
  tool_.PointerHeld(MouseButton::Right, target, frameSeconds);
}

// Copies the tool's state into the widgets, whichever way it was changed, so the commands needn't
// report what they touched.
void EditorScene::Refresh() {
  boardView_->Refresh();
  results_->Show(tool_.Results(), tool_.ResultsRevision(), tool_.IsResultListShown(),
                 tool_.WhyNoLayouts());
  Show(*prompt_, tool_.Prompt());
  const solver::ColorCounts counts = tool_.CountColors();
  for (int color = 0; color < level::kColorCount; ++color) {
    colorMarks_[color]->SetActive(color == tool_.CurrentColor());
    // A colour that isn't on the board gets an empty counter instead of a 0; the total is shown
    // even when it is 0.
    Show(*counters_[color], counts[color] > 0 ? std::to_string(counts[color]) : "");
  }
  Show(*totalCounter_, std::to_string(tool_.TotalCount()));
  // shownAction_ starts empty, so the first call differs from any action and sets the tones. After
  // that the buttons are repainted only when the action changes.
  if (shownAction_ != tool_.CurrentAction()) {
    shownAction_ = tool_.CurrentAction();
    for (int i = 0; i < std::ssize(kActions); ++i) {
      actionButtons_[i]->SetTone(kActions[i].action == shownAction_ ? Tone::Gold : Tone::Blue);
    }
  }
  for (NumberField* field : fields_) field->Refresh();
  const std::string_view floodLog = tool_.ValidDebug() ? "Flood log: on" : "Flood log: off";
  if (floodLogButton_->Label().GetText() != floodLog) floodLogButton_->SetLabel(floodLog);
  slider_->SetValue(tool_.ShapeSize());
  Show(*sliderText_, std::to_string(tool_.ShapeSize()));
}

}  // namespace editor
