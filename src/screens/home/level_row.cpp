/*
 * Draws the path of upcoming levels, with each badge coloured by the difficulty stored in its
 * level file. The constructor places the badges once, and Show refills them whenever the player's
 * level may have changed. Difficulties are looked up through a cache, so later calls reuse what
 * earlier ones read.
 */
#include "screens/home/level_row.h"

#include <algorithm>

#include "board/features.h"
#include "engine/core/log.h"
#include "level/level_library.h"
#include "ui/theme/motion.h"

namespace screens {
namespace {

using engine::Node;
using ui::Tone;

// By difficulty.
constexpr std::array kCurrentTones{Tone::Green, Tone::Violet, Tone::Red};
// Both tone tables are indexed by the result of DifficultyOf, which is clamped to the size of this
// one, so they must stay equally long.
constexpr std::array kNextTones{Tone::Blue, Tone::Violet, Tone::Red};

constexpr float kNextScale = 0.69f;
// The current badge is larger than the others, and keeps this share of a step more around it.
constexpr float kExtraGap = 0.2f;

}  // namespace

ItemLevel::ItemLevel(Node& node)
    : Component(node),
      imgLevel_(ui::AddImage(node, "home/level_blue")),
      txtLevel_(ui::AddText(node, "", ui::TitleStyle(96), {0, 10}, {206, 130})),
      objectNewFeature_(ui::AddImage(node, "home/marker", {220, 10}).GetNode().Scale(1.4f)),
      imgNewFeature_(ui::AddIcon(objectNewFeature_, "", {8, 0}, 76)) {
  ui::Pulse(objectNewFeature_, 0.07f);
}

// Hides the marker on each refill, as a badge is reused for other levels. ActiveNewFeature
// therefore has to be called after this, not before.
void ItemLevel::SetImageAndTextLevel(Tone tone, long long level) {
  imgLevel_.SetPicture(ui::Toned("home/level", tone));
  txtLevel_.SetNumber(level);
  txtLevel_.SetOutlineColor(ui::ShadesOf(tone).dark);
  objectNewFeature_.SetActive(false);
}

void ItemLevel::ActiveNewFeature(std::string_view sprNewFeature) {
  imgNewFeature_.SetPicture(sprNewFeature);
  objectNewFeature_.SetActive(true);
}

LevelRow::LevelRow(Node& node, const level::LevelLibrary& levels)
    : Component(node), levels_(levels) {
  Node& path = node.AddChild().Size(40, 0);
  path.anchorMin = engine::anchor::kBottom;
  path.anchorMax = engine::anchor::kTop;
  path.Add<engine::Image>("home/path");

  Node& start = node.AddChild().Anchor(engine::anchor::kBottom);
  ui::AddRays(start, {}, 470, engine::kWhite.WithAlpha(0.5f));
  items_[0] = &start.Spawn<ItemLevel>();
  for (int i = 1; i < kCount; ++i) {
    // A share of the row's height. With six badges the divisor is 5.2: the second stands at 1.2 /
    // 5.2 = 0.23, the third at 2.2 / 5.2 = 0.42 and the last at 5.2 / 5.2 = 1, the top edge. The
    // first gap is thus 1.2 steps and the others are one step.
    const float share = (static_cast<float>(i) + kExtraGap) / (kCount - 1 + kExtraGap);
    items_[i] = &node.AddChild().Anchor({0.5f, share}).Scale(kNextScale).Add<ItemLevel>();
  }
}

void LevelRow::Show(int currentLevel) {
  const int firstFile = level::FileNumberOfLevel(currentLevel);
  items_[0]->SetImageAndTextLevel(kCurrentTones[DifficultyOf(firstFile)], currentLevel);
  for (int i = 1; i < kCount; ++i) {
    // Widened before adding, so the number shown cannot overflow an int.
    const long long level = static_cast<long long>(currentLevel) + i;
    items_[i]->SetImageAndTextLevel(kNextTones[DifficultyOf(firstFile + i)], level);
    // Only the badges ahead are searched, so the current level never carries a marker.
    const auto* feature =
        std::ranges::find(board::DataNewFeature, level, &board::DataFeature::levelUnlock);
    if (feature != board::DataNewFeature.end()) items_[i]->ActiveNewFeature(feature->featureSprite);
  }
}

// The row does not loop: past the last file, as for one that cannot be read, it shows the easiest.
int LevelRow::DifficultyOf(int fileNumber) {
  if (fileNumber > level::MaxLevel) return 0;
  if (const auto known = difficulties_.find(fileNumber); known != difficulties_.end()) {
    return known->second;
  }
  // A file that fails to load is cached as 0 too, so its error is logged once and not on each
  // visit.
  const level::LevelResult result = levels_.Load(fileNumber);
  if (!result.level) engine::Log("{}", result.error);
  // Keeps the result a valid index into the tone tables: a stored 5 becomes 2, and a negative
  // value becomes 0.
  const int difficulty =
      result.level ? std::clamp(result.level->Difficult, 0, static_cast<int>(kNextTones.size()) - 1)
                   : 0;
  return difficulties_[fileNumber] = difficulty;
}

}  // namespace screens
