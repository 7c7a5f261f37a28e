/*
 * Reads the stage as a player would: which texts can be seen and which buttons can be pressed, on
 * screen or after scrolling. Both lists walk the live nodes and try each candidate through
 * `HoldsHereOrScrolledTo`, which puts the scroll views back. `ScrollAndAim` then does the lasting
 * scroll for the button that was chosen.
 */
#include "playtest/screen_reader.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "board/game_controller.h"
#include "engine/graphics/text.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"

namespace playtest {
namespace {

using engine::Button;
using engine::Node;
using engine::Rect;
using engine::ScrollView;
using engine::Vec2;

/// Where a button is tried along each of its sides, the middle first.
constexpr float kAimShares[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

template <class T>
void CollectLive(const Node& node, std::vector<T*>& found) {
  // An inactive node hides its whole subtree. Results come in tree order, a parent before its
  // children.
  if (!node.IsActive()) return;
  for (const auto& component : node.Components()) {
    if (T* match = dynamic_cast<T*>(component.get()); match && match->IsLive()) {
      found.push_back(match);
    }
  }
  for (const auto& child : node.Children()) CollectLive(*child, found);
}

template <class T>
std::vector<T*> AllLive(const engine::Stage& stage) {
  std::vector<T*> found;
  CollectLive(stage.Root(), found);
  return found;
}

/// The live scroll views whose content the node is part of, the innermost first.
std::vector<ScrollView*> ScrollViewsAround(const Node& target) {
  std::vector<ScrollView*> views;
  for (const Node* node = &target; node->Parent(); node = node->Parent()) {
    // A node can sit under a scroll view without being in its content, as a scroll bar may;
    // scrolling does not move it, so that view is passed over.
    auto* view = node->Parent()->Find<ScrollView>();
    if (view && view->IsLive() && &view->Content() == node) views.push_back(view);
  }
  return views;
}

/// Whether the test holds for the node where it is, or else once it is scrolled to. Leaves every
/// scroll view as it was, in the middle of a fling too.
template <class Test>
bool HoldsHereOrScrolledTo(const Node& node, Test test) {
  if (test()) return true;
  std::vector<std::pair<Node*, Vec2>> moved;
  for (const ScrollView* view : ScrollViewsAround(node)) {
    Node& content = view->Content();
    moved.emplace_back(&content, content.position);
    content.position = view->ContentPositionAt(view->OffsetCentering(node));
  }
  // With no scroll view around, a second test would only repeat the first.
  const bool holds = !moved.empty() && test();
  for (const auto& [content, position] : moved) content->position = position;
  return holds;
}

bool IsVisible(const engine::Text& text) {
  // A text's node often has no size of its own, and then stands for its middle.
  const Node& label = text.GetNode();
  // Growing by half the font size on each side keeps a label of zero size from counting as empty.
  Rect seen = label.ToCanvas().Bounds(label.LocalRect().Grown(text.Style().size / 2));
  float opacity = text.color.a;
  for (const Node* node = &label; node; node = node->Parent()) {
    // Opacities multiply up to the root, so 0.5 within 0.5 leaves 0.25, and a single 0 hides the
    // text.
    opacity *= node->opacity;
    // The root cuts as well, even when it does not clip, because it stands for the screen. Text
    // that lies under another node still counts as visible.
    if (node->clips || !node->Parent()) seen = Intersection(seen, node->CanvasRect());
  }
  return opacity > 0 && !seen.IsEmpty();
}

std::optional<Vec2> Aim(const Button& button) {
  const engine::Stage& stage = button.GetStage();
  const Rect screen = stage.Root().LocalRect();
  // The shares apply to the part on screen: with the screen's left edge at 0, a button from -100
  // to 100 is first tried at 50.
  const Rect rect = Intersection(button.GetNode().CanvasRect(), screen);
  if (rect.IsEmpty()) return std::nullopt;
  for (const float y : kAimShares) {
    for (const float x : kAimShares) {
      const Vec2 point = rect.PointAt({x, y});
      // Only a point where the button itself would get the press counts, so a partly covered
      // button is aimed at where it is free. Up to 25 points are tried.
      if (stage.GetInput().HandlerAt(point) == &button) return point;
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> ShownTexts(const engine::Stage& stage) {
  std::vector<std::string> texts;
  for (const engine::Text* text : AllLive<engine::Text>(stage)) {
    if (!text->GetText().empty() &&
        HoldsHereOrScrolledTo(text->GetNode(), [text] { return IsVisible(*text); })) {
      texts.push_back(text->GetText());
    }
  }
  return texts;
}

std::vector<NamedButton> ReachableButtons(const engine::Stage& stage) {
  std::vector<NamedButton> buttons;
  std::map<std::string, int> uses;
  for (Button* button : AllLive<Button>(stage)) {
    if (!button->isInteractable ||
        !HoldsHereOrScrolledTo(button->GetNode(), [button] { return Aim(*button).has_value(); })) {
      continue;
    }
    std::string name = button->GetNode().name;
    // Taken as unsigned, since `isspace` is undefined for negative values, which bytes beyond
    // ASCII can have.
    std::ranges::replace_if(
        name, [](unsigned char c) { return std::isspace(c); }, '_');
    // The second `Buy` becomes `Buy#2`, and a button without a name `#1`. Only reachable buttons
    // are counted, so a number can shift when others come or go.
    if (const int use = ++uses[name]; use > 1 || name.empty()) name += '#' + std::to_string(use);
    buttons.push_back({std::move(name), button});
  }
  return buttons;
}

// Leaves the views alone when the button can be pressed where it is. Otherwise the new offsets
// stay, and the result is empty if it still cannot be reached.
std::optional<Vec2> ScrollAndAim(const Button& button) {
  if (const std::optional<Vec2> point = Aim(button)) return point;
  for (ScrollView* view : ScrollViewsAround(button.GetNode())) {
    view->SetOffset(view->OffsetCentering(button.GetNode()));
  }
  return Aim(button);
}

// The first live one in tree order, or null.
board::GameController* ShownBoard(const engine::Stage& stage) {
  const auto boards = AllLive<board::GameController>(stage);
  return boards.empty() ? nullptr : boards.front();
}

}  // namespace playtest
