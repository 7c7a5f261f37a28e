/*
 * Ties a text box to a value that lives elsewhere, reached through a getter and a setter. Refresh
 * brings the value into the box, and Take brings typed text to the setter when editing ends.
 */
#include "editor/number_field.h"

#include <algorithm>

#include "editor/level_files.h"
#include "engine/widgets/input_field.h"
#include "ui/theme/theme.h"

namespace editor {
namespace {

using engine::Node;

constexpr float kCaptionWidth = 150;
constexpr float kBoxWidth = 120;
constexpr float kHeight = 56;

engine::InputField& AddBox(Node& node, std::string_view name, std::string_view caption) {
  engine::TextStyle style = ui::LabelStyle(30, ui::kCream);
  style.align = engine::TextAlign::Right;
  ui::AddText(node, caption, style, {-kBoxWidth / 2 - 10, 0}, {kCaptionWidth, kHeight});
  Node& box =
      ui::AddImage(node, "theme/well", {kCaptionWidth / 2, 0}, {kBoxWidth, kHeight}).GetNode();
  box.name = name;
  engine::Text& label = ui::AddText(box, "", ui::LabelStyle(34), {}, {kBoxWidth - 24, kHeight - 8});
  return box.Add<engine::InputField>(label);
}

}  // namespace

NumberField::NumberField(Node& node, const Look& look)
    : Component(node.Size(kCaptionWidth + kBoxWidth + 10, kHeight)),
      min_(look.min),
      max_(look.max),
      get_(look.get),
      set_(look.set),
      input_(AddBox(node, look.name, look.caption)) {
  input_.allowedCharacters = U"-0123456789";
  input_.maxCharacters = 6;
  input_.replacesOnFocus = true;
  Listen(input_.editEnded, [this](const std::string& text) { Take(text); });
  // Calls the getter at once, so `look.get` must be set and ready before the field is built.
  Refresh();
}

void NumberField::Refresh() {
  if (input_.IsFocused()) return;
  const std::string shown = std::to_string(get_());
  if (input_.GetText() != shown) input_.SetText(shown);
}

void NumberField::Take(const std::string& text) {
  // Text that is no number leaves the value alone. With a range of 1 to 40, "99" sets 40. The
  // clamp needs min no greater than max.
  if (const std::optional<int> value = ParseWholeNumber(text)) set_(std::clamp(*value, min_, max_));
  // Read back from the getter, so the box shows what the setter made of the number, or the old
  // value after a refusal.
  input_.SetText(std::to_string(get_()));
}

}  // namespace editor
