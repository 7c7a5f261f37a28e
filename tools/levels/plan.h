#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The curve of the pack: what each level is asked to be. Read from a plan file (see curve.plan).
namespace levels {

enum class Feature { Hidden, Tunnel, IceGroup, Closed, Lock, Layer, Bomb, IceHole };
inline constexpr int kFeatureCount = 8;
inline constexpr std::array<std::string_view, kFeatureCount> kFeatureNames{
    "hidden", "tunnel", "ice-group", "closed", "lock", "layer", "bomb", "ice-hole"};

/// An inclusive range, from which a level draws one value.
struct Span {
  int low = 0;
  int high = 0;
};

/// One row of the plan: the levels `first` to `last`.
struct Stretch {
  int first = 1;
  int last = 1;
  Span colours;
  Span holes;
  Span columns;
  /// In 2x2 blocks.
  Span width;
  Span height;
  /// How many blocks a cluster of one colour has, about.
  Span cluster;
  /// How many features a level of the stretch mixes, debuts aside.
  Span mix;
  /// The taps that a proof aims at; 0 for any.
  int taps = 0;
  std::vector<std::string> styles;
};

struct Plan {
  std::vector<Stretch> stretches;
  /// The level on which each feature first appears, alone.
  std::array<int, kFeatureCount> debut{};
  /// Grades: from level `gradeFrom`, the levels whose last digit is in these lists.
  int gradeFrom = 12;
  std::vector<int> grade1Digits;
  std::vector<int> grade2Digits;
  /// The careless player's share of wins that each grade aims at, in percent.
  int easyFloor = 90;
  int grade0Floor = 40;
  int grade2Ceiling = 10;
};

/// What one level is asked to be, drawn from the plan for that level.
struct LevelPlan {
  int level = 1;
  int colours = 2;
  int holes = 2;
  int columns = 1;
  int width = 5;
  int height = 6;
  int cluster = 2;
  int grade = 0;
  std::string style;
  /// The ground is drawn open, a step towards an easier board; the colours keep the planned look.
  bool isGroundEased = false;
  /// A proof shorter than this is kept only when a few more boards give none as long; 0 for any.
  int taps = 0;
  std::array<bool, kFeatureCount> features{};
  /// A debut level shows its feature alone.
  std::optional<Feature> debut;

  bool Has(Feature feature) const { return features[static_cast<int>(feature)]; }
};

/// Reads a plan; throws `std::runtime_error` naming the line of a fault.
Plan ParsePlan(std::string_view text);

/// The same plan, level and seed give the same answer.
LevelPlan PlanLevel(const Plan& plan, int level, std::uint64_t seed);

/// The careless win rate, in percent, that the grade of a level must reach or stay within.
struct Band {
  double low = 0;
  double high = 100;
  /// Whether `high` itself is outside.
  bool isHighOpen = false;
  bool Holds(double percent) const {
    return percent >= low && (isHighOpen ? percent < high : percent <= high);
  }
};
Band BandOf(const Plan& plan, int level, int grade);

}  // namespace levels
