#pragma once

#include <optional>

#include "engine/scene/animator.h"
#include "ui/theme/progress_bar.h"

namespace board {
struct DataFeature;
}

namespace events {
class PiggyBankController;
}

// The two things that the win popup shows growing.
namespace screens {

/// The way from the last new feature to the next.
struct FeatureProgress {
  const board::DataFeature& next;
  int levelsDone;
  int levelsInAll;
};

/// For the level that is played next; nothing once it is past the last feature.
std::optional<FeatureProgress> ProgressToNextFeature(int level);

class FeatureProgressView final : public engine::Component {
 public:
  explicit FeatureProgressView(engine::Node& node);

  /// Fills the last stretch of the bar; hidden without a progress.
  void Play(const std::optional<FeatureProgress>& progress);

 private:
  ui::ProgressBar& bar_;
  engine::Image& imageFeature_;
  engine::Task counting_;
};

class PiggyBankProgressView final : public engine::Component {
 public:
  explicit PiggyBankProgressView(engine::Node& node);

  /// From the coins that the bank held before the win to what it holds now.
  void Play(int coinsBefore, const events::PiggyBankController& bank);

 private:
  engine::Image& piggy_;
  engine::Animator<engine::Node>& animator_;
  engine::Node& coins_;
  ui::ProgressBar& bar_;
  engine::Node& tagFull_;
  engine::Task counting_;
};

}  // namespace screens
