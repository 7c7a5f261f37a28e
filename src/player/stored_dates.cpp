/*
 * Converts dates to the texts kept in the preferences store and back. Writing goes through Format,
 * which chooses between calendar digits and a packed number; reading goes through Parse, which
 * tries what the form allows and then drops dates out of bounds. A Reading carries along whether
 * the text fixed an instant, and GetLocal uses that to decide on a conversion. The form is not
 * stored, so a key must be read with the form it was written in.
 */
#include "player/stored_dates.h"

#include <charconv>
#include <sstream>

#include <date/date.h>
#include <fmt/core.h>

#include "engine/device/preferences.h"

namespace player {
namespace {

using engine::LocalTime;
using engine::Ticks;
using engine::UtcTime;

// The kind takes bits 62 and 63, the ticks the 62 bits below; writing and reading both rely on
// this split.
constexpr int kKindShift = 62;
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << kKindShift) - 1;
enum class Kind : std::uint64_t { Unspecified = 0, Utc = 1, Local = 2 };

/// What a text says: an instant when it records its clock, else only the digits of a clock face.
struct Reading {
  // When isInstant is false, this holds clock-face digits in a UTC type, not a real point in time.
  UtcTime time;
  bool isInstant = false;
};

const char* PatternOf(DateForm form) {
  switch (form) {
    case DateForm::DayStamp:
      return "%Y%m%d";
    case DateForm::DayText:
      return "%F";
    case DateForm::DateTimeText:
      return "%F %T";
    case DateForm::Culture:
      return "%m/%d/%Y %T";
    // Serves RoundTrip; Binary has no pattern, and its callers branch off before they ask for one.
    default:
      return "%FT%T";
  }
}

std::string FormatDigits(DateForm form, Ticks sinceEpoch) {
  const UtcTime time(sinceEpoch);
  // The classic locale keeps the stored digits the same whatever locale the program runs under.
  const std::locale& locale = std::locale::classic();
  if (form == DateForm::RoundTrip) return date::format(locale, PatternOf(form), time);
  // %T prints as many decimals as the time's type carries, so the fraction is cut here for the
  // forms that do not store one.
  return date::format(locale, PatternOf(form), std::chrono::floor<std::chrono::seconds>(time));
}

std::string FormatBinary(UtcTime time, Kind kind) {
  const auto ticks = static_cast<std::uint64_t>((time - kMinimumDate).count()) & kTicksMask;
  // Kind Local sets the top bit, so a local time is stored as a negative number.
  return std::to_string(
      static_cast<std::int64_t>(static_cast<std::uint64_t>(kind) << kKindShift | ticks));
}

std::optional<Reading> ParseBinary(const std::string& text) {
  std::int64_t packed = 0;
  const char* const end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, packed);
  // The number must fill the whole text: "12x" is refused, and so is a value too large for 64
  // bits.
  if (parsed.ec != std::errc() || parsed.ptr != end) return std::nullopt;
  const auto bits = static_cast<std::uint64_t>(packed);
  // A local kind is an instant as well, because Format converts to UTC before it packs the ticks.
  return Reading{kMinimumDate + Ticks(bits & kTicksMask),
                 static_cast<Kind>(bits >> kKindShift) != Kind::Unspecified};
}

std::optional<Reading> ParseWhole(const std::string& text, const char* pattern, bool isInstant) {
  std::istringstream stream(text);
  stream.imbue(std::locale::classic());
  UtcTime time;
  date::from_stream(stream, pattern, time);
  // Anything left after the pattern is an error; otherwise "2027-03-10 14:05:09" would pass as a
  // DayText.
  if (stream.fail() || stream.peek() != std::istringstream::traits_type::eof()) return std::nullopt;
  return Reading{time, isInstant};
}

std::optional<Reading> ParseAnyDate(const std::string& text, DateForm form) {
  if (form == DateForm::Binary) return ParseBinary(text);
  if (form == DateForm::RoundTrip) {
    // The offset is subtracted while parsing: 14:05:09+07:00 gives 07:05:09 UTC. A text with
    // neither Z nor offset falls through to the plain pattern below and counts as clock digits.
    for (const char* pattern : {"%FT%TZ", "%FT%T%Ez"}) {
      if (const auto reading = ParseWhole(text, pattern, true)) return reading;
    }
  }
  return ParseWhole(text, PatternOf(form), false);
}

std::optional<Reading> Parse(const std::string& text, DateForm form) {
  if (text.empty()) return std::nullopt;
  const std::optional<Reading> reading = ParseAnyDate(text, form);
  if (!reading || reading->time < kEarliestDate || reading->time > kLatestDate) return std::nullopt;
  return reading;
}

}  // namespace

std::optional<UtcTime> ParseUtc(const std::string& text, DateForm form) {
  const std::optional<Reading> reading = Parse(text, form);
  if (!reading) return std::nullopt;
  return reading->time;
}

std::optional<UtcTime> StoredDates::GetUtc(std::string_view key, DateForm form) const {
  return ParseUtc(preferences_.GetString(key), form);
}

std::optional<LocalTime> StoredDates::GetLocal(std::string_view key, DateForm form) const {
  const std::optional<Reading> reading = Parse(preferences_.GetString(key), form);
  if (!reading) return std::nullopt;
  // An instant is moved to the local zone, while bare digits already are local time: a stored
  // 14:05:09 stays 14:05:09.
  if (reading->isInstant) return clock_.ToLocal(reading->time);
  return LocalTime(reading->time.time_since_epoch());
}

void StoredDates::Set(std::string_view key, DateForm form, UtcTime time) {
  preferences_.SetString(key, Format(form, time));
}

void StoredDates::Set(std::string_view key, DateForm form, LocalTime time) {
  preferences_.SetString(key, Format(form, time));
}

std::string StoredDates::Format(DateForm form, UtcTime time) const {
  if (form == DateForm::Binary) return FormatBinary(time, Kind::Utc);
  // The "Z" is what lets a later read recognize the text as an instant.
  return FormatDigits(form, time.time_since_epoch()) + (form == DateForm::RoundTrip ? "Z" : "");
}

std::string StoredDates::Format(DateForm form, LocalTime time) const {
  const UtcTime instant = clock_.ToUtc(time);
  if (form == DateForm::Binary) return FormatBinary(instant, Kind::Local);
  std::string digits = FormatDigits(form, time.time_since_epoch());
  if (form != DateForm::RoundTrip) return digits;

  // Local minus UTC is the offset: 14:05 against 07:05 gives +07:00. The hours and minutes of
  // hh_mm_ss carry no sign, so it is written separately.
  const std::chrono::hh_mm_ss offset(time.time_since_epoch() - instant.time_since_epoch());
  return fmt::format("{}{}{:02}:{:02}", digits, offset.is_negative() ? '-' : '+',
                     offset.hours().count(), offset.minutes().count());
}

}  // namespace player
