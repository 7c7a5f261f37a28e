#pragma once

#include "engine/flow/ease.h"
#include "engine/scene/node.h"
#include "ui/audio_clip_preset.h"
#include "ui/context.h"

namespace ui {

/// The base of every modal popup: the dimming, the opening and closing, their sounds, and the pause
/// of the board. A subclass builds its content on `PopupPanel` in its constructor.
///
/// Its node fills its parent, which is the screen's layer of popups; it starts closed.
class ZBBasePopUp : public engine::Component {
 public:
  static constexpr float kStartingScale = 0.5f;
  static constexpr float kScaleTime = 0.15f;

  ZBBasePopUp(engine::Node& node, Context& context);

  /// Opens it at once in front of its siblings, over any popup that is open, and also when it is
  /// open or closing itself.
  virtual void Show();
  /// Closes it; from now on it blocks presses but takes none.
  virtual void Hide();

  /// From `Show` until the closing animation has ended.
  bool IsShowingPopup() const { return isShowingPopup; }
  /// From `Hide` until then.
  bool IsClosing() const { return isClosing_; }

  /// Whether a popup of that layer is open: shown, and not closing.
  static bool IsAnyOpenIn(const engine::Node& layer);

  /// The content, which is what gets scaled. It fills the screen.
  engine::Node& PopupPanel() const { return *popupPanel_; }

 protected:
  /// The opening animation.
  virtual engine::Routine ShowFx();
  virtual void OnCompleteShow() {}
  /// Switches the popup off; an override calls this too.
  virtual void OnCompleteHide();

  /// A further layout, switched off, for a popup that has several.
  engine::Node& AddPopupPanel();
  /// Makes one of them the content that opens and closes, and switches the previous one off.
  void SetPopupPanel(engine::Node& panel);

  // For an override that replaces `Show` altogether.
  /// Switches the content on, in front, at full size and taking presses; nothing else.
  void Reveal();
  /// `Reveal`, then fades the dimming in and grows the content from `kStartingScale`.
  void Open(float seconds, engine::Ease ease);

  Context& GetContext() const { return context_; }

  bool isPlaySound = true;
  bool isShowingPopup = false;
  /// In place of the default popup sound.
  AudioClip mysound;

 private:
  void Dim(float seconds);

  Context& context_;
  engine::Node& blackPanel_;
  engine::Node* popupPanel_;
  engine::Task scaling_;
  engine::Task dimming_;
  bool isClosing_ = false;
};

}  // namespace ui
