// The shipped level pack: every level is won by its stored solution on the real board, read from
// its encrypted file, and the pack keeps the rules of its curve.

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "board/exits/queue_place.h"
#include "board/features.h"
#include "board/hud/button_booster.h"
#include "engine/scene/node.h"
#include "level/blocks.h"
#include "level/level_library.h"
#include "level/level_names.h"
#include "level/level_text.h"
#include "levels/maker.h"
#include "levels/replay.h"
#include "platform/storage/file_assets.h"

namespace levels {
namespace {

using level::LevelDataJson;

std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

/// The whole pack, decrypted once for all the tests.
struct Pack {
  Pack() {
    const platform::FileAssets assets(LEVELS_ASSET_DIR);
    const level::LevelLibrary library(assets);
    for (int file = 1; file <= level::MaxLevel; ++file) {
      level::LevelResult read = library.Load(file);
      errors.push_back(read.error);
      records.push_back(read.level.value_or(LevelDataJson{}));
      plain.push_back(ReadText(std::string(LEVELS_SOURCE_DIR) + "assets/LevelsQuendrix/" +
                               level::ListStringLevelLoad()[file - 1] + ".json"));
    }
    const auto json = nlohmann::json::parse(
        ReadText(std::string(LEVELS_SOURCE_DIR) + "tests/levels/solutions.json"));
    for (const auto& taps : json) solutions.push_back(taps.get<Taps>());
  }

