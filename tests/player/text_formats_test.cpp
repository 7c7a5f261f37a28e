/*
 * Pins the texts that players see for durations, numbers and icons, and the helpers that find a
 * next weekday and draw an index by weight. The formatters are checked as a table of calls and
 * expected texts, where near neighbours show which rule applies at a limit. The rest use a fixed
 * date and a seeded random source, so their results repeat.
 */
#include "player/text_formats.h"

#include "engine/core/random.h"
#include "player/global_function.h"
#include "player/player_fixture.h"

namespace player {
namespace {

// Durations show at most two units and may drop an empty one: 24 hours and 30 minutes become "1d",
// while 65 minutes become "01h05m". Less than a second gives "00s", but a negative span gives
// "0s".
TEST(TextFormats, GiveTheirExamples) {
  // NumberFormat shortens from 10,000 on and rounds halves up, so 12,250 gives 12.3K. The unit is
  // chosen before rounding, which is why 999,999,999 becomes 1000M. DamageNumberFormat already
  // shortens 1,050, and to 1K rather than 1.1K.
  const std::pair<std::string, const char*> cases[] = {
      {GlobalFunction::ToReadableString(53h), "2d05h"},
      {GlobalFunction::ToReadableString(24h + 30min), "1d"},
      {GlobalFunction::ToReadableString(65min), "01h05m"},
      {GlobalFunction::ToReadableString(303s), "05m03s"},
      {GlobalFunction::ToReadableString(400ms), "00s"},
      {GlobalFunction::ToReadableString(-5h), "0s"},
      {GlobalFunction::ToReadableString2(2h), "02:"},
      {GlobalFunction::ToReadableString2(303s), "05:03"},
      {GlobalFunction::ToReadableString2(7s), "07"},
      {ClockText(120h), "120:00:00"},
      {StringFormatUtils::GetTimeCoolDown(3725s), "01:02:05"},
      {StringFormatUtils::GetTimeCoolDown(53h), "2d 5h"},
      {DaysClockText(3725s), "01:02:05"},
      {DaysClockText(53h + 9min), "2d 05:09"},
      {StringFormatUtils::TimeFormatMS(307), "5:07"},
      {StringFormatUtils::TimeFormatMS2(65), "1m05s"},
      {StringFormatUtils::TimeFormatMS2(60), "1m"},
      {StringFormatUtils::TimeFormatMS2(0), ""},
      {StringFormatUtils::NumberFormat(9'999), "9999"},
      {StringFormatUtils::NumberFormat(10'000), "10K"},
      {StringFormatUtils::NumberFormat(12'345), "12.3K"},
      {StringFormatUtils::NumberFormat(999'999'999), "1000M"},
      {StringFormatUtils::NumberFormat(12'250), "12.3K"},
      {StringFormatUtils::DamageNumberFormat(1'050), "1K"},
      {StringFormatUtils::DamageNumberFormat(1'500), "1.5K"},
      {StringFormatUtils::ReplaceStringWithIcon("Tap #booster~!"),
       "Tap <sprite name=\"ingame_tut_booster\">!"},
      {StringFormatUtils::ReplaceStringWithIcon("~ #1 #a~ #2"),
       "~ #1 <sprite name=\"ingame_tut_a\"> #2"},
      {StringFormatUtils::ReplaceStringWithIcon("#x #y~ and ~"),
       "<sprite name=\"ingame_tut_x #y\"> and ~"},
      {StringFormatUtils::ReplaceStringWithIcon("#a~ or #b~, not #a~"),
       "<sprite name=\"ingame_tut_a\"> or <sprite name=\"ingame_tut_b\">, not "
       "<sprite name=\"ingame_tut_a\">"},
      {StringFormatUtils::ReplaceStringWithIcon("#a~ #b #c"),
       "<sprite name=\"ingame_tut_a\"> #b #c"},
  };
  // In the icon texts a name runs from its "#" to the next "~", so "#x #y~" makes one name with a
  // space in it. A "#1" before a name stays as text, and so does a sign without its partner.
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(GlobalFunction, TheNextWeekdayIsNeverToday) {
  constexpr engine::UtcTime wednesday = PlayerFixture::kNoon;
  // Asked for Wednesday on a Wednesday, the answer is seven days on and not zero. The time of day
  // is kept in both cases.
  EXPECT_EQ(GlobalFunction::GetNextWeekday(wednesday, std::chrono::Wednesday), wednesday + 7 * 24h);
  EXPECT_EQ(GlobalFunction::GetNextWeekday(wednesday, std::chrono::Monday), wednesday + 5 * 24h);
}

TEST(GlobalFunction, IndexesAreDrawnByTheirWeights) {
  engine::Random random(1);
  // The weights 1, 0, 2 and 1 add up to 4, so 4000 draws should give about 1000, 0, 2000 and 1000.
  // The margin of 100 is about three standard deviations, and the seed keeps the outcome the same
  // on each run. An index out of range would throw in at().
  std::array<int, 4> draws{};
  for (int i = 0; i < 4000; ++i)
    ++draws.at(GlobalFunction::GetRandomWeightedIndex(std::array{1, 0, 2, 1}, random));
  EXPECT_NEAR(draws[0], 1000, 100);
  EXPECT_EQ(draws[1], 0);
  EXPECT_NEAR(draws[2], 2000, 100);
  // No weights give index 0, which is not a valid place in an empty list, so callers must check
  // for that themselves.
  EXPECT_EQ(GlobalFunction::GetRandomWeightedIndex({}, random), 0);
}

}  // namespace
}  // namespace player
