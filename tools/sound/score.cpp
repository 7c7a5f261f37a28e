/*
 * Parses the text of a score into settings and parts. Lines go one by one through a parser that
 * keeps its state between them, so a part may run on over several lines until the next voice
 * begins. Checks that need the whole score, such as whether the parts fit the loop, wait until the
 * text has ended.
 */
#include "sound/score.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

namespace sound {
namespace {

constexpr double kSoftLevel = 0.55;

struct Setting {
  std::string_view name;
  // Points to a member of Score, so that one table and one line of code serve all the numeric
  // settings.
  double Score::*field;
  double least;
  double most;
};

constexpr Setting kSettings[] = {{"step", &Score::stepSeconds, 0.005, 2},
                                 {"swing", &Score::swing, 0, 0.5},
                                 {"peak", &Score::peak, 0.01, 0.9},
                                 {"room", &Score::room, 0, 1}};

double ReadNumber(std::istream& words, double least, double most) {
  double number = 0;
  // A missing word, one that is no number and one out of range all end in the same error.
  if (words >> number && number >= least && number <= most) return number;
  throw std::runtime_error(fmt::format("a number from {} to {} is needed", least, most));
}

/// There are no sharps or flats, which keeps every clip in one key.
double HertzOf(const std::string& name) {
  // The position of a letter is its semitone above C; the blanks stand where the black keys are.
  constexpr std::string_view kOctave = "C D EF G A B";
  constexpr int kConcertA = 4 * 12 + 9;
  if (name.size() != 2 || kOctave.find(name[0]) == std::string_view::npos || name[1] < '1' ||
      name[1] > '8') {
    throw std::runtime_error(fmt::format("\"{}\" is not a note", name));
  }
  // A4 gives 4 * 12 + 9 = 57, which is concert A and thus 440 Hz; C4 gives 48, nine semitones
  // lower, or about 261.6 Hz.
  const int semitone = (name[1] - '0') * 12 + static_cast<int>(kOctave.find(name[0]));
  return 440 * std::exp2((semitone - kConcertA) / 12.0);
}

class Parser {
 public:
  void ReadLine(const std::string& line) {
    std::istringstream words(line.substr(0, line.find('#')));
    for (std::string word; words >> word;) {
      // Settings are looked up before anything else, so they are recognised even after a voice has
      // begun.
      const auto setting = std::ranges::find(kSettings, word, &Setting::name);
      if (setting != std::end(kSettings)) {
        score_.*setting->field = ReadNumber(words, setting->least, setting->most);
      } else if (word == "loop") {
        score_.loop = true;
      } else if (word == "voice") {
        BeginPart(words);
      } else if (score_.parts.empty()) {
        throw std::runtime_error(fmt::format("\"{}\" is neither a setting nor a voice", word));
      } else if (word == "|") {
        EndBar();
      } else {
        ReadStep(word, score_.parts.back());
      }
    }
  }

  Score Finish() const {
    if (score_.parts.empty()) throw std::runtime_error("there is no voice");
    for (const Part& part : score_.parts) {
      if (part.notes.empty()) throw std::runtime_error("a voice has no notes");
      // The longest part sets the length of the loop: beside one of 16 steps, a part of 8 fits and
      // one of 6 does not. A part with notes has at least one step, so the remainder is defined.
      if (score_.loop && score_.Steps() % part.steps != 0) {
        throw std::runtime_error(
            fmt::format("{} steps do not go into a loop of {}", part.steps, score_.Steps()));
      }
    }
    return score_;
  }

 private:
  void BeginPart(std::istream& words) {
    std::string name;
    words >> name;
    const Voice voice = FindVoice(name);
    if (!voice) throw std::runtime_error(fmt::format("there is no voice \"{}\"", name));
    // Braces evaluate from left to right, so the level is read before the pan.
    score_.parts.push_back({voice, ReadNumber(words, 0.001, 1), ReadNumber(words, -1, 1)});
    barStart_ = 0;
  }

  /// A miscounted bar would put all that follows out of time.
  void EndBar() {
    const int steps = score_.parts.back().steps - barStart_;
    barStart_ += steps;
    // The first bar sets the length for the whole score, later voices included, as this is not
    // reset when a part begins.
    if (barSteps_ == 0) barSteps_ = steps;
    if (steps != barSteps_) {
      throw std::runtime_error(fmt::format("a bar has {} steps, not {}", steps, barSteps_));
    }
  }

  static void ReadStep(std::string word, Part& part) {
    if (word == "-") {
      for (Note& note : part.notes) {
        // Only notes that end right here are held on, which takes in all notes of a chord. After a
        // rest none does, so the step stays silent.
        if (note.step + note.steps == part.steps) ++note.steps;
      }
    } else if (word != ".") {
      const bool soft = word.ends_with('?');
      // The mark ends the whole word, so in "C4+E4?" both notes are soft.
      if (soft) word.pop_back();
      std::istringstream chord(word);
      for (std::string name; std::getline(chord, name, '+');) {
        part.notes.push_back({part.steps, 1, HertzOf(name), soft ? kSoftLevel : 1});
      }
    }
    // Counted after the notes are added, so they start at the step's index from 0.
    ++part.steps;
  }

  Score score_;
  int barStart_ = 0;
  int barSteps_ = 0;
};

}  // namespace

int Score::Steps() const {
  int steps = 0;
  for (const Part& part : parts) steps = std::max(steps, part.steps);
  return steps;
}

Score ParseScore(std::istream& text) {
  Parser parser;
  int number = 1;
  for (std::string line; std::getline(text, line); ++number) {
    try {
      parser.ReadLine(line);
    } catch (const std::runtime_error& error) {
      // Adds the line number to whatever went wrong within the line; errors from Finish concern
      // the whole score and carry none.
      throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
    }
  }
  return parser.Finish();
}

}  // namespace sound
