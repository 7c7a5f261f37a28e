/*
 * Follows a level from its text to the game: `ParseLevel` and `WriteLevel` convert it, `FindFault`
 * checks its contents, and `LevelLibrary` finds, decrypts, parses and checks a packaged file.
 * `SoundLevel` is the common starting point, which the tests write out, spoil in one place or seal
 * into files. The library reads through an asset source, here either a map in memory or a folder
 * filled by the build's own encryption command.
 */
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/device/assets.h"
#include "level/aes_encryption_helper.h"
#include "level/level_library.h"
#include "level/validation.h"
#include "support/temp_folder.h"

namespace level {
namespace {

using testing::HasSubstr;

// A level without a fault whose lists all hold something, so a round trip covers each kind of
// entry. The validation tests change one thing in a copy and expect just that fault, so a new rule
// of the validation has to be met here too.
LevelDataJson SoundLevel() {
  return {
      .Difficult = 2,
      .UseQueue = 1,
      .MaxUseQueue = 3,
      .amountColumnHoleExit = 2,
      .SizeX = 8,
      .SizeY = 10,
      .posLocalYGridCell = -0.3f,
      .ListGroupHuman = {{6, 0, 0, 2, 8, TypeGroupHuman::HumanSecret}, {6, 1, 2, 0}},
      .listHoles = {{4, 6, 6, 1, 16, kNoKey, 9, 2, 8, 12}},
      .listObstacles = {{6, 0}},
      .listTunnels = {{0, 4, 3, {6, 6}}},
      .ListVerticalHoleExitJsons = {{{{6}}}, {}},
  };
}

/// The packaged files of a folder.
struct FolderAssets : engine::Assets {
  explicit FolderAssets(std::string path) : folder(std::move(path)) {}

  std::optional<std::string> Read(std::string_view path) const override {
    return engine::ReadFile(folder + '/' + std::string(path));
  }

  std::string folder;
};

// Files by their packaged path. A path that was not put in reads as a missing file.
struct MemoryAssets : engine::Assets {
  std::optional<std::string> Read(std::string_view path) const override {
    const auto found = files.find(std::string(path));
    return found == files.end() ? std::nullopt : std::optional(found->second);
  }