  std::vector<std::string> errors;
  std::vector<LevelDataJson> records;
  std::vector<std::string> plain;
  std::vector<Taps> solutions;
};

const Pack& ThePack() {
  static const Pack pack;
  return pack;
}

TEST(LevelPack, EveryFileDecryptsToASoundLevel) {
  const Pack& pack = ThePack();
  for (int i = 0; i < level::MaxLevel; ++i) EXPECT_EQ(pack.errors[i], "") << "level " << i + 1;
  ASSERT_EQ(pack.solutions.size(), static_cast<std::size_t>(level::MaxLevel));
}

TEST(LevelPack, EverySolutionWinsOnTheRealBoard) {
  const Pack& pack = ThePack();
  ASSERT_EQ(pack.solutions.size(), static_cast<std::size_t>(level::MaxLevel));
  for (int i = 0; i < level::MaxLevel; ++i) {
    const Playthrough play = Replay(pack.records[i], i + 1).Play(pack.solutions[i]);
    EXPECT_TRUE(play.IsWon()) << "level " << i + 1 << " ends " << static_cast<int>(play.outcome)
                              << " after " << play.taps.size() << " taps";
    EXPECT_EQ(play.taps.size(), pack.solutions[i].size()) << "level " << i + 1;
  }
}

/// What each colour brings, in characters: its groups, on the grid and in the tunnels.
std::map<int, int> PeopleByColour(const LevelDataJson& record) {
  std::map<int, int> people;
  for (const auto& group : record.ListGroupHuman) people[group.ColorIdGroup] += 4;
  for (const auto& tunnel : record.listTunnels) {
    for (int colour : tunnel.listColorIdGroupMan) people[colour] += 4;
  }
  return people;
}

std::map<int, int> CupsByColour(const LevelDataJson& record) {
  std::map<int, int> cups;
  for (const auto& column : record.ListVerticalHoleExitJsons) {
    for (const auto& cup : column.ListHoleExitJson) ++cups[cup.ColorIdHoleExit];
  }
  return cups;
}

TEST(LevelPack, EachCupOfEachColourHasSixteenCharacters) {
  const Pack& pack = ThePack();
  for (int i = 0; i < level::MaxLevel; ++i) {
    const LevelDataJson& record = pack.records[i];
    std::map<int, int> expected;
    for (const auto& [colour, cups] : CupsByColour(record)) expected[colour] = 16 * cups;
    EXPECT_EQ(PeopleByColour(record), expected) << "level " << i + 1;
    EXPECT_LE(record.ListVerticalHoleExitJsons.size(), 3u) << "level " << i + 1;
  }
}

TEST(LevelPack, EveryLevelIsDifferent) {
  const Pack& pack = ThePack();
  std::map<std::string, int> seen;
  for (int i = 0; i < level::MaxLevel; ++i) {
    const std::string board = level::WriteLevel(pack.records[i], level::JsonLayout::Compact);
    const auto [at, isNew] = seen.emplace(board, i + 1);
    EXPECT_TRUE(isNew) << "level " << i + 1 << " repeats level " << at->second;
  }
}

/// Every block on the even lattice and inside the grid, none over another; a hole is 4x4, the
/// rest 2x2. The game would leave out a block that breaks this.
TEST(LevelPack, EveryObjectIsPlacedOnTheEvenLattice) {
  const Pack& pack = ThePack();
  for (int i = 0; i < level::MaxLevel; ++i) {
    const LevelDataJson& record = pack.records[i];
    std::set<std::pair<int, int>> taken;
    bool isSound = true;
    const auto place = [&](int x, int y, int size) {
      isSound = isSound && (record.SizeX - x) % 2 == 0 && (record.SizeY - y) % 2 == 0 && x >= 0 &&
                y >= 0 && x + size <= record.SizeX && y + size <= record.SizeY;
      for (int dy = 0; dy < size; ++dy) {
        for (int dx = 0; dx < size; ++dx) isSound = taken.emplace(x + dx, y + dy).second && isSound;
      }
    };
    for (const auto& hole : record.listHoles) place(hole.indexX, hole.indexY, 4);
    for (const auto& group : record.ListGroupHuman) place(group.indexX, group.indexY, 2);
    for (const auto& obstacle : record.listObstacles) place(obstacle.indexX, obstacle.indexY, 2);
    for (const auto& tunnel : record.listTunnels) place(tunnel.indexX, tunnel.indexY, 2);
    EXPECT_TRUE(isSound) << "level " << i + 1;

    // The file says "KeyHole" for every hole, since a file that leaves it out means hole 0.
    std::size_t keys = 0;
    for (std::size_t at = pack.plain[i].find("\"KeyHole\""); at != std::string::npos;
         at = pack.plain[i].find("\"KeyHole\"", at + 1)) {
      ++keys;
    }
    EXPECT_EQ(keys, record.listHoles.size()) << "level " << i + 1;
    // One record to a line: each hole, group, obstacle, tunnel and column.
    const auto lines = std::ranges::count(pack.plain[i], '\n');
    EXPECT_GE(static_cast<std::size_t>(lines),
              record.listHoles.size() + record.ListGroupHuman.size())
        << "level " << i + 1;
  }
}

/// Every rectangle of the screen that holds that kind of component.
template <class Part>
std::vector<engine::Rect> RectsOf(const engine::Node& node) {
  std::vector<engine::Rect> rects;
  if (node.Find<Part>()) rects.push_back(node.CanvasRect());
  for (const auto& child : node.Children()) {
    const std::vector<engine::Rect> below = RectsOf<Part>(*child);
    rects.insert(rects.end(), below.begin(), below.end());
  }
  return rects;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// Every cell of the grid on the canvas and clear of the queue places and the booster buttons,
/// with cells big enough to tap, on phones of 9:16, 9:20 and 3:4.
TEST(LevelPack, EveryBoardFitsTheScreenClearOfTheQueueAndTheBoosters) {
  constexpr std::array<engine::Vec2, 3> kScreens{{{540, 960}, {540, 1200}, {768, 1024}}};
  // A cell is half a group, and a group under 60 units is too small to tell apart on a phone.
  constexpr float kSmallestCell = 30;
  const Pack& pack = ThePack();
  for (const engine::Vec2 screen : kScreens) {
    for (int i = 0; i < level::MaxLevel; ++i) {
      const LevelDataJson& record = pack.records[i];
      const Replay replay(record, i + 1, screen);
      const auto low = replay.PointOfCell(0, 0);
      const auto high = replay.PointOfCell(record.SizeX - 1, record.SizeY - 1);
      ASSERT_TRUE(low && high) << "level " << i + 1;
      const engine::Vec2 cell{(high->x - low->x) / static_cast<float>(record.SizeX - 1),
                              std::abs(high->y - low->y) / static_cast<float>(record.SizeY - 1)};
      const engine::Rect grid{engine::Vec2{low->x, std::min(low->y, high->y)} - cell * 0.5f,
                              engine::Vec2{high->x, std::max(low->y, high->y)} + cell * 0.5f};
      const std::string where = fmt::format("level {} at {}x{}", i + 1, screen.x, screen.y);
      EXPECT_GE(cell.x, kSmallestCell) << where;
      const engine::Rect canvas = replay.Screen().CanvasRect();
      EXPECT_TRUE(grid.min.x >= canvas.min.x && grid.min.y >= canvas.min.y &&
                  grid.max.x <= canvas.max.x && grid.max.y <= canvas.max.y)
          << where << ": cells " << grid.min.x << "," << grid.min.y << " to " << grid.max.x << ","
          << grid.max.y << " on a canvas of " << canvas.min.x << "," << canvas.min.y << " to "
          << canvas.max.x << "," << canvas.max.y;
      const auto places = RectsOf<board::QueuePlace>(replay.Screen());
      const auto boosters = RectsOf<board::ButtonBooster>(replay.Screen());
      ASSERT_EQ(places.size(), 4u) << where;
      ASSERT_EQ(boosters.size(), 3u) << where;
      for (const engine::Rect& rect : places) EXPECT_FALSE(Overlap(grid, rect)) << where;
      for (const engine::Rect& rect : boosters) EXPECT_FALSE(Overlap(grid, rect)) << where;
    }
  }
}

// The curve.

using FeatureTest = std::function<bool(const LevelDataJson&)>;

bool AnyHole(const LevelDataJson& r, const std::function<bool(const level::HoleJson&)>& test) {
  return std::ranges::any_of(r.listHoles, test);
}

/// The features in the order of their announcements.
const std::array<FeatureTest, 8>& FeatureTests() {
  static const std::array<FeatureTest, 8> tests{
      [](const LevelDataJson& r) {
        return std::ranges::any_of(r.ListGroupHuman, [](const auto& g) {
          return g.typeGroupHuman == level::TypeGroupHuman::HumanSecret;
        });
      },
      [](const LevelDataJson& r) { return !r.listTunnels.empty(); },
      [](const LevelDataJson& r) {
        return std::ranges::any_of(r.ListGroupHuman, [](const auto& g) { return g.CountIce > 0; });
      },
      [](const LevelDataJson& r) {
        return AnyHole(r, [](const auto& h) { return h.ClosedHole > 0; });
      },
      [](const LevelDataJson& r) {
        return AnyHole(r, [](const auto& h) { return h.KeyHole != level::kNoKey; });
      },
      [](const LevelDataJson& r) {
        return AnyHole(r, [](const auto& h) { return h.UpColorId != level::kNoColor; });
      },
      [](const LevelDataJson& r) {
        return AnyHole(r, [](const auto& h) { return h.CountDownBomb > 0; });
      },
      [](const LevelDataJson& r) {
        return AnyHole(r, [](const auto& h) { return h.CountIce > 0; });
      },
  };
  return tests;
}

TEST(LevelCurve, EachFeatureDebutsAloneOnItsAnnouncedLevelAndThenRecurs) {
  const Pack& pack = ThePack();
  for (std::size_t f = 0; f < board::DataNewFeature.size(); ++f) {
    const int debut = board::DataNewFeature[f].levelUnlock;
    const FeatureTest& has = FeatureTests()[f];
    for (int level = 1; level < debut; ++level) {
      EXPECT_FALSE(has(pack.records[level - 1])) << "feature " << f << " before level " << debut;
    }
    const LevelDataJson& first = pack.records[debut - 1];
    EXPECT_TRUE(has(first)) << "feature " << f << " on level " << debut;
    for (std::size_t other = 0; other < FeatureTests().size(); ++other) {
      if (other != f) {
        EXPECT_FALSE(FeatureTests()[other](first)) << "level " << debut;
      }
    }
    int uses = 0;
    for (int level = debut + 1; level <= level::MaxLevel; ++level)
      uses += has(pack.records[level - 1]);
    EXPECT_GE(100 * uses, 15 * (level::MaxLevel - debut)) << "feature " << f << ": " << uses;
  }
  // Obstacles from level 3 on, and not before.
  EXPECT_TRUE(pack.records[0].listObstacles.empty() && pack.records[1].listObstacles.empty());
  EXPECT_FALSE(pack.records[2].listObstacles.empty());
}

/// A bomb that outlasts the level, or a key to no other hole, would be there for show.
TEST(LevelCurve, BombsAndKeysMatter) {
  const Pack& pack = ThePack();
  for (int i = 0; i < level::MaxLevel; ++i) {
    const LevelDataJson& record = pack.records[i];
    for (const level::HoleJson& hole : record.listHoles) {
      if (hole.CountDownBomb > 0) {
        // Left to the end, the bomb's colour would let it go off.
        EXPECT_LT(static_cast<std::size_t>(hole.CountDownBomb), pack.solutions[i].size())
            << "level " << i + 1;
      }
      if (hole.KeyHole != level::kNoKey) {
        EXPECT_NE(hole.KeyHole, hole.indexInListHole) << "level " << i + 1;
        EXPECT_TRUE(std::ranges::any_of(
            record.listHoles,
            [&](const level::HoleJson& other) { return other.indexInListHole == hole.KeyHole; }))
            << "level " << i + 1;
      }
    }
    EXPECT_FALSE(MayStayLocked(record)) << "level " << i + 1;
  }
}

/// A key whose colour another hole also takes can be starved, and the lock then stays shut; that is
/// a dead end only when nothing else takes the locked colour.
TEST(LevelCurve, ALockMayStayShutOnlyWhenItsKeyCanBeStarvedAndItsColourHasNoOtherWay) {
  const auto hole = [](int index, int colour, int key = level::kNoKey) {
    return level::HoleJson{.ColorIdHole = colour, .indexInListHole = index, .KeyHole = key};
  };
  // Hole 0 carries the key to hole 1 (colour 4); hole 2 may take the key's colour 1.
  const auto board = [&](level::HoleJson third) {
    LevelDataJson record;
    record.listHoles = {hole(0, 1, 1), hole(1, 4), third};
    return record;
  };
  level::HoleJson layered = hole(2, 1);
  layered.UpColorId = 0;
  level::HoleJson upperOfKey = hole(2, 3);
  upperOfKey.UpColorId = 1;
  level::HoleJson closedTwin = hole(3, 4);
  closedTwin.ClosedHole = level::kHumansPerCup;

  EXPECT_TRUE(MayStayLocked(board(layered)));
  EXPECT_TRUE(MayStayLocked(board(upperOfKey)));
  EXPECT_TRUE(MayStayLocked(board(hole(2, 1))));
  EXPECT_FALSE(MayStayLocked(board(hole(2, 3)))) << "the key's colour is its own";

  LevelDataJson twinned = board(hole(2, 1));
  twinned.listHoles.push_back(closedTwin);
  EXPECT_TRUE(MayStayLocked(twinned)) << "a closed twin shuts before the colour is all in";
  twinned.listHoles.back().ClosedHole = 0;
  twinned.listHoles.back().UpColorId = 2;
  EXPECT_TRUE(MayStayLocked(twinned)) << "a layered twin waits for a colour that may run out";
  twinned.listHoles.back().UpColorId = level::kNoColor;
  EXPECT_FALSE(MayStayLocked(twinned)) << "an open hole takes the locked colour";
}

TEST(LevelCurve, GradesAreSharedOutAndEachHardLevelIsFollowedByAnEasyOne) {
  const Pack& pack = ThePack();
  std::array<int, 3> counts{};
  for (int level = 1; level <= level::MaxLevel; ++level) {
    const int grade = pack.records[level - 1].Difficult;
    ASSERT_TRUE(grade >= 0 && grade <= 2) << "level " << level;
    ++counts[grade];
    if (level < 12) {
      EXPECT_EQ(grade, 0) << "level " << level;
    }
    if (grade > 0 && level < level::MaxLevel) {
      EXPECT_EQ(pack.records[level].Difficult, 0) << "after level " << level;
    }
  }
  // About one in five of grade 1 and one in ten of grade 2.
  EXPECT_NEAR(counts[1], level::MaxLevel / 5.0, level::MaxLevel / 20.0);
  EXPECT_NEAR(counts[2], level::MaxLevel / 10.0, level::MaxLevel / 20.0);
}

/// The careless player on seeds of its own, on the first ten levels and every graded one: the
/// grades hold, level by level within what sixteen plays can tell and over all the levels of a
/// grade together; and that player is never left with no move and no outcome.
TEST(LevelCurve, TheCarelessPlayerEarnsTheGradesAndIsNeverStuck) {
  constexpr int kRuns = 16;
  constexpr std::uint64_t kSeed = 20270310;
  const Pack& pack = ThePack();
  // Wins and plays of the first ten levels, of grade 1 and of grade 2.
  std::array<std::pair<double, int>, 3> pooled{};
  for (int level = 1; level <= level::MaxLevel; ++level) {
    const LevelDataJson& record = pack.records[level - 1];
    if (level > 10 && record.Difficult == 0) continue;
    const CarelessMeasure careless = MeasureCareless(record, level, kSeed + level, kRuns);
    EXPECT_FALSE(careless.isEverStuck) << "level " << level;
    const int kind = level <= 10 ? 0 : record.Difficult;
    pooled[kind].first += careless.percent;
    ++pooled[kind].second;
    if (kind == 0) {
      EXPECT_GE(careless.percent, 75) << "level " << level;
    } else if (kind == 1) {
      EXPECT_LE(careless.percent, 75) << "level " << level;
    } else {
      EXPECT_LE(careless.percent, 37.5) << "level " << level;
    }
  }
  const auto mean = [&](int kind) { return pooled[kind].first / std::max(1, pooled[kind].second); };
  EXPECT_GE(mean(0), 90);
  EXPECT_GE(mean(1), 10);
  EXPECT_LE(mean(1), 40);
  EXPECT_LT(mean(2), 10);
}

/// A feature that the careless player never runs into is there for show: taken off the board, the
/// same plays go the same way. Each feature must matter, not only stand, on 15 % of the levels
/// after its debut; asked of every fourth level, on a few plays of the test's own. A colour layer,
/// a tunnel and a hidden group matter wherever they stand.
TEST(LevelCurve, EachFeatureMattersOnEnoughLevels) {
  constexpr int kRuns = 8;
  constexpr std::uint64_t kSeed = 20270312;
  const Pack& pack = ThePack();
  std::array<int, kFeatureCount> matters{};
  std::array<int, kFeatureCount> asked{};
  for (int level = 4; level <= level::MaxLevel; level += 4) {
    const LevelDataJson& record = pack.records[level - 1];
    const std::vector<Feature> forShow = FeaturesForShow(record, level, kSeed + level, kRuns);
    for (int f = 0; f < kFeatureCount; ++f) {
      if (level <= board::DataNewFeature[f].levelUnlock) continue;
      ++asked[f];
      matters[f] +=
          FeatureTests()[f](record) && std::ranges::count(forShow, static_cast<Feature>(f)) == 0;
    }
  }
  for (int f = 0; f < kFeatureCount; ++f) {
    EXPECT_GE(100 * matters[f], 15 * asked[f])
        << kFeatureNames[f] << " matters on " << matters[f] << " of " << asked[f] << " levels";
  }
}

TEST(LevelCurve, TheFirstLevelsAreTinyAndTheTutorialsFindTheirTargets) {
  const Pack& pack = ThePack();
  for (int level = 1; level <= 4; ++level) {
    const auto colours = PeopleByColour(pack.records[level - 1]).size();
    EXPECT_TRUE(colours == 2 || colours == 3) << "level " << level;
    EXPECT_LE(pack.solutions[level - 1].size(), 8u) << "level " << level;
  }
  // The hand points at level 1's first hole, which has a move.
  ASSERT_FALSE(pack.solutions[0].empty());
  EXPECT_EQ(pack.solutions[0].front(), 0);

  // Level 10: the sixth hole is open, with groups around it.
  const LevelDataJson& ten = pack.records[9];
  ASSERT_GE(ten.listHoles.size(), 6u);
  const level::HoleJson& sixth = ten.listHoles[5];
  EXPECT_TRUE(sixth.ClosedHole == 0 && sixth.CountIce == 0 && sixth.UpColorId == level::kNoColor);
  EXPECT_TRUE(std::ranges::none_of(
      ten.listHoles, [&](const auto& h) { return h.KeyHole == sixth.indexInListHole; }));
  int around = 0;
  for (const auto offset : level::BoxAroundHoleSpace2) {
    around += static_cast<int>(std::ranges::count_if(ten.ListGroupHuman, [&](const auto& g) {
      return g.indexX == sixth.indexX + offset.x && g.indexY == sixth.indexY + offset.y;
    }));
  }
  EXPECT_GE(around, 3);

  // Level 15: groups 43 to 45 are in sight, free of ice, side by side and of one colour.
  const auto& groups = pack.records[14].ListGroupHuman;
  ASSERT_GE(groups.size(), 46u);
  for (int g = 43; g <= 45; ++g) {
    EXPECT_EQ(groups[g].CountIce, 0);
    EXPECT_EQ(groups[g].typeGroupHuman, level::TypeGroupHuman::HumanNormal);
    EXPECT_EQ(groups[g].ColorIdGroup, groups[43].ColorIdGroup);
  }
  const auto distance = [&](int a, int b) {
    return std::abs(groups[a].indexX - groups[b].indexX) +
           std::abs(groups[a].indexY - groups[b].indexY);
  };
  EXPECT_EQ(distance(43, 44), 2);
  EXPECT_EQ(distance(44, 45), 2);
}

TEST(LevelCurve, BoardsGrowToSevenColoursAndTwentyTapsAndGoOnVarying) {
  const Pack& pack = ThePack();
  constexpr int kGrown = 61;
  int sevens = 0;
  int sixesOrMore = 0;
  std::vector<std::size_t> taps;
  std::set<std::size_t> columns;
  std::set<std::pair<int, int>> sizes;
  for (int level = kGrown; level <= level::MaxLevel; ++level) {
    const LevelDataJson& record = pack.records[level - 1];
    const std::size_t colours = PeopleByColour(record).size();
    sevens += colours == 7;
    sixesOrMore += colours >= 6;
    taps.push_back(pack.solutions[level - 1].size());
    columns.insert(record.ListVerticalHoleExitJsons.size());
    sizes.emplace(record.SizeX, record.SizeY);
  }
  std::ranges::sort(taps);
  EXPECT_GE(taps[taps.size() / 2], 20u);
  // Seven colours are common, six or seven the rule, and the first seven comes before.
  EXPECT_GE(4 * sevens, static_cast<int>(taps.size()));
  EXPECT_GE(3 * sixesOrMore, 2 * static_cast<int>(taps.size()));
  EXPECT_TRUE(
      std::ranges::any_of(pack.records.begin(), pack.records.begin() + kGrown - 1,
                          [](const auto& record) { return PeopleByColour(record).size() == 7; }));
  EXPECT_EQ(columns, (std::set<std::size_t>{1, 2, 3}));
  EXPECT_GE(sizes.size(), 8u);
}

}  // namespace
}  // namespace levels
