/*
 * Turns keys and typed characters into edits of a label. `OnKey` and `OnText` both start from
 * `TextToEdit`, which gives an empty text once if everything is selected, and finish in `Edit`,
 * which stores the result, restarts the blinking and tells the listeners. `Update` shows the caret
 * or the selection.
 */
#include "engine/widgets/input_field.h"

#include "engine/core/utf8.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

constexpr float kBlinkPeriod = 1;
constexpr float kCaretWidth = 0.08f;  // Ems.
constexpr float kSelectionOpacity = 0.25f;
constexpr char32_t kDelete = 0x7f;

}  // namespace

InputField::InputField(Node& node, Text& label)
    : Button(node), label_(label), caret_(label.GetNode().Spawn<Backdrop>(label.color)) {
  caret_.SetEnabled(false);
  SetTimeBase(TimeBase::Real);
}

bool InputField::IsFocused() const { return GetStage().GetInput().Focused() == this; }

void InputField::Click() {
  if (!isInteractable) return;
  // Decided before `Focus`, while `IsFocused` still tells whether the field had the keyboard; a
  // click into a field that has it drops the selection.
  isAllSelected_ = replacesOnFocus && !IsFocused() && !GetText().empty();
  blinkSeconds_ = 0;
  GetStage().GetInput().Focus(this);
  Button::Click();
}

void InputField::OnKey(std::string_view key) {
  if (key == "Backspace") {
    std::u32string characters = TextToEdit();
    // A selected text is already empty here, so one Backspace deletes all of it.
    if (!characters.empty()) characters.pop_back();
    Edit(characters);
  } else if (key == "Return" || key == "Keypad Enter" || key == "Escape" || key == "Tab") {
    GetStage().GetInput().Focus(nullptr);
  }
}

void InputField::OnText(std::string_view text) {
  std::u32string typed = DecodeUtf8(text);
  std::erase_if(typed, [this](char32_t character) {
    if (character < ' ' || character == kDelete) return true;
    return !allowedCharacters.empty() && allowedCharacters.find(character) == std::u32string::npos;
  });
  // The limit counts code points, not bytes: with 5, `abc` and a typed `def` give `abcde`.
  if (!typed.empty()) Edit((TextToEdit() + typed).substr(0, maxCharacters));
}

std::u32string InputField::TextToEdit() {
  return std::exchange(isAllSelected_, false) ? std::u32string() : DecodeUtf8(GetText());
}

void InputField::Edit(std::u32string_view characters) {
  label_.SetText(EncodeUtf8(characters));
  blinkSeconds_ = 0;
  changed.Emit(GetText());
}

void InputField::Update(float frameSeconds) {
  blinkSeconds_ = std::fmod(blinkSeconds_ + frameSeconds, kBlinkPeriod);
  caret_.SetEnabled(IsFocused() && (isAllSelected_ || blinkSeconds_ < kBlinkPeriod / 2));
  if (!caret_.IsEnabled()) return;

  // The one rectangle is the caret behind the text, or the selection over all of it.
  const TextStyle& style = label_.Style();
  const float share = static_cast<float>(style.align) / 2;
  const float width = label_.Measure().x;
  caret_.color = label_.color.WithAlpha(isAllSelected_ ? kSelectionOpacity : 1);
  // With a share of 0.5 and a width of 200 the rectangle is put 100 right of the middle, where a
  // centred text ends; the selection reaches back from there.
  caret_.GetNode()
      .Anchor({share, 0.5f})
      .Pivot(isAllSelected_ ? anchor::kRight : anchor::kLeft)
      .At(width * (1 - share), 0)
      .Size(isAllSelected_ ? width : style.size * kCaretWidth, style.size);
}

}  // namespace engine
