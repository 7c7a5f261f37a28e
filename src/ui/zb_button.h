#pragma once

#include "engine/widgets/button.h"
#include "ui/audio_clip_preset.h"
#include "ui/context.h"

namespace ui {

/// A button that clicks audibly and gives under the finger. It has no look of its own: build that
/// on `Face`, or use a `ThemeButton`.
class ZBButton : public engine::Button {
 public:
  /// `name` is for play-tests.
  ZBButton(engine::Node& node, Context& context, std::string_view name);

  /// Fills the button, and shrinks a little while it is held.
  engine::Node& Face() const { return face_; }

  /// The sound, then the listeners.
  void Click() override;
  virtual void OnClickSound();
  /// The click sound stays.
  void RemoveAllListener() { clicked = {}; }

  /// In place of the default button sound.
  AudioClip customSound;
  /// For a button whose action decides by itself whether anything is heard.
  bool isSilent = false;

 private:
  Context& context_;
  engine::Node& face_;
  engine::Task squash_;
};

}  // namespace ui
