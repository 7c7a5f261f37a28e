/*
 * Reads the plan's text into stretches, debuts and grade rules, and derives from them what a
 * single level should be. ParsePlan works row by row, choosing by the first word, and the first
 * bad row throws with its line number. PlanLevel then relies on what the parser has checked:
 * stretches without gaps, spans that run upwards and a debut for every feature. It keeps no state
 * between calls, so levels can be planned in any order.
 */
#include "levels/plan.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/random.h"

namespace levels {
namespace {

// Never returns, so the parsers can call it in the middle of a check and go on as if the value
// were good.
[[noreturn]] void Fail(int line, std::string_view why) {
  throw std::runtime_error(fmt::format("plan, line {}: {}", line, why));
}

int ParseInt(std::string_view word, int line) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be used up: "12x" stops at the x and fails, as do an empty word and a
  // number too big for an int.
  if (error != std::errc() || end != word.data() + word.size()) {
    Fail(line, fmt::format("'{}' is not a number", word));
  }
  return value;
}

// "4-6" gives {4, 6} and a plain "5" gives {5, 5}. The first dash is always taken as the
// separator, so "-3" has an empty low end and fails in ParseInt; no span can start below zero.
Span ParseSpan(std::string_view word, int line) {
  const std::size_t dash = word.find('-');
  if (dash == std::string_view::npos) {
    const int value = ParseInt(word, line);
    return {value, value};
  }
  const Span span{ParseInt(word.substr(0, dash), line), ParseInt(word.substr(dash + 1), line)};
  if (span.low > span.high) Fail(line, fmt::format("the range '{}' runs backwards", word));
  return span;
}

std::vector<std::string> Words(const std::string& line) {
  // With no '#', find gives npos and substr keeps the whole row. A row that is blank or only a
  // comment yields no words, which ParsePlan skips.
  std::istringstream in(line.substr(0, line.find('#')));
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

/// A closed hole shares its colour with another hole.
LevelPlan Settle(LevelPlan plan) {
  // With fewer colours than holes, at least two holes must share one. 4 holes and 5 colours become
  // 3 colours; the number of holes stays.
  if (plan.Has(Feature::Closed) && plan.holes <= plan.colours) plan.colours = plan.holes - 1;
  return plan;
}

// Range stops short of its upper bound, so the + 1 lets the high end be drawn: {4, 6} gives 4, 5
// or 6.
int Draw(engine::Random& random, Span span) { return random.Range(span.low, span.high + 1); }

void ParseStretch(const std::vector<std::string>& words, int line, Plan& plan) {
  // The head word and its level range count as a pair too, so a well-formed row always has an even
  // number of words. This also keeps `words[i + 1]` below within bounds.
  if (words.size() % 2 != 0) Fail(line, "each field needs one value");
  // Starts as a copy of the stretch before, so a row names only the fields that change and the
  // others carry over.
  Stretch stretch = plan.stretches.empty() ? Stretch{} : plan.stretches.back();
  const Span levels = ParseSpan(words[1], line);
  stretch.first = levels.low;
  stretch.last = levels.high;
  // After 1-10 the next row must start at 11. Together with the start at 1, this gives every level
  // up to the last exactly one stretch.
  if (!plan.stretches.empty() && stretch.first != plan.stretches.back().last + 1) {
    Fail(line, "the stretches must follow each other without a gap");
  }
  if (plan.stretches.empty() && stretch.first != 1) Fail(line, "the first stretch starts at 1");
  for (std::size_t i = 2; i < words.size(); i += 2) {
    const std::string& key = words[i];
    const std::string& value = words[i + 1];
    if (key == "styles") {
      // Cleared first, so the new list replaces the carried-over styles instead of adding to them.
      stretch.styles.clear();
      std::istringstream list(value);
      for (std::string style; std::getline(list, style, ',');) stretch.styles.push_back(style);
      continue;
    }
    const Span span = ParseSpan(value, line);
    if (key == "colours") {
      if (span.low < 2 || span.high > 7) Fail(line, "there are 2 to 7 colours");
      stretch.colours = span;
    } else if (key == "holes") {
      stretch.holes = span;
    } else if (key == "columns") {
      if (span.low < 1 || span.high > 3) Fail(line, "there are 1 to 3 columns");
      stretch.columns = span;
    } else if (key == "width") {
      stretch.width = span;
    } else if (key == "height") {
      stretch.height = span;
    } else if (key == "cluster") {
      stretch.cluster = span;
    } else if (key == "mix") {
      stretch.mix = span;
    } else if (key == "taps") {
      if (span.low != span.high || span.low < 0) Fail(line, "taps is one number, 0 or more");
      stretch.taps = span.low;
    } else {
      Fail(line, fmt::format("unknown field '{}'", key));
    }
  }
  // PlanLevel takes a remainder by the number of styles, so the list must not be empty.
  if (stretch.styles.empty()) Fail(line, "a stretch needs styles");
  plan.stretches.push_back(stretch);
}

// Reads one-character words from `from` on and stops at the first longer one. In "grade1 5 8
// grade2 0" the digits of grade1 are 5 and 8, as "grade2" ends the list.
std::vector<int> Digits(const std::vector<std::string>& words, std::size_t from, int line) {
  std::vector<int> digits;
  for (std::size_t i = from; i < words.size() && words[i].size() == 1; ++i) {
    digits.push_back(ParseInt(words[i], line));
  }
  return digits;
}

}  // namespace

Plan ParsePlan(std::string_view text) {
  Plan plan;
  std::istringstream in{std::string(text)};
  int line = 0;
  for (std::string row; std::getline(in, row);) {
    // Counted before blank rows are skipped, so that messages give the line as it stands in the
    // text.
    ++line;
    const std::vector<std::string> words = Words(row);
    if (words.empty()) continue;
    const std::string& head = words[0];
    if (head == "levels" && words.size() >= 2) {
      ParseStretch(words, line, plan);
    } else if (head == "debut" && words.size() == 3) {
      const auto* name = std::ranges::find(kFeatureNames, words[1]);
      if (name == kFeatureNames.end()) Fail(line, fmt::format("unknown feature '{}'", words[1]));
      // The place in `kFeatureNames` is the feature's index, the same one PlanLevel casts to
      // Feature, so the names and the enum must keep the same order.
      plan.debut[name - kFeatureNames.begin()] = ParseInt(words[2], line);
    } else if (head == "grades" && words.size() >= 3 && words[1] == "from") {
      plan.gradeFrom = ParseInt(words[2], line);
      for (std::size_t i = 3; i < words.size(); ++i) {
        if (words[i] == "grade1") plan.grade1Digits = Digits(words, i + 1, line);
        if (words[i] == "grade2") plan.grade2Digits = Digits(words, i + 1, line);
      }
    } else if (head == "careless" && words.size() == 4) {
      plan.easyFloor = ParseInt(words[1], line);
      plan.grade0Floor = ParseInt(words[2], line);
      plan.grade2Ceiling = ParseInt(words[3], line);
    } else {
      Fail(line, fmt::format("cannot read '{}'", row));
    }
  }
  if (plan.stretches.empty()) Fail(line, "the plan has no levels");
  // A debut below 1 counts as not given. This can only be checked once all rows are read, so the
  // message carries the number of the last line.
  if (std::ranges::any_of(plan.debut, [](int level) { return level < 1; })) {
    Fail(line, "every feature needs its debut");
  }
  return plan;
}

LevelPlan PlanLevel(const Plan& plan, int level, std::uint64_t seed) {
  const auto stretch = std::ranges::find_if(
      plan.stretches, [level](const Stretch& s) { return s.first <= level && level <= s.last; });
  if (stretch == plan.stretches.end()) {
    throw std::runtime_error(fmt::format("the plan has no level {}", level));
  }
  // Seeded from the seed and the level alone, so a level comes out the same whichever others are
  // planned. The unsigned arithmetic may wrap without harm.
  engine::Random random(seed * 1000003 + static_cast<std::uint64_t>(level) * 7919 + 17);
  // Values in a braced list are evaluated from left to right, so the draws have a fixed order.
  // Adding, removing or moving one changes the later draws of every level for the same seed.
  LevelPlan result{.level = level,
                   .colours = Draw(random, stretch->colours),
                   .holes = Draw(random, stretch->holes),
                   .columns = Draw(random, stretch->columns),
                   .width = Draw(random, stretch->width),
                   .height = Draw(random, stretch->height),
                   .cluster = Draw(random, stretch->cluster)};
  // Styles take turns within the stretch: with two styles from level 11 on, level 13 has offset 2
  // and gets the first style again.
  result.style = stretch->styles[(level - stretch->first) % stretch->styles.size()];
  result.taps = stretch->taps;

  const int digit = level % 10;
  // Debut levels are left out of grading, even where their last digit is listed.
  const bool isDebut = std::ranges::count(plan.debut, level) > 0;
  if (level >= plan.gradeFrom && !isDebut) {
    if (std::ranges::count(plan.grade1Digits, digit) > 0) result.grade = 1;
    // Checked second, so a digit in both lists gives grade 2.
    if (std::ranges::count(plan.grade2Digits, digit) > 0) result.grade = 2;
  }

  // Harder grades get more colours than the queue has places, and fewer columns.
  if (result.grade >= 1) {
    // For grade 2, 6 colours become min(7, 8) = 7, the holes are raised to at least 7, and 3
    // columns become 2. The holes must follow the colours, so this order matters.
    result.colours = std::min(7, result.colours + result.grade);
    result.holes = std::max(result.holes, result.colours);
    result.columns = std::max(1, result.columns - 1);
  }

  // A debut stands alone; otherwise a level mixes the features it has met, the newest the most.
  for (int f = 0; f < kFeatureCount; ++f) {
    // Should two features share a debut level, the one with the higher index is kept.
    if (plan.debut[f] == level) result.debut = static_cast<Feature>(f);
  }
  if (result.debut) {
    result.features[static_cast<int>(*result.debut)] = true;
    return Settle(result);
  }
  std::vector<int> known;
  for (int f = 0; f < kFeatureCount; ++f) {
    if (plan.debut[f] < level) known.push_back(f);
  }
  // Cut to the number of known features, so the loop that switches them on stays within `known`,
  // even when it is empty.
  const int mix = std::min<int>(Draw(random, stretch->mix), static_cast<int>(known.size()));
  // The shuffle decides the order within each group, and the sort after it must be stable to keep
  // that order. At level 20 a feature from level 12 goes ahead of one from level 5.
  random.Shuffle(known);
  // A feature seen within the last ten levels is practised first.
  std::ranges::stable_sort(known, {}, [&](int f) { return level - plan.debut[f] <= 10 ? 0 : 1; });
  for (int i = 0; i < mix; ++i) result.features[known[i]] = true;
  return Settle(result);
}

Band BandOf(const Plan& plan, int level, int grade) {
  // The first ten levels share one band whatever their grade.
  if (level <= 10) return {static_cast<double>(plan.easyFloor), 100};
  switch (grade) {
    case 1:
      // With "careless 90 40 10", grade 1 spans 10 to 40, grade 2 spans 0 to 10 and grade 0 spans
      // 40 to 100. Neighbouring bands meet at the same limits, and grade 2 marks its high end as
      // open.
      return {static_cast<double>(plan.grade2Ceiling), static_cast<double>(plan.grade0Floor)};
    case 2:
      return {0, static_cast<double>(plan.grade2Ceiling), /*isHighOpen=*/true};
    default:
      return {static_cast<double>(plan.grade0Floor), 100};
  }
}

}  // namespace levels