  std::map<std::string, std::string> files;
};

TEST(LevelText, BothLayoutsReadBackUnchanged) {
  for (const JsonLayout layout : {JsonLayout::Indented, JsonLayout::Compact}) {
    EXPECT_EQ(ParseLevel(WriteLevel(SoundLevel(), layout)).level, SoundLevel());
  }
  // The offset is a float and has to be written as the shortest text that reads back the same.
  // Widened to a double first, it would come out as -0.30000001192092896.
  EXPECT_THAT(WriteLevel(SoundLevel(), JsonLayout::Indented),
              HasSubstr("\n  \"SizeY\": 10,\n  \"posLocalYGridCell\": -0.3,\n"));
  // The compact layout has no spaces but still puts each entry of a list on a line of its own.
  EXPECT_THAT(WriteLevel(SoundLevel(), JsonLayout::Compact),
              HasSubstr("\"listObstacles\":[\n{\"indexX\":6,\"indexY\":0}\n]"));
}

TEST(LevelText, AbsentKeysKeepTheirDefaultsAndUnknownOnesAreIgnored) {
  // A hundred thousand nested lists under a key that no level has: the reader has to get past them
  // without running out of stack.
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  const LevelResult result = ParseLevel(R"({"Notes": )" + deep + R"(, "listTunnels": null,
      "listHoles": [{}], "ListGroupHuman": [{"typeGroupHuman": "HumanSecret"}]})");
  ASSERT_TRUE(result.level) << result.error;
  // An absent layer colour has to become -1, not 0, because only a negative number means that
  // there is no layer.
  EXPECT_EQ(result.level->listHoles.at(0).UpColorId, -1);
  EXPECT_EQ(result.level->listHoles.at(0).KeyHole, 0);
  EXPECT_EQ(result.level->ListGroupHuman.at(0).typeGroupHuman, TypeGroupHuman::HumanSecret);
}

TEST(LevelText, AnErrorNamesThePlaceOfTheFault) {
  // 4294967300 is 2 to the 32nd plus 4 and would pass as 4 if it were merely cut to 32 bits. 1e999
  // is beyond a double. The last case shows that the path names the index at each depth, counted
  // from 0.
  const std::pair<const char*, const char*> cases[] = {
      {"", "not JSON"},
      {R"({"SizeX": 4)", "not JSON"},
      {"[]", "the level is not an object"},
      {R"({"SizeX": "4"})", "SizeX is not a 32-bit integer"},
      {R"({"SizeX": 4294967300})", "SizeX is not a 32-bit integer"},
      {R"({"SizeX": 1e999})", "too large"},
      {R"({"listHoles": 3})", "listHoles is not a list"},
      {R"({"listTunnels": [{}, {"listColorIdGroupMan": [1.5]}]})",
       "listTunnels[1].listColorIdGroupMan[0] is not"},
  };
  for (const auto& [json, error] : cases) EXPECT_THAT(ParseLevel(json).error, HasSubstr(error));
}

TEST(Validation, NamesEachKindOfFault) {
  using L = LevelDataJson;
  // Each entry spoils one thing and names a part of the message expected for it. Column 8 is the
  // first one off a grid 8 wide. Without the tunnels only two groups remain, so the groups waiting
  // in tunnels count as well.
  const std::pair<std::function<void(L&)>, const char*> cases[] = {
      {[](L& l) { l.SizeX = 1; }, "width 1"},
      {[](L& l) { l.SizeY = INT_MAX; }, "height 2147483647"},
      {[](L& l) { l.ListGroupHuman[1].ColorIdGroup = 7; }, "group 1 has colour 7"},
      {[](L& l) { l.ListGroupHuman[0].indexX = 8; }, "group 0 has its anchor (8, 2) off"},
      {[](L& l) { l.listHoles[0].ColorIdHole = -1; }, "hole 0 has colour -1"},
      {[](L& l) { l.listHoles[0].UpColorId = 7; }, "upper colour 7"},
      {[](L& l) { l.listObstacles[0].indexY = -1; }, "obstacle 0 has its anchor"},
      {[](L& l) { l.listTunnels[0].DirectTunnel = 4; }, "direction 4"},
      {[](L& l) { l.listTunnels[0].listColorIdGroupMan[1] = 9; }, "tunnel 0 has colour 9"},
      {[](L& l) { l.listTunnels.clear(); }, "group count 2"},
      {[](L& l) { l.ListVerticalHoleExitJsons[1] = {{{7}}}; }, "column 1 has colour 7"},
  };
  // Were the unspoilt level at fault, the cases below could pass for the wrong reason.
  EXPECT_EQ(FindFault(SoundLevel()), std::nullopt);
  for (const auto& [spoil, fault] : cases) {
    LevelDataJson level = SoundLevel();
    spoil(level);
    // A fault that goes unnoticed turns into the text "sound", so the case fails with a readable
    // message instead of reading an empty optional.
    EXPECT_THAT(FindFault(level).value_or("sound"), HasSubstr(fault));
  }
}

// A negative layer colour is no layer, and a level may have no cup at all.
TEST(Validation, AcceptsWhatTheBoardTakesForAbsent) {
  using L = LevelDataJson;
  const std::pair<const char*, std::function<void(L&)>> cases[] = {
      {"a layer of colour -2", [](L& l) { l.listHoles[0].UpColorId = -2; }},
      {"a layer of the lowest colour", [](L& l) { l.listHoles[0].UpColorId = INT_MIN; }},
      {"no column", [](L& l) { l.ListVerticalHoleExitJsons.clear(); }},
      {"columns without cups",
       [](L& l) {
         l.ListVerticalHoleExitJsons = {{}, {}};
       }},
      // The board builds three columns at most, and never reads a fourth.
      {"a fourth column of any colour",
       [](L& l) {
         // Colour 9 would be a fault in any of the first three columns.
         l.ListVerticalHoleExitJsons = {{}, {}, {}, {{{9}}}};
       }},
  };
  for (const auto& [name, change] : cases) {
    LevelDataJson level = SoundLevel();
    change(level);
    EXPECT_EQ(FindFault(level), std::nullopt) << name;
  }
}

TEST(LevelNames, LevelsPastTheLastFileLoop) {
  // Levels up to 413 have a file of their own. After that the files 51 to 413 repeat, 363 of them,
  // but the first round enters at 52: 414 gives 52, 775 gives 413 and 776 gives 51. Numbers below
  // 1 give the first file.
  const std::pair<int, int> cases[] = {{1, 1},    {413, 413}, {414, 52},   {775, 413},
                                       {776, 51}, {0, 1},     {INT_MIN, 1}};
  for (const auto& [level, file] : cases) EXPECT_EQ(FileNumberOfLevel(level), file) << level;
  EXPECT_EQ(EncryptedLevelPath(300), "LevelsEncypted/LevelsJson/Level300");
  // From 301 on the files lie in the second folder under a number lower by 113: 301 is 188 there,
  // and 413 is 300.
  EXPECT_EQ(EncryptedLevelPath(301), "LevelsEncypted/LevelBackUp/Level188");
  EXPECT_EQ(EncryptedLevelPath(413), "LevelsEncypted/LevelBackUp/Level300");
}

TEST(LevelLibrary, LoadsOnlyFilesThatDecryptAndAreSound) {
  const std::string json = WriteLevel(SoundLevel(), JsonLayout::Compact);
  MemoryAssets assets;
  // Three files for three outcomes: a byte order mark before the text is dropped and the level
  // loads; a sealed text without its first character no longer decrypts; an empty object decrypts
  // and parses but is refused for its width.
  assets.files[EncryptedLevelPath(1)] = AESEncryptionHelper::Encrypt("\xEF\xBB\xBF" + json);
  assets.files[EncryptedLevelPath(2)] = AESEncryptionHelper::Encrypt(json).substr(1);
  assets.files[EncryptedLevelPath(3)] = AESEncryptionHelper::Encrypt("{}");
  LevelLibrary library(assets);

  EXPECT_EQ(library.Load(1).level, SoundLevel());
  EXPECT_THAT(library.Load(2).error, HasSubstr("Level2: the file does not decrypt"));
  EXPECT_THAT(library.Load(3).error, HasSubstr("Level3: the grid has width 0"));
  EXPECT_THAT(library.Load(4).error, HasSubstr("Level4: the file is missing"));
  // `Load` takes the number of a file, not of a level, and does not loop: past 413 there is
  // nothing to find.
  EXPECT_THAT(library.Load(414).error, HasSubstr("no level file 414"));

  // The text is given plain, not sealed, and from then on it also answers for numbers that have no
  // file.
  library.ServeForEveryLevel(json);
  EXPECT_EQ(library.Load(4).level, SoundLevel());
}

TEST(LevelLibrary, ReadsWhatTheBuildEncryptedOfThePlainFiles) {
  const support::TempFolder temp;
  const std::string json = WriteLevel(SoundLevel(), JsonLayout::Indented);
  ASSERT_TRUE(engine::WriteFile(temp / "plain/LevelBackUp/Level188.json", json));
  ASSERT_TRUE(engine::WriteFile(temp / "plain/LevelBackUp/notes.txt", "not a level"));
  // Runs the real command through the shell, with the plain folder and the target as arguments,
  // and returns its status. The quotes keep a path with spaces in one piece.
  const auto encrypt = [&temp](const std::string& target) {
    return std::system(fmt::format("'{}' '{}' '{}' 2>/dev/null", QUENDRIX_ENCRYPT_LEVELS,
                                   temp / "plain", temp / target)
                           .c_str());
  };
  ASSERT_EQ(encrypt("packaged/LevelsEncypted"), 0);

  const auto packaged = engine::ReadFile(temp / "packaged/LevelsEncypted/LevelBackUp/Level188");
  ASSERT_TRUE(packaged);
  // The key's name would stand in the file if it had only been copied.
  EXPECT_EQ(packaged->find("SizeX"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(temp / "packaged/LevelsEncypted/LevelBackUp/notes"));
  const FolderAssets assets(temp / "packaged");
  // File 301 is number 188 of the second folder, the one written above, so the command and the
  // library have to agree on folders, names and cipher.
  EXPECT_EQ(LevelLibrary(assets).Load(301).level, SoundLevel());

  // The target cannot be made into a folder where a file already has its name, and the command has
  // to report that by its exit status.
  ASSERT_TRUE(engine::WriteFile(temp / "taken", "a file where a folder should be"));
  EXPECT_NE(encrypt("taken"), 0);
}

}  // namespace
}  // namespace level
