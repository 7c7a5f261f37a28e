/*
 * Makes a run of levels on several threads and turns the finished pack into solutions, a table and
 * a chart. MakePack gives each level a fixed slot; a worker claims a slot, plans the level, makes
 * it and reports it. The writers only read the pack, in slot order, so their output does not
 * depend on which thread finished first. A level that could not be made keeps its slot with an
 * empty `made`, and each writer handles that case in its own way.
 */
#include "levels/pack.h"

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "level/level_names.h"

namespace levels {

std::vector<PackLevel> MakePack(const Plan& plan, std::uint64_t seed, int first, int last, int jobs,
                                const std::function<void(const PackLevel&)>& progress) {
  // Sized in full before a thread starts and never resized after, so workers can fill different
  // elements without a lock.
  std::vector<PackLevel> pack(last - first + 1);
  std::atomic<int> next = 0;
  std::mutex reporting;
  const auto work = [&] {
    // `next++` hands out each index once. With 3 levels and 2 threads, the indexes 0, 1 and 2 go
    // to whichever thread asks first, and each thread stops at its first index of 3 or more.
    for (int i = next++; i < std::ssize(pack); i = next++) {
      pack[i].wanted = PlanLevel(plan, first + i, seed);
      pack[i].made = MakeLevel(plan, pack[i].wanted, seed);
      // Held only for the report: levels are made in parallel, but `progress` is never entered by
      // two threads at once. A slow callback holds up the other workers as they finish.
      const std::scoped_lock lock(reporting);
      progress(pack[i]);
    }
  };
  // Declared after everything the workers refer to, so that even on an early exit the threads are
  // joined before those variables are destroyed.
  std::vector<std::jthread> threads;
  for (int j = 0; j < std::max(1, jobs); ++j) threads.emplace_back(work);
  // Destroying a jthread joins it, so all slots are filled before the pack is returned.
  threads.clear();
  return pack;
}

std::string WriteSolutions(const std::vector<PackLevel>& pack) {
  std::string text = "[\n";
  for (std::size_t i = 0; i < pack.size(); ++i) {
    // A level that was not made writes an empty array, so that position still gives the level:
    // [2,0] followed by a missing level comes out as "[2,0]," and then "[]".
    const Taps taps = pack[i].made ? pack[i].made->solution : Taps{};
    text += fmt::format("[{}]{}\n", fmt::join(taps, ","), i + 1 < pack.size() ? "," : "");
  }
  return text + "]\n";
}

// Joins the names with '+', since a comma would split the column in WriteCurve; a level with no
// features gives "-" rather than an empty field.
std::string Features(const LevelPlan& wanted) {
  std::string names;
  for (int f = 0; f < kFeatureCount; ++f) {
    if (!wanted.features[f]) continue;
    if (!names.empty()) names += '+';
    names += kFeatureNames[f];
  }
  return names.empty() ? "-" : names;
}

std::string WriteCurve(const std::vector<PackLevel>& pack) {
  std::string text =
      "level,grade,taps,careless,colours,holes,columns,width,height,style,features\n";
  for (const PackLevel& level : pack) {
    if (!level.made) {
      // A missing level still gets a row, but of two fields only, so a reader of the table must
      // check the second field before the rest.
      text += fmt::format("{},missing\n", level.wanted.level);
      continue;
    }
    const auto& record = level.made->record;
    // Colours are counted from the finished record, not from the wanted plan. The set counts a
    // colour once, even if it occurs both in groups and in tunnels.
    std::set<int> colours;
    for (const auto& group : record.ListGroupHuman) colours.insert(group.ColorIdGroup);
    for (const auto& tunnel : record.listTunnels) {
      colours.insert(tunnel.listColorIdGroupMan.begin(), tunnel.listColorIdGroupMan.end());
    }
    text +=
        fmt::format("{},{},{},{:.1f},{},{},{},{},{},{},{}\n", level.wanted.level, record.Difficult,
                    level.made->solution.size(), level.made->carelessPercent, colours.size(),
                    record.listHoles.size(), record.ListVerticalHoleExitJsons.size(), record.SizeX,
                    record.SizeY, level.wanted.style, Features(level.wanted));
  }
  return text;
}

std::string DrawCurve(const std::vector<PackLevel>& pack) {
  constexpr double kWidth = 1600;
  constexpr double kPlot = 220;
  constexpr double kLeft = 60;
  constexpr double kTop = 40;
  // Width of one level's slot: 1600 - 60 - 20 leaves 1520, so 100 levels get 15.2 each. The floor
  // of 1 avoids a division by zero for an empty pack.
  const double step =
      (kWidth - kLeft - 20) / static_cast<double>(std::max<std::size_t>(1, pack.size()));
  std::string svg = fmt::format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{}\" height=\"{}\">\n"
      "<rect width=\"100%\" height=\"100%\" fill=\"#fff8ee\"/>\n"
      "<text x=\"{}\" y=\"26\" font-family=\"sans-serif\" font-size=\"20\" fill=\"#4a3020\">"
      "Taps of the proof by level (bars: grey grade 0, orange grade 1, red grade 2)</text>\n",
      kWidth, 2 * kPlot + 3 * kTop + 40, kLeft);
  // SVG's y grows downwards, so each base is the bottom of its plot and values are subtracted from
  // it. The bases are 260 for taps and 560 for the careless share; 20 taps reach y = 260 - 220 *
  // 20 / 40 = 150.
  const double tapsBase = kTop + kPlot;
  const double rateTop = tapsBase + 2 * kTop;
  const double rateBase = rateTop + kPlot;
  constexpr double kMaxTaps = 40;
  for (int taps = 0; taps <= kMaxTaps; taps += 10) {
    const double y = tapsBase - kPlot * taps / kMaxTaps;
    svg += fmt::format(
        "<line x1=\"{0}\" x2=\"{1}\" y1=\"{2}\" y2=\"{2}\" stroke=\"#e0d0c0\"/>"
        "<text x=\"{3}\" y=\"{4}\" font-family=\"sans-serif\" font-size=\"14\" fill=\"#806040\">"
        "{5}</text>\n",
        kLeft, kWidth - 20, y, kLeft - 30, y + 5, taps);
  }
  svg += fmt::format(
      "<text x=\"{}\" y=\"{}\" font-family=\"sans-serif\" font-size=\"20\" fill=\"#4a3020\">"
      "Careless player's wins, percent (dashed: 90, 40 and 10)</text>\n",
      kLeft, rateTop - 14);
  // These guide values are fixed here and in the caption, not read from the plan, so a plan with
  // other `careless` limits needs both changed.
  for (int rate : {10, 40, 90}) {
    const double y = rateBase - kPlot * rate / 100;
    svg += fmt::format(
        "<line x1=\"{0}\" x2=\"{1}\" y1=\"{2}\" y2=\"{2}\" stroke=\"#b09070\" "
        "stroke-dasharray=\"6 4\"/><text x=\"{3}\" y=\"{4}\" font-family=\"sans-serif\" "
        "font-size=\"14\" fill=\"#806040\">{5}</text>\n",
        kLeft, kWidth - 20, y, kLeft - 30, y + 5, rate);
  }
  constexpr std::array<std::string_view, 3> kColours{"#9a9a9a", "#f0a030", "#d03030"};
  std::string dots;
  for (std::size_t i = 0; i < pack.size(); ++i) {
    if (!pack[i].made) continue;
    // The place comes from the index, so a level that was not made leaves a gap and does not shift
    // the later ones.
    const double x = kLeft + step * static_cast<double>(i);
    // Clamped because it indexes the three colours below.
    const int grade = std::clamp(pack[i].made->record.Difficult, 0, 2);
    // A longer solution is cut to the top of the plot: 55 taps draw the same bar as 40.
    const double taps =
        std::min<double>(kMaxTaps, static_cast<double>(pack[i].made->solution.size()));
    svg += fmt::format(
        "<rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"{:.1f}\" height=\"{:.1f}\" fill=\"{}\"/>\n", x,
        tapsBase - kPlot * taps / kMaxTaps, std::max(1.0, step - 0.6), kPlot * taps / kMaxTaps,
        kColours[grade]);
    dots +=
        fmt::format("<circle cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"2.2\" fill=\"{}\"/>\n", x + step / 2,
                    rateBase - kPlot * pack[i].made->carelessPercent / 100, kColours[grade]);
  }
  svg += dots;
  for (int level = 50; level <= std::ssize(pack); level += 50) {
    // Labels count places in the pack, so they agree with level numbers when the pack starts at
    // level 1.
    const double x = kLeft + step * (level - 1);
    svg += fmt::format(
        "<text x=\"{:.1f}\" y=\"{}\" font-family=\"sans-serif\" font-size=\"14\" "
        "fill=\"#806040\" text-anchor=\"middle\">{}</text>\n",
        x, rateBase + 20, level);
  }
  return svg + "</svg>\n";
}

std::filesystem::path FileOfLevel(int level) {
  // Levels count from 1 and the list from 0, so level 1 takes entry 0.
  return level::ListStringLevelLoad().at(level - 1) + ".json";
}

}  // namespace levels
