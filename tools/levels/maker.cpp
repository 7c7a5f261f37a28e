#include "levels/maker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numeric>
#include <set>
#include <utility>

#include "engine/core/random.h"
#include "level/blocks.h"
#include "levels/design.h"
#include "levels/skeleton.h"
#include "solver/stopwatch.h"
#include "solver/validate.h"

namespace levels {
namespace {

using level::LevelDataJson;

constexpr int kBoardsPerLevel = 30;
/// In blocks: 20 by 28 cells, the most that the screen shows well.
constexpr int kWidestBoard = 10;
constexpr int kTallestBoard = 14;
constexpr int kCarefulTries = 24;
/// The search's budget, counted in nodes so that the pack is the same on every machine.
constexpr int kSearchNodesPerMillisecond = 30;
/// How far the cups stray from the order of a good play, from none to much.
constexpr std::array kShuffles{0, 1, 2, 3, 5, 7, 10, 14, 19, 26, 35, 50, 80, 120};
/// A quick look before the full measure.
constexpr int kScreeningRuns = 40;
/// The plays that look for a dead end on a board about to be kept, where a hole can be shut.
constexpr int kDeadEndRuns = 400;

std::uint64_t Mix(std::uint64_t seed, std::uint64_t salt) {
  std::uint64_t value = seed ^ (salt + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
  value ^= value >> 31;
  value *= 0xbf58476d1ce4e5b9ULL;
  return value ^ (value >> 29);
}

bool IsGroupAt(const LevelDataJson& record, int x, int y) {
  return std::ranges::any_of(record.ListGroupHuman, [x, y](const level::GroupHumanJson& group) {
    return group.indexX == x && group.indexY == y;
  });
}

/// Hides groups that stand among other groups, so that each is uncovered when one goes. A debut
/// hides two at least, any other level one; false when the board has no such group.
bool HideGroups(LevelDataJson& record, bool isDebut, engine::Random& random) {
  std::vector<level::GroupHumanJson*> enclosed;
  for (level::GroupHumanJson& group : record.ListGroupHuman) {
    int neighbours = 0;
    int groups = 0;
    for (const auto& [dx, dy] : {std::pair{2, 0}, {-2, 0}, {0, 2}, {0, -2}}) {
      const int x = group.indexX + dx;
      const int y = group.indexY + dy;
      if (x < 0 || y < 0 || x >= record.SizeX || y >= record.SizeY) continue;
      ++neighbours;
      groups += IsGroupAt(record, x, y) ? 1 : 0;
    }
    if (groups == neighbours && groups >= 2) enclosed.push_back(&group);
  }
  const std::size_t fewest = isDebut ? 2 : 1;
  if (enclosed.size() < fewest) return false;
  random.Shuffle(enclosed);
  const float share = isDebut ? 0.45f : 0.3f;
  for (std::size_t i = 0; i < enclosed.size(); ++i) {
    if (i < fewest || random.Chance(share)) {
      enclosed[i]->typeGroupHuman = level::TypeGroupHuman::HumanSecret;
    }
  }
  return true;
}

}  // namespace

bool MayStayLocked(const LevelDataJson& record) {
  const auto isLocked = [&](const level::HoleJson& hole) {
    return std::ranges::any_of(record.listHoles, [&](const level::HoleJson& other) {
      return other.KeyHole == hole.indexInListHole;
    });
  };
  for (const level::HoleJson& keyed : record.listHoles) {
    if (keyed.KeyHole == level::kNoKey) continue;
    const auto locked =
        std::ranges::find(record.listHoles, keyed.KeyHole, &level::HoleJson::indexInListHole);
    if (locked == record.listHoles.end()) continue;
    // Another hole that takes the key's colour, as its own or as its upper layer's, may take the
    // last of it before the keyed hole has moved anything.
    const bool isKeyDrained =
        std::ranges::any_of(record.listHoles, [&](const level::HoleJson& other) {
          return &other != &keyed &&
                 (other.ColorIdHole == keyed.ColorIdHole || other.UpColorId == keyed.ColorIdHole);
        });
    // The locked colour then has no way in, unless an open hole of its own takes it: one that
    // never shuts, is not locked, and has no layer whose colour could run out first.
    const bool hasOpenTwin =
        std::ranges::any_of(record.listHoles, [&](const level::HoleJson& other) {
          return &other != &*locked && other.ColorIdHole == locked->ColorIdHole &&
                 other.ClosedHole == 0 && other.UpColorId == level::kNoColor && !isLocked(other);
        });
    if (isKeyDrained && !hasOpenTwin) return true;
  }
  return false;
}

namespace {

/// Structural features, which the solution then has to live with.
bool AddHoleFeatures(Skeleton& skeleton, const LevelPlan& wanted, engine::Random& random) {
  LevelDataJson& record = skeleton.record;
  std::vector<int> holes(record.listHoles.size());
  std::iota(holes.begin(), holes.end(), 0);
  random.Shuffle(holes);
  // Level 10's sixth hole stays plain for the blender's lesson.
  if (wanted.level == 10) std::erase(holes, 5);
  std::size_t next = 0;
  const auto take = [&]() -> level::HoleJson* {
    return next < holes.size() ? &record.listHoles[holes[next++]] : nullptr;
  };
  if (wanted.Has(Feature::Closed)) {
    // A closed hole is a second hole of its colour, which takes one cup's worth and goes.
    std::map<int, int> count;
    for (const auto& hole : record.listHoles) ++count[hole.ColorIdHole];
    level::HoleJson* closed = nullptr;
    for (std::size_t i = next; i < holes.size() && !closed; ++i) {
      level::HoleJson& hole = record.listHoles[holes[i]];
      if (count[hole.ColorIdHole] >= 2) {
        closed = &hole;
        std::swap(holes[i], holes[next++]);
      }
    }
    if (!closed) return false;
    closed->ClosedHole =
        level::kHumansPerCup * (skeleton.quota[closed->ColorIdHole] >= 12 ? random.Range(1, 3) : 1);
  }
  if (wanted.Has(Feature::Lock)) {
    level::HoleJson* keyed = take();
    level::HoleJson* locked = take();
    if (!keyed || !locked) return false;
    keyed->KeyHole = locked->indexInListHole;
  }
  if (wanted.Has(Feature::Layer)) {
    // The layered hole's own colour has another plain hole. Else a player who sent the upper
    // colour elsewhere would leave the layer unfilled for good, and its colour with no way in.
    const auto isPlain = [&](const level::HoleJson& hole) {
      return hole.ClosedHole == 0 && hole.UpColorId == level::kNoColor &&
             std::ranges::none_of(record.listHoles, [&](const level::HoleJson& other) {
               return other.KeyHole == hole.indexInListHole;
             });
    };
    level::HoleJson* layered = nullptr;
    for (std::size_t i = next; i < holes.size() && !layered; ++i) {
      const level::HoleJson& candidate = record.listHoles[holes[i]];
      const bool hasTwin = std::ranges::any_of(record.listHoles, [&](const level::HoleJson& other) {
        return &other != &candidate && other.ColorIdHole == candidate.ColorIdHole && isPlain(other);
      });
      if (hasTwin) {
        std::swap(holes[i], holes[next]);
        layered = take();
      }
    }
    if (!layered) return false;
    std::vector<int> others;
    for (int colour : skeleton.colours) {
      if (colour != layered->ColorIdHole) others.push_back(colour);
    }
    const int upper = random.Pick(others);
    layered->UpColorId = upper;
    layered->CountUpColor =
        level::kHumansPerCup * (skeleton.quota[upper] >= 8 ? random.Range(1, 3) : 1);
  }
  if (wanted.Has(Feature::IceHole)) {
    level::HoleJson* iced = take();
    if (!iced) return false;
    iced->CountIce = level::kHumansPerGroup * random.Range(3, 9);
  }
  if (MayStayLocked(record)) return false;
  return !wanted.Has(Feature::Hidden) || HideGroups(record, wanted.debut.has_value(), random);
}

/// The colours that a play takes, move by move, in people.
using Takes = std::vector<std::pair<int, int>>;

/// Cups in the order in which a play begins to fill them, dealt over the columns in turn, then
/// each moved a little out of its place.
std::vector<level::VerticalHoleExitJson> CupsFor(const Takes& takes, const Skeleton& skeleton,
                                                 int columns, int shuffles,
                                                 engine::Random& random) {
  std::array<int, level::kColorCount> poured{};
  std::array<int, level::kColorCount> started{};
  std::vector<int> order;
  for (const auto& [colour, people] : takes) {
    poured[colour] += people;
    while (started[colour] * level::kHumansPerCup < poured[colour] &&
           started[colour] * level::kHumansPerGroup < skeleton.quota[colour]) {
      order.push_back(colour);
      ++started[colour];
    }
  }
  for (int colour : skeleton.colours) {
    while (started[colour] * level::kHumansPerGroup < skeleton.quota[colour]) {
      order.push_back(colour);
      ++started[colour];
    }
  }
  for (int i = 0; i < shuffles && order.size() > 1; ++i) {
    const int at = random.Range(0, static_cast<int>(order.size()) - 1);
    const int reach = shuffles > 20 ? 8 : 4;
    const int to = std::min<int>(static_cast<int>(order.size()) - 1, at + random.Range(1, reach));
    std::swap(order[at], order[to]);
  }
  std::vector<level::VerticalHoleExitJson> result(columns);
  for (std::size_t i = 0; i < order.size(); ++i) {
    result[i % columns].ListHoleExitJson.push_back({order[i]});
  }
  return result;
}

/// The play that the solver finds on the cells, ignoring cups; its taps and what each takes.
std::optional<std::pair<Taps, Takes>> SolverPlay(const LevelDataJson& record) {
  solver::CountingStopwatch stopwatch(kSearchNodesPerMillisecond);
  solver::Validate validate(stopwatch);
  if (!validate.CheckCells(record) || !validate.WinPath()) return std::nullopt;
  std::pair<Taps, Takes> play;
  for (const solver::StepData& step : *validate.WinPath()) {
    play.first.push_back(step.holeIndex);
    play.second.emplace_back(step.humanColor, step.HumanCount());
  }
  return play;
}

/// A win on the real board that replays the same from a fresh start: the taps up to the win.
std::optional<Taps> Confirms(const LevelDataJson& record, int levelNumber, const Taps& taps) {
  const Playthrough play = Replay(record, levelNumber).Play(taps);
  return play.IsWon() ? std::optional(play.taps) : std::nullopt;
}

std::optional<Taps> Prove(const LevelDataJson& record, int levelNumber, const Taps& hint,
                          std::uint64_t seed, const CarelessMeasure& careless) {
  if (std::optional<Taps> won = Confirms(record, levelNumber, hint)) return won;
  for (int i = 0; i < kCarefulTries; ++i) {
    const Playthrough play = Replay(record, levelNumber).PlayCareful(Mix(seed, 500 + i));
    if (!play.IsWon()) continue;
    if (std::optional<Taps> won = Confirms(record, levelNumber, play.taps)) return won;
  }
  if (careless.win) return Confirms(record, levelNumber, *careless.win);
  return std::nullopt;
}

/// What each tap of a play takes: the groups that leave, and the people moved before it.
struct Trace {
  std::vector<std::vector<std::pair<int, int>>> removed;
  std::vector<int> peopleBefore;
  /// The colour and the people of each tap.
  Takes takes;
};

Trace TraceOf(const LevelDataJson& record, int levelNumber, const Taps& taps) {
  Replay replay(record, levelNumber);
  Trace trace;
  int people = 0;
  for (int hole : taps) {
    std::map<std::pair<int, int>, int> before;
    for (const auto& group : replay.State().groups) before[{group.x, group.y}] = group.color;
    replay.Play({hole});
    for (const auto& group : replay.State().groups) before.erase({group.x, group.y});
    trace.peopleBefore.push_back(people);
    trace.removed.emplace_back();
    for (const auto& [at, colour] : before) trace.removed.back().push_back(at);
    const int taken = level::kHumansPerGroup * static_cast<int>(before.size());
    trace.takes.emplace_back(before.empty() ? 0 : before.begin()->second, taken);
    people += taken;
  }
  return trace;
}

/// Ice and bombs, timed to a proven play so that it survives them.
bool AddTimedFeatures(LevelDataJson& record, const LevelPlan& wanted, const Taps& proof,
                      engine::Random& random) {
  const Trace trace = TraceOf(record, wanted.level, proof);
  const int slack = wanted.grade == 2 ? 0 : wanted.grade == 1 ? 1 : 2;
  if (wanted.Has(Feature::IceGroup)) {
    std::vector<int> taps;
    for (int t = 1; t < std::ssize(proof); ++t) {
      if (!trace.removed[t].empty() && trace.peopleBefore[t] >= 8) taps.push_back(t);
    }
    if (taps.empty()) return false;
    random.Shuffle(taps);
    const int frozenTaps =
        std::min(static_cast<int>(taps.size()), wanted.debut ? 2 : random.Range(1, 4));
    for (int i = 0; i < frozenTaps; ++i) {
      const int t = taps[i];
      const int ice = std::max(4, trace.peopleBefore[t] - 4 * slack - random.Range(0, 4));
      for (const auto& [x, y] : trace.removed[t]) {
        for (auto& group : record.ListGroupHuman) {
          if (group.indexX == x && group.indexY == y) group.CountIce = ice;
        }
      }
    }
  }
  if (wanted.Has(Feature::Bomb)) {
    // The bomb's colour must be gone by the move it counts down to. And the bomb must matter: a
    // player who left that colour to the end would see it go off, which takes a count below the
    // moves of the other colours.
    std::map<int, int> lastTap;
    std::map<int, int> tapsOf;
    for (int t = 0; t < std::ssize(proof); ++t) {
      std::set<int> colours;
      for (const auto& [x, y] : trace.removed[t]) {
        for (const auto& group : record.ListGroupHuman) {
          if (group.indexX == x && group.indexY == y) colours.insert(group.ColorIdGroup);
        }
      }
      for (int colour : colours) {
        lastTap[colour] = t;
        ++tapsOf[colour];
      }
    }
    const auto latest = [&](int colour) {
      return static_cast<int>(std::ssize(proof)) - tapsOf[colour];
    };
    std::vector<int> holes;
    for (int i = 0; i < std::ssize(record.listHoles); ++i) {
      const auto& hole = record.listHoles[i];
      const bool inTunnel = std::ranges::any_of(record.listTunnels, [&](const auto& tunnel) {
        return std::ranges::count(tunnel.listColorIdGroupMan, hole.ColorIdHole) > 0;
      });
      if (hole.UpColorId == level::kNoColor && hole.ClosedHole == 0 && !inTunnel &&
          lastTap.contains(hole.ColorIdHole) && lastTap[hole.ColorIdHole] >= 3 &&
          lastTap[hole.ColorIdHole] + 1 <= latest(hole.ColorIdHole)) {
        holes.push_back(i);
      }
    }
    if (holes.empty()) return false;
    auto& hole = record.listHoles[random.Pick(holes)];
    hole.CountDownBomb = std::min(latest(hole.ColorIdHole),
                                  lastTap[hole.ColorIdHole] + 1 + slack + random.Range(0, 3));
  }
  return true;
}

/// Without the solver's play: a careful player on cups in a rough order, whose play then orders
/// the cups afresh.
std::optional<std::pair<Taps, Takes>> CarefulPlay(Skeleton& skeleton, const LevelPlan& wanted,
                                                  engine::Random& random) {
  Takes rough;
  for (const auto& hole : skeleton.record.listHoles) rough.emplace_back(hole.ColorIdHole, 1);
  for (int round = 0; round < 3; ++round) {
    skeleton.record.ListVerticalHoleExitJsons = CupsFor(rough, skeleton, wanted.columns, 0, random);
    for (int i = 0; i < kCarefulTries; ++i) {
      const Playthrough play = Replay(skeleton.record, wanted.level).PlayCareful(random.Next());
      if (play.IsWon())
        return std::pair(play.taps, TraceOf(skeleton.record, wanted.level, play.taps).takes);
      if (i == 0 && !play.taps.empty())
        rough = TraceOf(skeleton.record, wanted.level, play.taps).takes;
    }
  }
  return std::nullopt;
}

bool MeetsLessons(const LevelDataJson& record, int level) {
  if (level == 1) {
    Replay replay(record, level);
    const board::Snapshot before = replay.State();
    replay.Play({0});
    if (replay.State() == before) return false;
  }
  if (level == 10) {
    if (record.listHoles.size() < 6) return false;
    const auto& hole = record.listHoles[5];
    if (hole.ClosedHole || hole.CountIce || hole.UpColorId != level::kNoColor) return false;
    for (const auto& other : record.listHoles) {
      if (other.KeyHole == hole.indexInListHole) return false;
    }
    int around = 0;
    for (const auto offset : level::BoxAroundHoleSpace2) {
      around += IsGroupAt(record, hole.indexX + offset.x, hole.indexY + offset.y) ? 1 : 0;
    }
    if (around < 3) return false;
  }
  return true;
}

/// Level 15 teaches the Flying Blender on groups 43 to 45: three of one colour, side by side, in
/// sight and free of ice. Moves such a run to those places in the list.
bool PlaceFlyingLesson(LevelDataJson& record) {
  auto& groups = record.ListGroupHuman;
  if (groups.size() < 46) return false;
  const auto plain = [](const level::GroupHumanJson& g) {
    return g.CountIce == 0 && g.typeGroupHuman == level::TypeGroupHuman::HumanNormal;
  };
  for (std::size_t a = 0; a < groups.size(); ++a) {
    if (!plain(groups[a])) continue;
    for (std::size_t b = 0; b < groups.size(); ++b) {
      const auto& ga = groups[a];
      const auto& gb = groups[b];
      if (b == a || !plain(gb) || gb.ColorIdGroup != ga.ColorIdGroup ||
          std::abs(ga.indexX - gb.indexX) + std::abs(ga.indexY - gb.indexY) != 2) {
        continue;
      }
      for (std::size_t c = 0; c < groups.size(); ++c) {
        const auto& gc = groups[c];
        if (c == a || c == b || !plain(gc) || gc.ColorIdGroup != ga.ColorIdGroup ||
            std::abs(gb.indexX - gc.indexX) + std::abs(gb.indexY - gc.indexY) != 2) {
          continue;
        }
        std::vector<level::GroupHumanJson> run{ga, gb, gc};
        std::vector<level::GroupHumanJson> rest;
        for (std::size_t i = 0; i < groups.size(); ++i) {
          if (i != a && i != b && i != c) rest.push_back(groups[i]);
        }
        rest.insert(rest.begin() + 43, run.begin(), run.end());
        groups = rest;
        for (int i = 0; i < std::ssize(groups); ++i) groups[i].indexInListGroupHuman = i;
        return true;
      }
    }
  }
  return false;
}

/// Takes one feature off a board; false when the board has none of it.
using Strip = bool (*)(LevelDataJson&);

template <class Object, class Field>
bool Clear(std::vector<Object>& objects, Field field, int plain) {
  bool had = false;
  for (Object& object : objects) had = std::exchange(object.*field, plain) != plain || had;
  return had;
}

/// Each feature that could be there for show, and how to take it off.
const std::array<std::pair<Feature, Strip>, 5> kStrips{{
    {Feature::IceGroup,
     [](LevelDataJson& r) { return Clear(r.ListGroupHuman, &level::GroupHumanJson::CountIce, 0); }},
    {Feature::Closed,
     [](LevelDataJson& r) { return Clear(r.listHoles, &level::HoleJson::ClosedHole, 0); }},
    {Feature::Lock,
     [](LevelDataJson& r) { return Clear(r.listHoles, &level::HoleJson::KeyHole, level::kNoKey); }},
    {Feature::Bomb,
     [](LevelDataJson& r) { return Clear(r.listHoles, &level::HoleJson::CountDownBomb, 0); }},
    {Feature::IceHole,
     [](LevelDataJson& r) { return Clear(r.listHoles, &level::HoleJson::CountIce, 0); }},
}};

/// The part of a grade's band that the maker keeps to. A share just under the easy grade's floor
/// stays out of the middle grade, where a few lucky careless plays would make the level look easy.
/// `isClearOfEdges` keeps it clear of every other edge that a grade shares with another as well:
/// a share measured just inside an edge is often found just outside it by fresh plays.
Band AimOf(const Plan& plan, int level, int grade, bool isClearOfEdges) {
  constexpr double kMarginUnderEasy = 5;
  constexpr double kMarginOverEasy = 4;
  constexpr double kMarginOverHard = 3;
  constexpr double kMarginUnderHard = 2;
  Band band = BandOf(plan, level, grade);
  if (level <= 10) return band;
  if (grade == 1) band.high -= kMarginUnderEasy;
  if (!isClearOfEdges) return band;
  switch (grade) {
    case 0:
      band.low += kMarginOverEasy;
      break;
    case 1:
      band.low += kMarginOverHard;
      break;
    default:
      band.high -= kMarginUnderHard;
  }
  return band;
}

/// The grade whose aim a share of careless wins lies in; -1 for none that the level may have.
int EarnedGrade(const Plan& plan, int level, double percent, bool isClearOfEdges) {
  const int highest = level < plan.gradeFrom ? 0 : 2;
  for (int grade = 0; grade <= highest; ++grade) {
    if (AimOf(plan, level, grade, isClearOfEdges).Holds(percent)) return grade;
  }
  return -1;
}

}  // namespace

/// One try at the plan as it stands.
std::optional<MadeLevel> MakeBoard(const Plan& plan, const LevelPlan& wanted, std::uint64_t seed,
                                   bool isClearOfEdges);

CarelessMeasure MeasureCareless(const LevelDataJson& record, int levelNumber, std::uint64_t seed,
                                int runs) {
  CarelessMeasure measure;
  int wins = 0;
  for (int run = 0; run < runs; ++run) {
    const Playthrough play = Replay(record, levelNumber).PlayCareless(Mix(seed, run));
    if (play.IsWon()) {
      ++wins;
      if (!measure.win) measure.win = play.taps;
    }
    measure.isEverStuck = measure.isEverStuck || play.isStuck || play.isHung;
  }
  measure.percent = runs > 0 ? 100.0 * wins / runs : 0;
  return measure;
}

std::vector<Feature> FeaturesForShow(const LevelDataJson& record, int levelNumber,
                                     std::uint64_t seed, int runs) {
  std::vector<Feature> forShow;
  for (const auto& [feature, strip] : kStrips) {
    LevelDataJson without = record;
    if (!strip(without)) continue;
    bool matters = false;
    for (int run = 0; run < runs && !matters; ++run) {
      const Playthrough with = Replay(record, levelNumber).PlayCareless(Mix(seed, run));
      const Playthrough plain = Replay(without, levelNumber).PlayCareless(Mix(seed, run));
      matters = with.taps != plain.taps || with.outcome != plain.outcome;
    }
    if (!matters) forShow.push_back(feature);
  }
  return forShow;
}

/// The careless player's share, measured again on fresh seeds when it lies near the edge of a
/// grade's band or aim, where one measure alone would often put the level in the wrong grade.
CarelessMeasure MeasureSurely(const Plan& plan, const LevelDataJson& record, int levelNumber,
                              std::uint64_t seed, bool isClearOfEdges) {
  // Some two standard errors of a measure of 120 plays at 40 %.
  constexpr double kNearEdge = 9;
  CarelessMeasure measure = MeasureCareless(record, levelNumber, seed);
  std::vector<double> edges;
  const int highest = levelNumber < plan.gradeFrom ? 0 : 2;
  for (int grade = 0; grade <= highest; ++grade) {
    for (const bool isClear : {false, isClearOfEdges}) {
      const Band aim = AimOf(plan, levelNumber, grade, isClear);
      edges.insert(edges.end(), {aim.low, aim.high});
    }
  }
  std::erase_if(edges, [](double edge) { return edge <= 0 || edge >= 100; });
  const bool isNearEdge = std::ranges::any_of(
      edges, [&](double edge) { return std::abs(measure.percent - edge) < kNearEdge; });
  if (!isNearEdge || measure.isEverStuck) return measure;
  const CarelessMeasure again =
      MeasureCareless(record, levelNumber, Mix(seed, 0x5eed), 2 * kCarelessRuns);
  measure.percent = (measure.percent + 2 * again.percent) / 3;
  measure.isEverStuck = again.isEverStuck;
  if (!measure.win) measure.win = again.win;
  return measure;
}

/// Whether a debut's feature changes some careless play when taken off the board.
bool DebutMatters(const LevelDataJson& record, const LevelPlan& wanted) {
  if (!wanted.debut) return true;
  const std::vector<Feature> forShow =
      FeaturesForShow(record, wanted.level, Mix(0x3a77e5, wanted.level), 16);
  return std::ranges::count(forShow, *wanted.debut) == 0;
}

std::optional<MadeLevel> MakeBoard(const Plan& plan, const LevelPlan& wanted, std::uint64_t seed,
                                   bool isClearOfEdges) {
  /// Boards drawn after the first whose proof falls short of the planned taps, for a longer one.
  constexpr int kLongerTries = 5;
  const Band band = AimOf(plan, wanted.level, wanted.grade, isClearOfEdges);
  // Why boards are turned down, for tuning a plan.
  static const bool debug = std::getenv("QUENDRIX_LEVELS_EXPLAIN") != nullptr;
  const auto why = [&](const char* reason, double value = 0) {
    if (debug) std::fprintf(stderr, "  level %d: %s %.1f\n", wanted.level, reason, value);
  };
  // When the grade's band is not met, the first proven board that earns an easier grade has it.
  std::optional<MadeLevel> earned;
  // Of the boards in the band whose proofs fall short of the planned taps, the longest; and when
  // the first was found.
  std::optional<MadeLevel> longestShort;
  int shortAt = 0;
  for (int attempt = 0; attempt < kBoardsPerLevel; ++attempt) {
    if (longestShort && attempt > shortAt + kLongerTries) break;
    engine::Random random(Mix(seed, 1000 * wanted.level + attempt));
    // A style that the board is too small for gives way to a plain mirror image.
    const std::string style = wanted.isGroundEased            ? "open"
                              : attempt < kBoardsPerLevel / 3 ? wanted.style
                              : attempt % 2                   ? "mirror"
                                                              : "open";
    std::optional<Skeleton> skeleton = DrawSkeleton(wanted, style, random);
    if (!skeleton) {
      why("no skeleton");
      continue;
    }
    if (!AddHoleFeatures(*skeleton, wanted, random)) {
      why("no hole features");
      continue;
    }
    if (wanted.level == 15 && !PlaceFlyingLesson(skeleton->record)) {
      why("no lesson");
      continue;
    }
    std::optional<std::pair<Taps, Takes>> solverPlay = SolverPlay(skeleton->record);
    if (!solverPlay) solverPlay = CarefulPlay(*skeleton, wanted, random);
    if (!solverPlay) {
      why("no solver play");
      continue;
    }

    LevelDataJson& record = skeleton->record;
    const bool hasTimed = wanted.Has(Feature::IceGroup) || wanted.Has(Feature::Bomb);
    bool isTimed = !hasTimed;
    for (int shuffles : kShuffles) {
      engine::Random cupRandom(Mix(seed, 77 * wanted.level + 13 * attempt + shuffles));
      record.ListVerticalHoleExitJsons =
          CupsFor(solverPlay->second, *skeleton, wanted.columns, shuffles, cupRandom);
      const std::uint64_t playSeed = Mix(seed, wanted.level * 131 + attempt);
      CarelessMeasure quick = MeasureCareless(record, wanted.level, playSeed, kScreeningRuns);
      // Ice and bombs only make a level harder, and so do more shuffles. A board that stays too
      // easy to the last shuffle is still measured, since it may earn an easier grade.
      if (quick.percent < band.low - 15) {
        why("too hard", quick.percent);
        break;
      }
      const bool isLastShuffle = shuffles == kShuffles.back();
      if (isTimed && quick.percent > band.high + 15 && (earned || !isLastShuffle)) continue;

      std::optional<Taps> proof = Prove(record, wanted.level, solverPlay->first, playSeed, quick);
      if (!proof) {
        why("no proof", quick.percent);
        if (quick.percent == 0) break;
        continue;
      }
      if (!isTimed) {
        // Ice and bombs are timed to the first proven play, then the cups go on as before.
        LevelDataJson timed = record;
        if (!AddTimedFeatures(timed, wanted, *proof, random)) {
          why("no timed");
          break;
        }
        record.ListGroupHuman = timed.ListGroupHuman;
        record.listHoles = timed.listHoles;
        isTimed = true;
        quick = MeasureCareless(record, wanted.level, playSeed, kScreeningRuns);
        proof = Prove(record, wanted.level, *proof, playSeed, quick);
        if (!proof) break;
      }
      // The cups have moved since the bomb was timed, and so may the proof: a bomb that outlasts
      // the proven play is there for show.
      const auto outlasts = [&](const level::HoleJson& hole) {
        return hole.CountDownBomb >= static_cast<int>(proof->size());
      };
      if (std::ranges::any_of(record.listHoles, outlasts)) {
        why("bomb for show");
        continue;
      }
      const CarelessMeasure full =
          MeasureSurely(plan, record, wanted.level, playSeed, isClearOfEdges);
      // Rarer dead ends, looked for only on a board that would be kept.
      const auto isFreeOfDeadEnds = [&] {
        const bool canShut = std::ranges::any_of(record.listHoles, [](const level::HoleJson& h) {
          return h.KeyHole != level::kNoKey || h.ClosedHole > 0 || h.CountIce > 0;
        });
        return !canShut ||
               !MeasureCareless(record, wanted.level, Mix(playSeed, 0xdead), kDeadEndRuns)
                    .isEverStuck;
      };
      if (!full.isEverStuck && !earned && MeetsLessons(record, wanted.level)) {
        const int grade = EarnedGrade(plan, wanted.level, full.percent, isClearOfEdges);
        if (grade >= 0 && grade <= wanted.grade && DebutMatters(record, wanted) &&
            isFreeOfDeadEnds()) {
          earned = MadeLevel{record, *proof, full.percent, attempt + 1};
          earned->record.Difficult = grade;
        }
      }
      if (full.isEverStuck || !band.Holds(full.percent)) {
        why(full.isEverStuck ? "stuck" : "out of band", full.percent);
        if (full.percent < band.low) break;
        continue;
      }
      if (!MeetsLessons(record, wanted.level)) {
        why("lessons");
        break;
      }
      // A debut shows its feature, so the careless player must run into it. Where it stands
      // decides that more than the cups do: a new board is drawn.
      if (!DebutMatters(record, wanted)) {
        why("debut for show");
        break;
      }
      if (!isFreeOfDeadEnds()) {
        why("dead end");
        continue;
      }
      if (std::ssize(*proof) < wanted.taps) {
        why("short", static_cast<double>(proof->size()));
        if (!longestShort) shortAt = attempt;
        if (!longestShort || longestShort->solution.size() < proof->size()) {
          longestShort = MadeLevel{record, *proof, full.percent, attempt + 1};
        }
        break;
      }
      return MadeLevel{record, *proof, full.percent, attempt + 1};
    }
  }
  if (longestShort) return longestShort;
  return earned;
}

std::optional<MadeLevel> MakeLevel(const Plan& plan, const LevelPlan& wanted, std::uint64_t seed) {
  // A plan that no board meets is eased a step at a time: a colour less, plainer and roomier
  // ground. A debut keeps its feature. When no step gives a board whose share of wins is clear of
  // its grade's edges, any share within the grade's band will do.
  constexpr int kEasings = 4;
  for (const bool isClearOfEdges : {true, false}) {
    LevelPlan eased = wanted;
    for (int step = 0; step < kEasings; ++step) {
      if (std::optional<MadeLevel> made = MakeBoard(plan, eased, seed + step, isClearOfEdges)) {
        return made;
      }
      eased.colours = std::max(2, eased.colours - 1);
      eased.cluster = std::min(eased.cluster, 2);
      eased.isGroundEased = true;
      eased.columns = std::min(level::kMaxColumns, eased.columns + 1);
      if (step >= 1) {
        eased.width = std::min(kWidestBoard, eased.width + 1);
        eased.height = std::min(kTallestBoard, eased.height + 1);
      }
    }
  }
  return std::nullopt;
}

}  // namespace levels
