/*
 * Reads a command line word by word from the front and throws an `Error` that names the word it
 * wanted. `rest_` is kept trimmed at both ends, so that being empty means no words are left. It is
 * a view, so the text must outlive the `Arguments`.
 */
#include "playtest/arguments.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include <fmt/core.h>

#include "playtest/driver.h"

namespace playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r";
constexpr double kFarthestPixel = 1e6;

// For text that is all blanks, the last search gives `npos`, and adding 1 wraps to 0: the result
// is empty.
std::string_view Trimmed(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

template <class T>
std::optional<T> Parse(const std::string& word) {
  T value{};
  const char* const end = word.data() + word.size();
  const auto parsed = std::from_chars(word.data(), end, value);
  // The whole word must be used up: "12x" stops at the x and gives nothing, as does a value too
  // big for `T`.
  return parsed.ec == std::errc() && parsed.ptr == end ? std::optional(value) : std::nullopt;
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest_(Trimmed(line)) {}

std::string Arguments::Word(std::string_view what) {
  // With "tap 3 4", `after` is " 3 4", `Rest` takes "tap", and "3 4" remains.
  const std::string_view after = rest_.substr(std::min(rest_.find_first_of(kBlanks), rest_.size()));
  rest_.remove_suffix(after.size());
  std::string word = Rest(what);
  rest_ = Trimmed(after);
  return word;
}

int Arguments::Integer(std::string_view what) {
  const std::optional<int> value = Parse<int>(Word(what));
  if (!value) throw Error(fmt::format("{} must be a whole number", what));
  return *value;
}

double Arguments::Number(std::string_view what, double min, double max) {
  const std::optional<double> value = Parse<double>(Word(what));
  // A NaN fails both comparisons and is refused too.
  if (value && *value >= min && *value <= max) return *value;
  throw Error(fmt::format("{} must be a number from {} to {}", what, min, max));
}

engine::Vec2 Arguments::Pixel() {
  // Braces fix the order of evaluation, so X is read before Y.
  return {static_cast<float>(Number("X", -kFarthestPixel, kFarthestPixel)),
          static_cast<float>(Number("Y", -kFarthestPixel, kFarthestPixel))};
}

std::string Arguments::Rest(std::string_view what) {
  if (IsEmpty()) throw Error(fmt::format("{} is missing", what));
  return std::string(std::exchange(rest_, {}));
}

void Arguments::End() const {
  if (!IsEmpty()) throw Error(fmt::format("\"{}\" is one too many", rest_));
}

}  // namespace playtest
