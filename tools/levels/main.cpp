// Makes the level pack from a seed and a plan of the curve. Every level it writes has been won on
// the real board, and measured against a careless player.

#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "engine/core/files.h"
#include "level/level_names.h"
#include "level/level_text.h"
#include "levels/pack.h"

namespace fs = std::filesystem;

namespace {

// Failures in Read and Write are thrown, and the handler at the end of main turns them into a
// message and exit code 1.
std::string Read(const std::string& path) {
  std::optional<std::string> text = engine::ReadFile(path);
  if (!text) throw std::runtime_error("cannot read " + path);
  return *std::move(text);
}

void Write(const fs::path& path, std::string_view text) {
  if (!engine::WriteFile(path.string(), text)) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

}  // namespace

int main(int argc, char** argv) try {
  std::uint64_t seed = 1;
  std::string planPath = "tools/levels/curve.plan";
  std::string outPath = "assets/LevelsQuendrix";
  std::string solutionsPath = "tests/levels/solutions.json";
  std::string curvePath = "docs/levels-curve.csv";
  std::string chartPath;
  int jobs = 3;
  // The default is the whole pack, which is also what decides below where the results go.
  std::vector<int> range{1, level::MaxLevel};

  CLI::App cli("Makes the level pack: every level proven winnable on the real board.");
  cli.footer(
      "Run from the repository. The same seed and plan give the same files, byte for byte, with "
      "any number of jobs. Without --levels it writes the whole pack and its solutions.");
  cli.add_option("--seed", seed, "Of every random draw")->capture_default_str();
  cli.add_option("--plan", planPath, "The plan of the curve")->capture_default_str();
  cli.add_option("--out", outPath, "The folder of the plain level files")->capture_default_str();
  cli.add_option("--solutions", solutionsPath, "Where the proofs go")->capture_default_str();
  cli.add_option("--curve", curvePath, "A table of the pack, a level to a row")
      ->capture_default_str();
  cli.add_option("--chart", chartPath, "An SVG chart of taps and careless wins by level");
  cli.add_option("--jobs", jobs, "Threads")->capture_default_str()->check(CLI::Range(1, 64));
  cli.add_option("--levels", range, "Only these levels, FIRST LAST, for trying a plan out")
      ->expected(2)
      ->allow_extra_args(false);
  // On bad arguments or a call for help, this macro returns from main itself.
  CLI11_PARSE(cli, argc, argv);

  const levels::Plan plan = levels::ParsePlan(Read(planPath));
  const int first = range.at(0);
  const int last = range.at(1);
  // Checked by hand, since the parser only sees to it that there are two numbers.
  if (first < 1 || last > level::MaxLevel || first > last) {
    throw std::runtime_error(fmt::format("levels run from 1 to {}", level::MaxLevel));
  }
  const bool isWholePack = first == 1 && last == level::MaxLevel;
  // The clock serves the progress lines alone. Nothing timed may reach the files, or they would
  // differ from run to run.
  const auto start = std::chrono::steady_clock::now();
  int done = 0;
  // Reports each level as it is done. The counter has no lock here, so these calls must not
  // overlap, whatever the number of jobs.
  const auto pack = levels::MakePack(plan, seed, first, last, jobs, [&](const auto& level) {
    ++done;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (level.made) {
      std::cerr << fmt::format(
          "[{}/{}] level {}: grade {}, {} taps, careless {:.0f} %, "
          "{} boards ({:.0f} s)\n",
          done, last - first + 1, level.wanted.level, level.made->record.Difficult,
          level.made->solution.size(), level.made->carelessPercent, level.made->attempts, seconds);
    } else {
      std::cerr << fmt::format("[{}/{}] level {}: NO BOARD MET THE PLAN ({:.0f} s)\n", done,
                               last - first + 1, level.wanted.level, seconds);
    }
  });

  std::set<std::string> seen;
  int missing = 0;
  for (const auto& level : pack) {
    if (!level.made) {
      // No file is written for this level, and one from an earlier run stays in the folder.
      ++missing;
      continue;
    }
    const std::string text = level::WriteLevel(level.made->record, level::JsonLayout::Compact);
    // Two levels count as the same when their whole text is equal. The repeat is caught before it
    // is written, but the levels before it are already on disk.
    if (!seen.insert(text).second) {
      throw std::runtime_error(fmt::format("level {} repeats another", level.wanted.level));
    }
    Write(fs::path(outPath) / levels::FileOfLevel(level.wanted.level), text);
  }
  if (!chartPath.empty()) Write(chartPath, levels::DrawCurve(pack));
  // A trial of a few levels prints its table instead, so that it does not replace the table of the
  // whole pack. Progress goes to the error stream, which leaves the output with the table alone.
  if (isWholePack) {
    Write(curvePath, levels::WriteCurve(pack));
    // The proofs are written only as a full set; with a level missing, the old file stays
    // untouched.
    if (missing == 0) Write(solutionsPath, levels::WriteSolutions(pack));
  } else {
    std::cout << levels::WriteCurve(pack);
  }
  // The run counts as failed even though the levels that were made, and the table, have been
  // written.
  if (missing > 0) {
    std::cerr << fmt::format("{} levels met no board; no solutions written\n", missing);
    return 1;
  }
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
