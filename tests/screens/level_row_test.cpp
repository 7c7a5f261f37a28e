/*
 * Feeds the level row made-up encrypted level files and checks which pictures it ends up showing.
 * Each test calls Show with a level number, then walks the node tree from the root and compares
 * what follows a prefix in the picture names.
 */
#include "screens/home/level_row.h"

#include <gmock/gmock.h>

#include "level/aes_encryption_helper.h"
#include "level/level_library.h"
#include "support/test_stage.h"

namespace screens {
namespace {

using testing::ElementsAre;

/// Files 138, 140 and 413 are hard, 139 is very hard, 141 is damaged, and the rest are missing.
struct LevelFiles : engine::Assets {
  std::optional<std::string> Read(std::string_view path) const override {
    // Plain text where an encrypted level is expected, which is a different case from a file that
    // is absent.
    if (path == level::EncryptedLevelPath(141)) return "damaged";
    for (const int file : {138, 139, 140, 413}) {
      if (path != level::EncryptedLevelPath(file)) continue;
      level::LevelDataJson level{.SizeX = 12, .SizeY = 12};
      level.Difficult = file == 139 ? 2 : 1;
      level.ListGroupHuman.resize(4);
      level.ListVerticalHoleExitJsons = {{std::vector<level::HoleExitJson>(1)}};
      return level::AESEncryptionHelper::Encrypt(WriteLevel(level, level::JsonLayout::Compact));
    }
    return std::nullopt;
  }
};

struct Row : testing::Test, support::TestStage {
  /// The rest of the name of each shown picture that begins with `prefix`, from the bottom up.
  std::vector<std::string> Shown(std::string_view prefix, const engine::Node& node) const {
    std::vector<std::string> names;
    if (const auto* image = node.Find<engine::Image>(); image && node.IsShown()) {
      if (image->PictureName().starts_with(prefix))
        names.emplace_back(image->PictureName().substr(prefix.size()));
    }
    // A hidden node's children are still visited, because visibility is asked of each node in
    // turn.
    for (const auto& child : node.Children())
      std::ranges::move(Shown(prefix, *child), std::back_inserter(names));
    return names;
  }

  LevelFiles files;
  level::LevelLibrary levels{files};
  LevelRow& row = root.Spawn<LevelRow>(levels);
};

TEST_F(Row, BadgesTakeTheirColoursFromTheLoopedFiles) {
  // Violet, red, violet fits files 138, 139 and 140 with Difficult 1, 2 and 1, so level 500 draws
  // on file 138, 362 lower. Damaged and missing files give blue.
  row.Show(500);
  EXPECT_THAT(Shown("home/level_", root),
              ElementsAre("violet", "red", "violet", "blue", "blue", "blue"));
  // Six names again rather than twelve: a second Show replaces the badges of the first.
  row.Show(413);
  EXPECT_THAT(Shown("home/level_", root),
              ElementsAre("violet", "blue", "blue", "blue", "blue", "blue"));
}

TEST_F(Row, OnlyComingFeaturesAreMarked) {
  row.Show(7);
  EXPECT_THAT(Shown("feature/", root), ElementsAre("hidden"));
  row.Show(8);
  EXPECT_THAT(Shown("feature/", root), ElementsAre("tunnel"));
  row.Show(24);
  EXPECT_THAT(Shown("feature/", root), ElementsAre());
}

}  // namespace
}  // namespace screens
