/*
 * Fills a level's free blocks with new groups by trial: it counts the room, plans how many people
 * each colour ends with, then has a `GroupGenerator` place random clusters until `Validate`
 * accepts the full board. The room is measured before anything is placed, since the plan depends
 * on it. The level data is written only in the last step, once a board has passed, so every
 * earlier exit leaves it as it was.
 */
#include "solver/group_fill.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "engine/core/log.h"
#include "solver/convert.h"
#include "solver/group_generator.h"
#include "solver/polyomino_shapes.h"
#include "solver/split_people.h"
#include "solver/validate.h"

namespace solver {
namespace {

constexpr int kMaxAttempts = 300;

// `quota` runs parallel to the colours in use and includes the people already in the level, while
// `peopleToAdd` counts only the new ones.
struct FillPlan {
  std::vector<int> quota;
  int peopleToAdd = 0;
};

std::nullopt_t Refuse(const std::string& reason) {
  engine::LogError("The board cannot be filled: {}.", reason);
  return std::nullopt;
}

/// The people that the free blocks have room for.
int CountSpace(const GroupGenerator& generator) {
  int space = 0;
  for (int y = 0; y < generator.Map().sizeY; y += 2) {
    for (int x = 0; x < generator.Map().sizeX; x += 2) {
      if (generator.TryPlaceObjectToCell({x, y}, level::boxObject2x2)) {
        space += level::kHumansPerGroup;
      }
    }
  }
  return space;
}

std::optional<FillPlan> PlanFill(const level::LevelDataJson& data, const std::vector<int>& colors,
                                 int space, engine::Random& random) {
  const ColorCounts people = CountPeople(data);
  const int room = std::accumulate(people.begin(), people.end(), space);
  // Rounded down to whole cups: if a cup held three, room for 20 would leave 18 to split.
  FillPlan plan{SplitPeople(room - room % level::kHumansPerCup, data.listHoles, colors, people,
                            level::kHumansPerCup, random)};
  if (plan.quota.empty()) return Refuse("its people cannot be split among its holes");

  std::array<std::int64_t, kColorLimit> wanted{};
  for (std::size_t index = 0; index < colors.size(); ++index) {
    wanted[colors[index]] += plan.quota[index];
  }
  std::int64_t missing = 0;
  for (int color = 0; color < kColorLimit; ++color) {
    // A colour outside `colors` is wanted zero times, so a single person of it already in the
    // level ends the plan here.
    if (people[color] > wanted[color]) {
      return Refuse(fmt::format("colour {} has more people than its holes take", color));
    }
    missing += wanted[color] - people[color];
  }
  if (missing == 0) return Refuse("there is nothing to add");
  if (missing > space) {
    return Refuse(fmt::format("it needs {} more people and has room for {}", missing, space));
  }
  plan.peopleToAdd = static_cast<int>(missing);
  return plan;
}

// A search is dear, so the board is checked only each time that half of the people still missing
// have been placed, and falls back to the last board that passed.
bool Grow(GroupGenerator& generator, const FillPlan& plan, int shapeSize, Validate& validate) {
  int size = shapeSize;
  int missingAtCheckpoint = plan.peopleToAdd;
  for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
    while (size > 0 && !generator.AutoCreateGroupHuman(size, plan.quota)) --size;
    // No colour could take even the smallest shape, so the restart also drops groups that had
    // passed a check. It uses up an attempt.
    if (size == 0) {
      generator.RemoveCells();
      size = shapeSize;
      missingAtCheckpoint = plan.peopleToAdd;
      continue;
    }

    const int placed = static_cast<int>(generator.Groups().size()) * level::kHumansPerGroup;
    const int missing = plan.peopleToAdd - placed;
    // With 40 people to add, the first check waits until 20 or fewer are missing; if it passes at
    // 16, the next waits for 8.
    if (missing > missingAtCheckpoint / 2) continue;
    if (validate.ValidateCells(generator.Map())) {
      if (missing == 0) return true;
      generator.ClearBackUpAuto();
      missingAtCheckpoint = missing;
    } else {
      generator.BackToBackUpAuto();
    }
  }
  return false;
}

// Sorts its own copy, since the generator relies on the order of placing. Numbers carry on from
// the list: with 10 groups present, the first new one gets 10.
void AppendGroups(level::LevelDataJson& data, std::vector<level::GroupHumanJson> groups) {
  std::ranges::stable_sort(groups, {}, [](const level::GroupHumanJson& group) {
    return GridPoint{group.indexX, group.indexY};
  });
  for (level::GroupHumanJson& group : groups) {
    group.indexInListGroupHuman = static_cast<int>(data.ListGroupHuman.size());
    data.ListGroupHuman.push_back(group);
  }
}

}  // namespace

bool AutoFillGroupHuman(level::LevelDataJson& data, const std::vector<int>& colorsUsed,
                        int shapeSize, Validate& validate, engine::Random& random) {
  std::optional<MapData> map = ConvertData(data);
  if (!map) return false;
  // Colours index the per-colour arrays used from here on, so this has to come first.
  if (!std::ranges::all_of(colorsUsed, IsColor)) {
    Refuse("a colour in use is not in the palette");
    return false;
  }
  GroupGenerator generator(std::move(*map), colorsUsed, CountPeople(data), random);
  const std::optional<FillPlan> plan = PlanFill(data, colorsUsed, CountSpace(generator), random);
  if (!plan) return false;

  if (!Grow(generator, *plan, std::clamp(shapeSize, 1, kShapeClassCount), validate)) {
    // What the last check solved was a half-filled board that no longer exists.
    validate.ForgetWinPath();
    Refuse(fmt::format("none of {} attempts gave a board that can be cleared", kMaxAttempts));
    return false;
  }
  engine::Log("Create Successfully!!!");
  AppendGroups(data, generator.Groups());
  // `Grow` succeeds only right after a check of the full board, so this path belongs to the groups
  // just appended.
  engine::Log("{}", DescribeSolution(*validate.WinPath()));
  return true;
}

}  // namespace solver
