/*
 * Checks that saved preferences outlive restarts, kills, a full disk and damaged files, and that
 * settings are merged over their defaults. Open makes a new Storage over the same temporary
 * folder, which plays the part of a restart. A data folder admits one Storage at a time, so tests
 * end the first by a scope or a full statement before they open the next. Trouble is told to the
 * player through TakeMessage, which hands out a message once and then has none.
 */
#include "platform/storage/storage.h"

#include <csignal>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "engine/core/files.h"
#include "platform/start_error.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::Optional;
using testing::ThrowsMessage;
using Values = engine::Preferences::Values;

struct StorageTest : testing::Test {
  Storage Open() { return Storage(temp / "data", temp / "assets"); }
  void Write(std::string_view file, std::string_view text) {
    ASSERT_TRUE(engine::WriteFile(temp / file, text));
  }

  support::TempFolder temp;
};

/// No file of the process can grow while this lives.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &limit_);
    // Only the soft limit drops to zero. The hard limit stays, because a process without
    // privileges could not raise it again afterwards.
    const rlimit none{0, limit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    // The limit is lifted before the old handler returns. In the other order a write in between
    // could raise the signal with its default action, which ends the process.
    setrlimit(RLIMIT_FSIZE, &limit_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit limit_{};
  // Field initializers run before the constructor's body, so the signal is already ignored when
  // the limit falls. A write that is too large then fails with an error instead of killing the
  // process.
  void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(StorageTest, EveryKindOfValueSurvivesARestart) {
  // "12" must come back as text and 2.0 as a float, not as whole numbers. The name has a quote and
  // a null byte, and its length is given because the text would otherwise end at the null.
  const Values values{
      {"Coin", -7}, {"Digits", "12"}, {"Name", std::string("a'\0b", 4)}, {"Paid", 2.0f}};
  {
    Storage storage = Open();
    storage.Preferences().SetInt("Gone", 1);
    // "Gone" is committed first, so its later deletion has to reach the disk as well. No commit
    // follows the values below; closing the storage saves them.
    storage.Preferences().Commit();
    storage.Preferences().DeleteKey("Gone");
    for (const auto& [key, value] : values) storage.Preferences().Set(key, value);
  }
  Storage storage = Open();
  EXPECT_EQ(storage.Preferences().All(), values);
  EXPECT_EQ(storage.TakeMessage(), std::nullopt);
}

TEST_F(StorageTest, AKillLeavesTheLastCommitAndFreesTheFolder) {
  const auto play = [this] {
    Storage storage = Open();
    storage.Preferences().SetInt("Coin", 900);
    storage.Preferences().Commit();
    storage.Preferences().SetInt("Coin", 0);
    // The kill runs no destructors, so the uncommitted 0 is lost and the committed 900 remains.
    std::raise(SIGKILL);
  };
  // The play runs in a child process, which spares the test itself. The folder can be opened
  // afterwards although the child never closed its storage.
  EXPECT_EXIT(play(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(Open().Preferences().GetInt("Coin"), 900);
}

TEST_F(StorageTest, AFullDiskIsReportedOnceAndTheWritesAreMadeLater) {
  {
    Storage storage = Open();
    storage.Preferences().SetInt("Coin", 40);
    {
      const FullDisk fullDisk;
      EXPECT_FALSE(storage.Preferences().Commit());
      // The second failure adds no second message, yet the change stays pending until a commit
      // succeeds.
      EXPECT_FALSE(storage.Preferences().Commit());
    }
    EXPECT_THAT(storage.TakeMessage(), Optional(HasSubstr("cannot be saved")));
    EXPECT_EQ(storage.TakeMessage(), std::nullopt);
    EXPECT_TRUE(storage.Preferences().Commit());
  }
  EXPECT_EQ(Open().Preferences().GetInt("Coin"), 40);
}

TEST_F(StorageTest, EachDamagedSaveIsKeptAsideAndThePlayerIsTold) {
  // The temporary Storage closes at the end of this statement, which writes the file that is read
  // next.
  Open().Preferences().SetInt("Coin", 40);
  const std::string sound = engine::ReadFile(temp / "data/preferences.db").value();
  const std::pair<std::string, std::string> cases[] = {
      {"not a database, whatever its name says", "preferences.db.damaged"},
      {sound.substr(0, sound.size() / 2), "preferences.db.damaged-2"},
  };
  // The first damaged file is still there in the second round, so the next one is put aside under
  // a name with "-2" and overwrites nothing.
  for (const auto& [damaged, aside] : cases) {
    Write("data/preferences.db", damaged);
    Storage storage = Open();
    EXPECT_THAT(storage.TakeMessage(), Optional(HasSubstr(aside)));
    EXPECT_EQ(engine::ReadFile(temp / ("data/" + aside)), damaged);
    storage.Preferences().SetInt("Coin", 1);
    EXPECT_TRUE(storage.Preferences().Commit());
  }
}

TEST_F(StorageTest, AFolderThatIsInUseOrCannotBeMadeRefusesTheStart) {
  const Storage first = Open();
  EXPECT_THAT([this] { Open(); }, ThrowsMessage<StartError>(HasSubstr("already running")));
  EXPECT_THAT([this] { DataFolder(temp / "data/lock/below"); },
              ThrowsMessage<StartError>(HasSubstr("Cannot use")));
}

TEST_F(StorageTest, SettingsLieOverTheirDefaultsUnlessMalformed) {
  const nlohmann::json defaults = {{"backend", {{"Host", ""}, {"Timeout", 2}}}};
  Write("assets/settings.json", defaults.dump());
  Storage storage = Open();
  Write("data/settings.json", R"({"backend": {"Timeout": 5, "Extra": true}})");
  // Timeout is replaced, Host keeps its default and the unknown Extra is kept. The JSON library
  // sorts the keys of an object, which fixes their order in this text.
  EXPECT_EQ(storage.LoadSettings().dump(), R"({"backend":{"Extra":true,"Host":"","Timeout":5}})");
  EXPECT_EQ(storage.TakeMessage(), std::nullopt);

  const std::pair<const char*, const char*> cases[] = {
      {R"({"backend": )", "not valid JSON"},
      {"[]", "not a JSON object"},
      {R"({"backend": {"Host": "a", "Timeout": "5"}})", "backend.Timeout is not a JSON number"},
  };
  for (const auto& [text, message] : cases) {
    Write("data/settings.json", text);
    // One wrong type discards the whole file: the Host of "a" in the last case is valid but is
    // dropped along with the Timeout.
    EXPECT_EQ(storage.LoadSettings(), defaults);
    EXPECT_THAT(storage.TakeMessage(), Optional(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace platform
