/*
 * Feeds score text to the parser and checks the notes, the error messages and the rendered sound
 * that come out.
 */
#include "sound/score.h"

#include <sstream>

#include <gmock/gmock.h>

#include "sound/clip.h"

namespace sound {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::Lt;
using testing::ThrowsMessage;

Score Parse(const std::string& text) {
  std::istringstream stream(text);
  return ParseScore(stream);
}

TEST(Score, ReadsChordsHoldsRestsAndSoftNotes) {
  // Steps 0 to 4 are the chord, a hold that makes it 2 long, a rest, a dash with nothing to hold,
  // and the soft C4. The # hides B4 up to the end of its line.
  const Score score = Parse("voice pluck 1 0  A4+A3 - . -  # B4\n C4?");
  EXPECT_EQ(score.Steps(), 5);
  EXPECT_THAT(score.parts.at(0).notes,
              ElementsAre(FieldsAre(0, 2, 440, 1), FieldsAre(0, 2, 220, 1),
                          FieldsAre(4, 1, DoubleNear(261.63, 0.01), Lt(1))));
}

TEST(Score, NamesWhatIsWrong) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "no voice"},
      {"C4", "neither a setting nor a voice"},
      {"peak 1.2", "from 0.01 to 0.9"},
      {"voice tuba 1 0", "tuba"},
      {"voice bell 1 0 . .", "no notes"},
      {"voice bell 1 0\nH4", "line 2: \"H4\" is not a note"},
      {"voice bell 1 0 C4 . | C4 |", "a bar has 1 steps, not 2"},
      {"loop voice bell 1 0 C4 . . voice bass 1 0 C2 .", "do not go into a loop of 3"},
  };
  for (const auto& each : cases) {
    EXPECT_THAT([&] { Parse(each.first); },
                ThrowsMessage<std::runtime_error>(HasSubstr(each.second)));
  }
}

TEST(Score, ALoopsLastNoteRingsOnAtItsStart) {
  // C5 starts at 0.3 in a loop of 0.4. The loop opens with rests, so sound in its first 0.01 can
  // come only from the tail wrapped round.
  const Samples left = Render(Parse("step 0.1 loop voice bell 1 0 . . . C5"))[0];
  ASSERT_EQ(left.size(), SamplesIn(0.4));
  EXPECT_GT(*std::max_element(left.begin(), left.begin() + SamplesIn(0.01)), 0.1);
}

}  // namespace
}  // namespace sound
