/*
 * Checks how cup layouts are sampled, replayed and written into a level. The pattern functions
 * propose columns of colours, ReplayLayout pours a known solution into such columns and counts the
 * slots in use, and the search ranks its results by how many moves fill the queue. The order of
 * calls matters: solve the cells first, search with that solution, then pick a result for the
 * level.
 */
#include "solver/exit_layout.h"

#include <set>

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/core/random.h"
#include "solver/auto_pick.h"
#include "solver/convert.h"
#include "solver/drawn_level.h"
#include "solver/group_fill.h"
#include "solver/stopwatch.h"
#include "solver/validate.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace solver {
namespace {

using level::LevelDataJson;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

// Three equal cups behind each other pass and four do not. Two neighbouring columns may share a
// front colour, three may not.
TEST(ExitPatterns, ValidityRule) {
  EXPECT_TRUE(IsValid({{1, 1, 1}}));
  EXPECT_FALSE(IsValid({{2, 1, 1, 1, 1}}));
  EXPECT_TRUE(IsValid({{1, 2}, {1, 3}, {4, 5}}));
  EXPECT_FALSE(IsValid({{1, 2}, {1, 3}, {1, 4}}));
  EXPECT_FALSE(IsValid({{1, 2}, {1, 2}, {3, 4}}));
  EXPECT_TRUE(IsValid({{1, 2}, {1}, {3, 2}})) << "a short column breaks the chain";
}

TEST(ExitPatterns, SignaturesKeepTheFrontOfEachColumn) {
  // At 0.7 the columns of 3, 2 and 1 cups keep 2, 1 and 1. The empty column still adds its
  // separator, so the number of columns stays part of the signature.
  EXPECT_EQ(GetSignature({{1, 2, 3}, {4, 5}, {6}, {}}, 0.7f), "1,2|4|6|");
  EXPECT_EQ(GetSignature({{1, 2, 3}, {4, 5}}, 1.0f), "1,2,3|4,5");
}

TEST(ExitPatterns, SamplerOffersEachFrontOncePerRunAndEachPatternOnce) {
  engine::Random random(1);
  Signatures seen;
  const auto sample = [&](int most) {
    return GeneratePatterns({0, 1, 2, 3}, {2, 2}, seen, most, random);
  };
  // Two cups a column leave one front cup each in the signature, which makes 4 x 3 = 12 fronts. A
  // run therefore ends with 12 patterns, although 100 are asked for and 24 exist.
  const std::vector<Pattern> first = sample(100);
  EXPECT_THAT(first, SizeIs(12));
  // A multiset keeps duplicates, so a pattern offered again by a later run fails the last check.
  std::multiset<Pattern> all(first.begin(), first.end());
  for (int run = 0; run < 40; ++run) {
    const std::vector<Pattern> more = sample(3);
    EXPECT_LE(more.size(), 3U);
    all.insert(more.begin(), more.end());
  }
  std::vector<Pattern> every;
  Signatures listed;
  GeneratePermutations({0, 1, 2, 3}, 0, every, listed);
  EXPECT_THAT(every, SizeIs(24));
  EXPECT_THAT(all, testing::UnorderedElementsAreArray(every));
}

// Key A runs the sampler up to 51 times while no layout fills the queue, as with two colours.
// Four cups of each have 70 orderings: shuffling a million times a run, when a few thousand
// shuffles meet every one of them, froze the tool for seconds and found nothing more.
TEST(ExitPatterns, FewCupsAreShuffledOnlyUntilEveryOrderingHasComeUp) {
  const Pattern colors = {0, 0, 0, 0, 1, 1, 1, 1};
  const std::vector<int> heights = {4, 4};
  std::vector<Pattern> orderings;
  Signatures listed;
  GeneratePermutations(colors, 0, orderings, listed);
  ASSERT_THAT(orderings, SizeIs(70));
  // The sampler offers only layouts that pass the validity rule, so the expected list must lose
  // the others too.
  std::erase_if(orderings, [&](const Pattern& ordering) {
    return !IsValid(CutIntoColumns(ordering, heights));
  });

  // Every run of a press that finds nothing tries at most 20 shuffles for each of the 70
  // orderings, where 100 for each sample would be a million: a run draws what 1,400 shuffles do.
  EXPECT_EQ(ShuffleLimit(colors, ExitLayoutSearch::kMaxSamples), 70 * 20);
  {
    // Two sources with one seed agree on their next number when both were drawn from equally
    // often, so this measures how many shuffles the run really made.
    engine::Random sampler(3);
    engine::Random counter(3);
    Signatures none;
    GeneratePatterns(colors, heights, none, ExitLayoutSearch::kMaxSamples, sampler);
    Pattern shuffled = colors;
    for (int shuffle = 0; shuffle < 70 * 20; ++shuffle) counter.Shuffle(shuffled);
    EXPECT_EQ(sampler.Next(), counter.Next());
  }
  // One colour has a single ordering, hence 20 x 1 shuffles. The seven pairs below have 14! / 2^7
  // orderings, some 681 million, so the other bound applies: 100 for each of 3 samples.
  EXPECT_EQ(ShuffleLimit(Pattern(32, 0), 3), 20);
  EXPECT_EQ(ShuffleLimit({0, 1, 2, 3, 4, 5, 6, 0, 1, 2, 3, 4, 5, 6}, 3), 300);

  engine::Random random(1);
  // All runs share this set, so a layout may come up once over the whole loop and not once in each
  // run.
  Signatures seen;
  std::multiset<Pattern> offered;
  for (int run = 0; run < ExitLayoutSearch::kMaxFailedRuns; ++run) {
    const std::vector<Pattern> patterns =
        GeneratePatterns(colors, heights, seen, ExitLayoutSearch::kMaxSamples, random);
    offered.insert(patterns.begin(), patterns.end());
  }
  EXPECT_THAT(offered, testing::UnorderedElementsAreArray(orderings));
}

TEST(CSVWriter, QuotesOnlyWhatNeedsIt) {
  EXPECT_EQ(CSVWriter::Escape("plain text"), "plain text");
  EXPECT_EQ(CSVWriter::Escape("a,\"b\""), R"("a,""b""")");
}

TEST(CreateBaseHoleExit, DealsCupsInTurn) {
  // The 26 groups on the board and 2 in the tunnel are 28 x 4 = 112 people, or 7 cups. The old
  // columns are replaced and the new cups get colour 0, whatever the groups' colour. An amount of
  // 0 ends as two columns and 5 as three.
  const std::pair<int, std::vector<std::string>> cases[] = {
      {0, {"0000", "000"}}, {1, {"0000000"}}, {5, {"000", "00", "00"}}};
  for (const auto& [amount, columns] : cases) {
    LevelDataJson data = DrawnLevel({std::string(26, '1')}, {"12"});
    data.listTunnels = {{.listColorIdGroupMan = {1, 1}}};
    data.amountColumnHoleExit = amount;
    EXPECT_TRUE(CreateBaseHoleExit(data));
    EXPECT_EQ(data.ListVerticalHoleExitJsons, DrawnLevel({"."}, columns).ListVerticalHoleExitJsons);
    EXPECT_EQ(data.amountColumnHoleExit, std::ssize(columns));
  }
}

TEST(ReplayLayout, CountsTheSlotsInUseAfterEachMove) {
  Solution solution;
  for (int color = 0; color < 6; ++color) {
    solution.push_back({.humanList = std::vector<GridPoint>(16), .humanColor = color});
  }
  // The first number counts the moves that leave one slot in use, the last those that leave four.
  // Here colours 0 to 3 each take one slot more, until move 4 closes the front cup and every slot
  // drains.
  EXPECT_THAT(ReplayLayout(solution, {{4, 0, 1, 2, 3, 5}})->UsageCount, ElementsAre(1, 1, 1, 1));
  EXPECT_THAT(ReplayLayout(solution, {{1, 0, 3, 2, 4, 5}})->UsageCount, ElementsAre(2, 0, 0, 0));
  // Colours 0 to 3 hold all four slots when colour 4 comes, and the front cup waits for 5, so the
  // replay has nowhere to put it.
  EXPECT_FALSE(ReplayLayout(solution, {{5, 4, 0, 1, 2, 3}}));
}

class ExitLayoutTest : public testing::Test {
 protected:
  LayoutOutcome Search(LevelDataJson& data) {
    return search_.CreateHoleExitFromAmountGroupHuman(data, validate_.WinPath(), ColorsUsed(data),
                                                      7);
  }

  // The order of these members counts: validate_ and search_ are built from the ones above them.
  support::LogCapture log_;
  support::TempFolder folder_;
  engine::Random random_{3};
  CountingStopwatch stopwatch_{50};
  Validate validate_{stopwatch_};
  ExitLayoutSearch search_{random_, CSVWriter(folder_.Path())};
};

TEST_F(ExitLayoutTest, GeneratorsTogetherMakeAHardLevelThatTheSolutionWins) {
  LevelDataJson data = EmptyLargeLevel();
  // A report left by an earlier search of level 7 must be gone after one that finds layouts.
  ASSERT_TRUE(engine::WriteFile(folder_ / "Reports/Level7.csv", "old"));
  ASSERT_TRUE(AutoFillGroupHuman(data, ColorsUsed(data), 3, validate_, random_));
  const LayoutOutcome outcome = Search(data);
  ASSERT_TRUE(outcome.found);
  EXPECT_TRUE(
      std::ranges::is_sorted(outcome.results, std::greater{}, &ResultSimulate::FullQueueMoves));
  EXPECT_FALSE(engine::ReadFile(folder_ / "Reports/Level7.csv"));

  ASSERT_TRUE(AutoPickColorHoleExit(data, outcome.results.front()));
  EXPECT_GT(data.UseQueue, 0);
  EXPECT_EQ(data.UseQueue, data.MaxUseQueue);
  ASSERT_TRUE(AutoPickHumanIce(data, validate_.WinPath(), 2, 6));
  ASSERT_TRUE(AutoPickBomb(data, validate_.WinPath()));

  MapData map = ConvertData(data).value();
  Progress progress;
  // This path was found before cups, ice and bombs were set, so each move is planned anew on the
  // finished level and must pass under the full rules.
  for (const StepData& planned : *validate_.WinPath()) {
    StepData step = PlanMove(map, planned.holeIndex);
    ASSERT_TRUE(Simulate(map, step, progress, Rules::Full));
    progress = progress.After(step);
  }
  EXPECT_TRUE(map.IsWin() && map.exits.AreColumnsEmpty());
}

TEST(Generators, RepeatExactlyFromTheirSeed) {
  support::LogCapture log;
  // Everything that keeps state is made inside, so the second run cannot see layouts or random
  // numbers used by the first.
  const auto generate = [] {
    engine::Random random(5);
    CountingStopwatch stopwatch(50);
    Validate validate(stopwatch);
    ExitLayoutSearch search(random);
    LevelDataJson data = EmptyLargeLevel();
    EXPECT_TRUE(AutoFillGroupHuman(data, ColorsUsed(data), 3, validate, random));
    const LayoutOutcome outcome =
        search.CreateHoleExitFromAmountGroupHuman(data, validate.WinPath(), ColorsUsed(data), 1);
    EXPECT_FALSE(outcome.results.empty());
    // A failed expectation does not end the lambda, so front() needs its own guard against an
    // empty list.
    if (!outcome.results.empty()) AutoPickColorHoleExit(data, outcome.results.front());
    AutoPickBomb(data, validate.WinPath());
    return data;
  };
  const LevelDataJson first = generate();
  EXPECT_EQ(generate(), first);
}

TEST_F(ExitLayoutTest, RetriesKeepTheLastResults) {
  LevelDataJson data = DrawnLevel({"AA0011BB", "AA0011BB"});
  ASSERT_TRUE(validate_.CheckCells(data));
  const LayoutOutcome outcome = Search(data);
  EXPECT_FALSE(outcome.found) << "two colours cannot fill four slots";
  // One cup of each colour has two orderings. Later runs find no new one, yet these results are
  // kept.
  EXPECT_THAT(outcome.results, SizeIs(2));
  EXPECT_THAT(log_.Take(), Contains(StartsWith("PERMUTATION: ")).Times(51));

  // The search remembers layouts between calls, so the same level gives nothing until they are
  // forgotten.
  EXPECT_THAT(Search(data).results, IsEmpty());
  search_.ForgetSeenLayouts();
  EXPECT_THAT(Search(data).results, SizeIs(2));
}

TEST_F(ExitLayoutTest, CountMismatchIsNotRetried) {
  // Either row makes five groups of colour 0, which are 20 people and no whole number of cups.
  // Sampling again cannot change that, so the message comes once.
  for (const char* row : {"AA0001BB", "AA000.BB"}) {
    LevelDataJson data = DrawnLevel({row, "AA0011BB"});
    ASSERT_TRUE(validate_.CheckCells(data));
    EXPECT_THAT(Search(data).results, IsEmpty());
    EXPECT_THAT(log_.Take(), Contains("Tổng số màu không khớp tổng số ô.").Times(1));
  }
}

TEST_F(ExitLayoutTest, RefusesAMissingOrOutdatedSolutionAndAForeignLayout) {
  const LevelDataJson before = DrawnLevel({"AA00", "AA00"}, {"0"});
  LevelDataJson data = before;
  EXPECT_FALSE(Search(data).found);
  // This solution clears 8 people, while the level searched next has 16.
  ASSERT_TRUE(validate_.CheckCells(DrawnLevel({"AA0", "AA0"})));
  EXPECT_FALSE(Search(data).found);
  EXPECT_FALSE(AutoPickColorHoleExit(data, {{{1, 2}}}));
  EXPECT_EQ(data, before);
  EXPECT_THAT(log_.Take(), testing::IsSupersetOf({HasSubstr("no solution"), HasSubstr("changed"),
                                                  HasSubstr("other columns")}));
}

}  // namespace
}  // namespace solver
