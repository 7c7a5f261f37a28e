/*
 * Sends each plain level of the pack, and the fixtures of the editor tests, through a load and a
 * save of the tool and compares the result with the original. Each file is copied over the same
 * Level1.json in a temporary project, loaded from there, saved and parsed again. The original is
 * parsed straight from its source, so the comparison does not depend on the tool's own reading of
 * it.
 */
#include <filesystem>

#include "editor/tool_fixture.h"
#include "engine/core/files.h"
#include "level/level_text.h"

namespace editor {
namespace {

namespace fs = std::filesystem;

/// Every plain level of a folder and its subfolders.
std::vector<fs::path> LevelFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  // The recursive iterator throws on a folder that does not exist. An empty list lets the caller
  // report the folder by name instead.
  if (!fs::is_directory(folder)) return files;
  for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
    if (file.extension() == ".json") files.push_back(file);
  }
  return files;
}

using Pack = ToolFixture;

TEST_F(Pack, EveryLevelFileComesBackFromALoadAndASaveUnchanged) {
  // Every plain level of the pack, and this folder's fixtures.
  std::vector<fs::path> files = LevelFiles(PackLevels());
  // Without this check a missing or empty folder would let the loop run over nothing and the test
  // pass.
  ASSERT_FALSE(files.empty()) << "no level files in " << PackLevels();
  const std::vector<fs::path> fixtures = LevelFiles(FixtureLevels());
  ASSERT_FALSE(fixtures.empty()) << "no level files in " << FixtureLevels();
  files.insert(files.end(), fixtures.begin(), fixtures.end());
  // The loop loads by the name Level1 and reads the saved level back from this same path.
  const fs::path saved = ProjectFolder(project.Path()).SavedFolder() / "Level1.json";
  fs::create_directories(saved.parent_path());

  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    const level::LevelResult original = level::ParseLevel(*engine::ReadFile(file.string()));
    ASSERT_TRUE(original.level) << original.error;
    fs::copy_file(file, saved, fs::copy_options::overwrite_existing);

    ASSERT_TRUE(tool.LoadLevelFromJsonData("Level1"));
    ASSERT_TRUE(tool.SaveLevel());
    const level::LevelResult back = level::ParseLevel(*engine::ReadFile(saved.string()));
    ASSERT_TRUE(back.level) << back.error;

    const level::LevelDataJson& a = *original.level;
    const level::LevelDataJson& b = *back.level;
    EXPECT_EQ(b.SizeX, a.SizeX);
    EXPECT_EQ(b.SizeY, a.SizeY);
    EXPECT_EQ(b.ListGroupHuman, a.ListGroupHuman);
    EXPECT_EQ(b.listHoles, a.listHoles);
    EXPECT_EQ(b.listObstacles, a.listObstacles);
    EXPECT_EQ(b.listTunnels, a.listTunnels);
    EXPECT_EQ(b.ListVerticalHoleExitJsons, a.ListVerticalHoleExitJsons);
    EXPECT_EQ(b.Difficult, a.Difficult);
    EXPECT_EQ(b.UseQueue, a.UseQueue);
    EXPECT_EQ(b.MaxUseQueue, a.MaxUseQueue);
    // The saved count is compared with the real number of columns, because the original file's own
    // count may differ from it. Files without columns are left out of this check.
    if (!a.ListVerticalHoleExitJsons.empty()) {
      EXPECT_EQ(b.amountColumnHoleExit, std::ssize(a.ListVerticalHoleExitJsons));
    }
  }
}

}  // namespace
}  // namespace editor
