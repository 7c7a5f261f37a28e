#pragma once

#include "ui/theme/progress_bar.h"

namespace screens {

/// The logo, the cast and a progress bar. It starts hidden.
class LoadingScreenUI final : public engine::Component {
 public:
  explicit LoadingScreenUI(engine::Node& node);

  void Show() { GetNode().SetActive(true); }
  void Hide() { GetNode().SetActive(false); }
  /// From 0 to 1.
  void UpdateProgress(float progress) { progressBar_.SetFill(progress); }
  float Progress() const { return progressBar_.Fill(); }

 private:
  ui::ProgressBar& progressBar_;
};

}  // namespace screens
