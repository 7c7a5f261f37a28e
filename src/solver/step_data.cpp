/*
 * Writes a solution as one line of text, and logs an error where a solution is needed but absent.
 */
#include "solver/step_data.h"

#include "engine/core/log.h"

namespace solver {

std::string DescribeSolution(const Solution& solution) {
  std::string text = fmt::format("{}: ", solution.size());
  for (const StepData& step : solution) {
    // The arrow follows the last move too; an empty solution gives "0: ".
    text += fmt::format("{}({}, {}, {}) -> ", step.holeIndex, step.validPath.size(),
                        step.humanList.size(), step.tunnelList.size());
  }
  return text;
}

bool RequireSolution(const std::optional<Solution>& solution) {
  if (!solution) engine::LogError("There is no solution to work from: run the solver first.");
  return solution.has_value();
}

}  // namespace solver
