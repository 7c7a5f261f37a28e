#pragma once

#include <string>

#include "engine/graphics/text.h"
#include "engine/widgets/button.h"

namespace engine {

/// One line of editable text. A click gives it the keyboard; Return, Escape, Tab or a press
/// elsewhere takes that away. What is typed first replaces the old text when `replacesOnFocus`.
class InputField final : public Button {
 public:
  /// `label` shows the text, and lies below the field's node.
  InputField(Node& node, Text& label);

  /// Tells no listener.
  void SetText(std::string_view text) { label_.SetText(text); }
  const std::string& GetText() const { return label_.GetText(); }
  bool IsFocused() const;

  /// Takes the keyboard.
  void Click() override;
  void OnKey(std::string_view key) override;
  void OnText(std::string_view text) override;
  void OnFocusLost() override { editEnded.Emit(GetText()); }

  /// After each edit by the user.
  Signal<const std::string&> changed;
  Signal<const std::string&> editEnded;
  std::size_t maxCharacters = 32;
  /// Where not empty, the only characters that it takes.
  std::u32string allowedCharacters;
  bool replacesOnFocus = false;

 private:
  void Update(float frameSeconds) override;
  std::u32string TextToEdit();
  void Edit(std::u32string_view characters);

  Text& label_;
  Backdrop& caret_;
  float blinkSeconds_ = 0;
  bool isAllSelected_ = false;
};

}  // namespace engine
