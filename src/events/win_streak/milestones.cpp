#include "events/win_streak/milestones.h"

namespace events {
namespace {

// The whole climb pays 3,700 coins, a little less than its hundred wins do, and 18 boosters.
constexpr std::array<Milestone, 12> kMilestones{{
    {2, false, {.coins = 50}},
    {5, false, {.boosters = {1, 0, 0}}},
    {10, false, {.freePlayMinutes = 30}},
    {15, true, {.coins = 150, .boosters = {1, 1, 0}}},
    {22, false, {.coins = 250}},
    {30, false, {.boosters = {0, 2, 0}}},
    {40, false, {.freePlayMinutes = 60}},
    {50, true, {.coins = 500, .boosters = {1, 1, 1}}},
    {60, false, {.boosters = {0, 0, 2}}},
    {72, false, {.coins = 750}},
    {85, false, {.boosters = {2, 0, 0}}},
    {100, true, {.coins = 2000, .boosters = {2, 2, 2}, .freePlayMinutes = 120}},
}};

}  // namespace

std::span<const Milestone> ListMilestones() { return kMilestones; }

}  // namespace events
