#pragma once

#include <array>
#include <map>

#include "ui/theme/theme.h"

namespace level {
class LevelLibrary;
}

namespace screens {

/// One level's badge: its number, in the colour of its difficulty.
class ItemLevel final : public engine::Component {
 public:
  explicit ItemLevel(engine::Node& node);

  /// Takes the marker of a new feature away.
  void SetImageAndTextLevel(ui::Tone tone, long long level);
  void ActiveNewFeature(std::string_view sprNewFeature);

 private:
  engine::Image& imgLevel_;
  engine::Text& txtLevel_;
  engine::Node& objectNewFeature_;
  engine::Image& imgNewFeature_;
};

/// The player's level and the next five, on a path from its node's bottom edge to its top.
class LevelRow final : public engine::Component {
 public:
  static constexpr int kCount = 6;

  LevelRow(engine::Node& node, const level::LevelLibrary& levels);

  /// Reads the six files for their difficulties, each once: the packaged files do not change.
  void Show(int currentLevel);

 private:
  int DifficultyOf(int fileNumber);

  const level::LevelLibrary& levels_;
  std::array<ItemLevel*, kCount> items_{};
  std::map<int, int> difficulties_;
};

}  // namespace screens
