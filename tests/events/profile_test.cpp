/*
 * Starts the profile again and again at chosen times and checks the login streak, the frames it
 * unlocks, the player's name and the repair of stored values. Constructing the controller is what
 * counts a login and fills in an empty name, so the tests build a new one for each start and
 * compare what it reads back from the same preferences.
 */
#include <algorithm>
#include <climits>

#include "events/profile/name_pool.h"
#include "events/profile/profile_controller.h"
#include "events/rule_fixture.h"

namespace events {
namespace {

struct Profile : RuleFixture {
  ProfileController StartAfter(engine::Ticks span) {
    clock.Advance(span);
    return ProfileController(context);
  }
};

TEST_F(Profile, TheStreakCountsStartsOnConsecutiveUtcDays) {
  struct Start {
    engine::UtcTime time;
    int streak;
    const char* stored;
  };
  // A start on the same UTC day keeps the streak, the next day adds one, and a gap sets it to 1.
  // Setting the clock back from 1 January to 31 December keeps 3 but stores the earlier date, so 2
  // January is then two days on and starts over.
  const Start starts[] = {
      {Utc(2027y / 3 / 27, 23h + 30min), 1, "2027-03-27"},  // The day that summer time begins.
      {Utc(2027y / 3 / 28, 22h + 30min), 2, "2027-03-28"},  // The next day in local time.
      {Utc(2027y / 3 / 31, 23h), 1, "2027-03-31"},
      {Utc(2027y / 4 / 1), 2, "2027-04-01"},
      {Utc(2027y / 12 / 30, 12h), 1, "2027-12-30"},
      {Utc(2027y / 12 / 30, 23h + 30min), 1, "2027-12-30"},  // The next day in local time.
      {Utc(2027y / 12 / 31), 2, "2027-12-31"},
      {Utc(2028y / 1 / 1, 23h), 3, "2028-01-01"},
      {Utc(2027y / 12 / 31), 3, "2027-12-31"},
      {Utc(2028y / 1 / 2), 1, "2028-01-02"},
  };
  for (const Start& start : starts) {
    clock.Set(start.time);
    EXPECT_EQ(ProfileController(context).ConsecutiveDays(), start.streak) << start.stored;
    EXPECT_EQ(preferences.GetString("LastLoginDate"), start.stored);
  }
}

TEST_F(Profile, FifteenDaysUnlockTheStreakFrameForGood) {
  // Nine starts here and the tenth below make ten days, hence the 5 left of 15. Frame 8 is still
  // locked, so selecting it leaves 3 in place.
  for (int day = 1; day < 10; ++day) StartAfter(24h);
  ProfileController tenth = StartAfter(24h);
  tenth.SelectFrame(3);
  tenth.SelectFrame(8);
  EXPECT_EQ(tenth.User().FrameId(), 3);
  EXPECT_EQ(tenth.LockNotice(8), "Complete a 15 day login streak to unlock this item, 5 days left");

  for (int day = 11; day < 15; ++day) EXPECT_TRUE(StartAfter(24h).LockNotice(8));
  EXPECT_FALSE(StartAfter(24h).LockNotice(8));
  // Ten days away break the streak, yet the frame can still be selected.
  ProfileController later = StartAfter(240h);
  later.SelectFrame(8);
  later.SelectFrame(7);
  EXPECT_EQ(later.User().FrameId(), 8);
  EXPECT_EQ(later.LockNotice(7), "Achieve top 1 in tournament mode to unlock this item");
}

TEST_F(Profile, OnlyANamelessPlayerIsNamedFromThePool) {
  EXPECT_EQ(NamePool().size(), 641u);
  StartAfter(0s).Rename("<b>me</b>");
  ProfileController profile = StartAfter(0s);
  EXPECT_EQ(profile.User().UserName(), "<b>me</b>");
  profile.Rename("");
  EXPECT_EQ(profile.User().UserName(), "");
  // The empty name is replaced at the next start, not by Rename itself.
  EXPECT_EQ(std::ranges::count(NamePool(), StartAfter(0s).User().UserName()), 1);
}

TEST_F(Profile, DamagedValuesAreHarmless) {
  preferences.SetInt("AvatarId", INT_MAX);
  preferences.SetInt("FrameId", -3);
  preferences.SetInt("ConsecutiveDays", INT_MAX);
  preferences.SetString("LastLoginDate", "yesterday");
  const ProfileController profile(context);
  EXPECT_EQ(profile.User().AvatarId(), player::kAvatarCount - 1);
  EXPECT_EQ(profile.User().FrameId(), 0);
  // The unreadable date gives no day to continue from, so the stored count is dropped instead of
  // being raised past INT_MAX.
  EXPECT_EQ(profile.ConsecutiveDays(), 1);
}

}  // namespace
}  // namespace events
