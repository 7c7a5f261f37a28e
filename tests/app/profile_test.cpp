/*
 * Picks an avatar, a name and frames in the profile, then relaunches a day later to see what was
 * kept and unlocked.
 */
#include "support/game_fixture.h"

namespace {

using ProfileJourney = support::GameFixture;

TEST_F(ProfileJourney, TheChoicesAreKeptAndTheStreakFrameOpensOnItsFifteenthDay) {
  // This launch counts as day 14, hence "1 days left" below; the relaunch a day later makes it 15.
  StartAtHome(3, {{"ConsecutiveDays", 13}, {"LastLoginDate", "2027-03-09"}, {"AvatarId", 99}});
  Tap("Profile");
  EXPECT_TRUE(Shows(Preferences().GetString("UserName", "no name was drawn")));
  Tap("ProfileAvatar4");
  // Markup, format placeholders and great length must come back as plain text.
  const std::string name = "<size=900>{0} %s " + std::string(60, 'W');
  Tap("ProfileName");
  Type(name);
  Tap("ProfileFrameTab");
  Tap("ProfileFrame2");
  Tap("ProfileFrame8");
  EXPECT_TRUE(Shows("Complete a 15 day login streak to unlock this item, 1 days left"));
  EXPECT_EQ(Stored("FrameId"), 2);

  Relaunch(24 * 3600);
  Tap("Profile");
  EXPECT_TRUE(Shows(name));
  EXPECT_EQ(Stored("AvatarId"), 4);
  Tap("ProfileFrameTab");
  Tap("ProfileFrame8");
  Tap("ProfileFrame7");
  EXPECT_TRUE(Shows("Achieve top 1 in tournament mode to unlock this item"));
  EXPECT_EQ(Stored("FrameId"), 8);

  Tap("ProfileDone");
  Tap("Profile");
  EXPECT_TRUE(CanPress("ProfileAvatar0"));
}

}  // namespace
