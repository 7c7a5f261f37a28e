/*
 * Pins the stored form of arrays, flags and dates in the preferences and of JSON files, and how
 * each reads back when it is absent or damaged. Most tests write through one function, compare the
 * raw text in the preferences and then read through the matching function. The fixture's local
 * time is three and a half hours behind UTC, which shows up any mix of the two.
 */
#include "player/stored_values.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "player/cache_data_utils.h"
#include "player/json_data_service.h"
#include "player/player_fixture.h"
#include "support/temp_folder.h"

namespace player {
namespace {

using StoredValues = PlayerFixture;
using testing::IsEmpty;

TEST_F(StoredValues, AnArrayKeepsItsByteFormAndReadsBackAsItWasWritten) {
  SetIntArray(preferences, "Claims", std::vector{1, -1});
  // The exact text is compared, so a change of the byte form fails here even if writing and
  // reading still agree with each other; existing saves depend on it.
  EXPECT_EQ(preferences.GetString("Claims"), "AQEAAAD/////");
  // The 7 and the 3 describe the array for an absent key. A stored array of two is neither padded
  // to three nor, below, cut to one.
  EXPECT_EQ(GetIntArray(preferences, "Claims", 7, 3), (std::vector{1, -1}));
  SetIntArray(preferences, "Claims", std::vector{1, 2, 3});
  EXPECT_EQ(GetIntArray(preferences, "Claims", 7, 1), (std::vector{1, 2, 3}));
  SetIntArray(preferences, "Claims", std::vector<int>{});
  EXPECT_EQ(preferences.GetString("Claims"), "AQ==");
  EXPECT_THAT(GetIntArray(preferences, "Claims", 7, 2), IsEmpty());
  EXPECT_EQ(GetIntArray(preferences, "Absent", 0, 29), std::vector(29, 0));
}

TEST_F(StoredValues, ADamagedArrayReadsAsEmptyNotAsTheDefault) {
  // Empty text, 1 + 4 + 2 bytes, a type byte of 2, and texts that are not Base64 at all.
  for (const char* damaged : {"", "AQEAAAAAAA==", "AgEAAAA=", "not Base64!", "AQ=AAAA=", "===="}) {
    preferences.SetString("Claims", damaged);
    // The key exists, so the default of two sevens must not appear. Only an absent key gives the
    // default.
    EXPECT_THAT(GetIntArray(preferences, "Claims", 7, 2), IsEmpty()) << damaged;
  }
}

TEST_F(StoredValues, OnlyOneIsTrue) {
  EXPECT_TRUE(GetBool(preferences, "Flag", true));
  preferences.SetInt("Flag", 2);
  // A stored 2 is false even though the default is true: the default counts only while the key is
  // absent.
  EXPECT_FALSE(GetBool(preferences, "Flag", true));
  SetBool(preferences, "Flag", true);
  EXPECT_TRUE(GetBool(preferences, "Flag"));
}

TEST_F(StoredValues, EachDateFormHasItsTextAndReadsBack) {
  const struct {
    DateForm form;
    const char* utc;
    const char* local;
  } cases[] = {
      {DateForm::DayStamp, "20270310", "20270310"},
      {DateForm::DayText, "2027-03-10", "2027-03-10"},
      {DateForm::DateTimeText, "2027-03-10 12:00:00", "2027-03-10 08:30:00"},
      {DateForm::Culture, "03/10/2027 12:00:00", "03/10/2027 08:30:00"},
      {DateForm::RoundTrip, "2027-03-10T12:00:00.2500000Z", "2027-03-10T08:30:00.2500000-03:30"},
      {DateForm::Binary, "5251088786429887904", "-8583969268852275808"},
  };
  // The quarter of a second shows which forms keep fractions: RoundTrip prints it, while the date
  // and second forms drop it.
  clock.Advance(250ms);
  for (const auto& c : cases) {
    dates.Set("Date", c.form, clock.UtcNow());
    EXPECT_EQ(preferences.GetString("Date"), c.utc);
    // The text is formatted again instead of comparing times, because a form such as DayText has
    // lost the hour and could not give the first time back.
    EXPECT_EQ(dates.Format(c.form, dates.GetUtc("Date", c.form).value()), c.utc);
    dates.Set("Date", c.form, clock.LocalNow());
    EXPECT_EQ(preferences.GetString("Date"), c.local);
    EXPECT_EQ(dates.Format(c.form, dates.GetLocal("Date", c.form).value()), c.local);
  }
}

TEST_F(StoredValues, ADamagedOrAbsurdDateIsAbsent) {
  // Beside impossible days and hours, a valid date is refused when text follows it or when it lies
  // at the far end of the calendar. The two long numbers are the largest signed 64-bit value and
  // one that does not fit in 64 bits.
  const std::pair<DateForm, const char*> cases[] = {
      {DateForm::DayText, "2027-02-30"},
      {DateForm::DateTimeText, "2027-03-10 25:00:00"},
      {DateForm::Culture, "03/10/2027 12:00:00 or so"},
      {DateForm::Culture, "12/31/9999 23:59:59"},
      {DateForm::RoundTrip, "yesterday"},
      {DateForm::Binary, "9223372036854775807"},
      {DateForm::Binary, "99999999999999999999"},
      {DateForm::Binary, "0"},
  };
  const CacheDataUtils cache(preferences, clock);
  for (const auto& [form, text] : cases) {
    preferences.SetString("Date", text);
    EXPECT_FALSE(dates.GetUtc("Date", form)) << text;
    // The cache has no way to report a damaged date from GetDate, so it answers with the local
    // time now.
    EXPECT_EQ(cache.GetDate("Date"), clock.LocalNow()) << text;
  }
}

TEST_F(StoredValues, TheCacheKeepsALocalTimeAndGivesTheTimeNowForNone) {
  CacheDataUtils cache(preferences, clock);
  EXPECT_FALSE(cache.TryGetDate("Date"));
  EXPECT_EQ(cache.GetDate("Date"), clock.LocalNow());
  cache.SaveDate("Date", clock.LocalNow() - 1h);
  EXPECT_EQ(preferences.GetString("Date"), "03/10/2027 07:30:00");
  EXPECT_EQ(cache.TryGetDate("Date"), clock.LocalNow() - 1h);
  EXPECT_EQ(cache.GetDate("Date"), clock.LocalNow() - 1h);
}

TEST(JsonDataService, StaysInItsFolderAndKeepsTheOldFileWhenAWriteFails) {
  const support::TempFolder temp;
  const JsonDataService files(temp / "data");
  const IDataService& service = files;
  // A missing file gives null and no exception, so callers can treat it as nothing saved yet.
  EXPECT_TRUE(service.LoadData("notes/a.json").is_null());
  ASSERT_TRUE(service.SaveData("notes/a.json", {1, 2}));

  // A folder under the temporary file's name makes the write fail before the real file is touched,
  // so the old content stays whole.
  std::filesystem::create_directory(temp / "data/notes/a.json.tmp");
  EXPECT_FALSE(service.SaveData("notes/a.json", {3}));
  EXPECT_EQ(service.LoadData("notes/a.json"), nlohmann::json({1, 2}));

  // From the data folder this path climbs to the same out.json that the absolute path below names,
  // so one look at that file covers both refusals.
  EXPECT_FALSE(service.SaveData("notes/../../out.json", 1));
  EXPECT_FALSE(service.SaveData(temp / "out.json", 1));
  EXPECT_FALSE(engine::ReadFile(temp / "out.json"));

  ASSERT_TRUE(engine::WriteFile(temp / "data/b.json", "{"));
  // Unlike a missing file, a malformed one throws, so a damaged file cannot pass for an absent
  // one.
  EXPECT_THROW(service.LoadData("b.json"), std::exception);
}

}  // namespace
}  // namespace player
