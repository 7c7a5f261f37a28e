/*
 * Converts single JSON values to and from numbers, booleans, enumerations, dates and ids, for the
 * templates that walk whole records. Reading is lenient about kind: a number or boolean may also
 * arrive as text. Whatever still does not fit ends in one exception type, raised through a single
 * function. The strategy matters only for enumerations and dates, where it selects names or
 * numbers and the set of date formats.
 */
#include "backend/json/json_mapping.h"

#include <charconv>
#include <cmath>

#include "backend/json/date_text.h"
#include "backend/text.h"
#include "engine/core/log.h"

namespace backend::mapping {
namespace {

/// The whole text as a number, read alike in every locale.
template <class Number>
Number ParseNumber(std::string_view text) {
  // `std::from_chars` accepts neither leading white space nor a plus sign, so both go first. It
  // may also stop early, hence the check that it reached the end: "12x" is refused.
  text = Trim(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  Number number{};
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || stop != text.data() + text.size()) ThrowMisfit("a number");
  return number;
}

}  // namespace

// The value itself stays out of the message: it may be a credential.
void ThrowMisfit(std::string_view wanted) {
  throw JsonError(fmt::format("A JSON value does not fit: expected {}", wanted));
}

bool ReadBoolean(const JsonValue& value) {
  if (const auto* boolean = value.As<bool>()) return *boolean;
  const auto* text = value.As<std::string>();
  // Neither a boolean nor a text, so it must be a number; anything but zero is true, and other
  // kinds throw.
  if (!text) return ReadReal(value) != 0;
  const bool isTrue = EqualsIgnoringCase(Trim(*text), "true");
  if (!isTrue && !EqualsIgnoringCase(Trim(*text), "false")) ThrowMisfit("true or false");
  return isTrue;
}

double ReadReal(const JsonValue& value) {
  if (const auto* number = value.As<std::uint64_t>()) return static_cast<double>(*number);
  if (const auto* number = value.As<std::int64_t>()) return static_cast<double>(*number);
  const auto* text = value.As<std::string>();
  const double number = text ? ParseNumber<double>(*text) : Expect<double>(value, "a number");
  // Needed for texts, since `std::from_chars` also reads "inf" and "nan" as doubles.
  if (!std::isfinite(number)) ThrowMisfit("a finite number");
  return number;
}

JsonValue ReadWholeNumber(const JsonValue& value) {
  if (value.As<std::uint64_t>() || value.As<std::int64_t>()) return value;
  if (const auto* text = value.As<std::string>()) {
    // The sign picks the type, so both full ranges stay readable: "18446744073709551615" fits only
    // the unsigned one.
    if (Trim(*text).starts_with('-')) return ParseNumber<std::int64_t>(*text);
    return ParseNumber<std::uint64_t>(*text);
  }
  // A real number is rounded, so 2.7 gives 3, whereas the text "2.7" throws above because its
  // digits end at the point.
  const double rounded = std::nearbyint(ReadReal(value));
  // Both bounds are exact as doubles. Without this test the casts below would be undefined for
  // larger values.
  if (rounded < -0x1p63 || rounded >= 0x1p64) ThrowMisfit("a smaller number");
  if (rounded < 0) return static_cast<std::int64_t>(rounded);
  return static_cast<std::uint64_t>(rounded);
}

int ReadEnum(const JsonValue& value, Names names, JsonStrategy strategy) {
  if (const auto* text = value.As<std::string>(); text && strategy == JsonStrategy::Api) {
    for (std::size_t number = 0; number < names.size(); ++number) {
      if (EqualsIgnoringCase(names[number], *text)) return static_cast<int>(number);
    }
  }
  // Reached by numbers, by texts such as "3" that match no name, and by everything under `Record`.
  // The number is not checked against the names.
  return ReadInteger<int>(value);
}

DateTime ReadDate(const JsonValue& value, JsonStrategy strategy) {
  const std::string& text = Expect<std::string>(value, "a date");
  std::optional<DateTime> time;
  if (strategy == JsonStrategy::Api) time = ParseDate(text, kDefaultDateTimeFormats);
  if (!time) time = ParseDate(text, kIso8601Formats);
  if (!time) ThrowMisfit("a date");
  return *time;
}

Guid ReadGuid(const JsonValue& value) {
  const std::string& text = Expect<std::string>(value, "a GUID");
  const std::optional<Guid> guid = text.empty() ? Guid() : Guid::Parse(text);
  if (!guid) ThrowMisfit("a GUID");
  return *guid;
}

JsonValue WriteEnum(int number, Names names, JsonStrategy strategy) {
  if (strategy == JsonStrategy::Record) return number;
  // A number without a name is written as its digits, which `ReadEnum` turns back into the same
  // number.
  if (number < 0 || number >= std::ssize(names)) return std::to_string(number);
  return std::string(names[number]);
}

JsonValue WriteDate(DateTime time, JsonStrategy strategy) {
  return FormatDate(time, strategy == JsonStrategy::Api ? kUtcOutputFormat : kIso8601Formats[0]);
}

std::optional<int> FindExactName(std::string_view name, Names names) {
  const auto found = std::find(names.begin(), names.end(), name);
  if (found != names.end()) return static_cast<int>(found - names.begin());
  engine::LogError("Enum cast failed with unknown error: '{}' is not a member", name);
  return std::nullopt;
}

}  // namespace backend::mapping
