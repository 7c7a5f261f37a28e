/*
 * Turns durations and numbers into the short texts shown to the player, and icon marks into sprite
 * tags. Durations are cut to whole seconds first and then split; the hour clock is built on the
 * minute clock. Large numbers get their divisor and suffix from Scale, and Write adds the digits,
 * with the caller deciding whether a decimal is shown.
 */
#include "player/text_formats.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/core.h>

namespace player {
namespace {

using engine::Ticks;

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
constexpr int kHoursPerDay = 24;

std::int64_t WholeSeconds(Ticks span) {
  // Rounding goes down before the clamp, so half a second below zero becomes -1 and then 0.
  return std::max<std::int64_t>(0, std::chrono::floor<std::chrono::seconds>(span).count());
}

/// Two digits and the unit; nothing for 0.
std::string Part(int value, std::string_view unit) {
  return value > 0 ? fmt::format("{:02}{}", value, unit) : "";
}

struct Scaled {
  float value;
  std::string_view suffix;
};

/// For a number of a thousand or more.
Scaled Scale(std::int64_t number) {
  const auto value = static_cast<float>(number);
  if (number >= 1'000'000'000) return {value / 1e9f, "B"};
  if (number >= 1'000'000) return {value / 1e6f, "M"};
  return {value / 1e3f, "K"};
}

std::string Write(Scaled scaled, bool isWhole) {
  if (isWhole) return fmt::format("{:.0f}{}", std::floor(scaled.value), scaled.suffix);
  // A half rounds up, not to the even digit.
  return fmt::format("{:.1f}{}", std::round(scaled.value * 10) / 10, scaled.suffix);
}

}  // namespace

DurationParts SplitDuration(Ticks span) {
  const std::int64_t seconds = WholeSeconds(span);
  const std::int64_t hours = seconds / kSecondsPerHour;
  // For 187,509 seconds there are 52 whole hours, which gives 2 days, 4 hours, 5 minutes and 9
  // seconds.
  return {.days = hours / kHoursPerDay,
          .hours = static_cast<int>(hours % kHoursPerDay),
          .minutes = static_cast<int>(seconds % kSecondsPerHour / kSecondsPerMinute),
          .seconds = static_cast<int>(seconds % kSecondsPerMinute)};
}

std::string ClockText(Ticks span) {
  const std::int64_t seconds = WholeSeconds(span);
  if (seconds >= kSecondsPerHour) return StringFormatUtils::TimeFormatHMS(seconds);
  // TimeFormatMS does not pad its minutes, so the text is filled with zeros to five characters:
  // "5:09" becomes "05:09".
  return fmt::format("{:0>5}", StringFormatUtils::TimeFormatMS(seconds));
}

std::string StringFormatUtils::GetTimeCoolDown(Ticks span) {
  const DurationParts parts = SplitDuration(span);
  if (parts.days > 0) return fmt::format("{}d {}h", parts.days, parts.hours);
  return TimeFormatHMS(WholeSeconds(span));
}

std::string DaysClockText(Ticks span) {
  const DurationParts parts = SplitDuration(span);
  if (parts.days > 0) return fmt::format("{}d {:02}:{:02}", parts.days, parts.hours, parts.minutes);
  return StringFormatUtils::TimeFormatHMS(WholeSeconds(span));
}

std::string StringFormatUtils::TimeFormatHMS(std::int64_t seconds) {
  seconds = std::max<std::int64_t>(0, seconds);
  // Hours are not wrapped at 24. 7,507 seconds leave 307 after two hours, so "5:07" is padded and
  // the result is "02:05:07".
  return fmt::format("{:02}:{:0>5}", seconds / kSecondsPerHour,
                     TimeFormatMS(seconds % kSecondsPerHour));
}

std::string StringFormatUtils::TimeFormatMS(std::int64_t seconds) {
  seconds = std::max<std::int64_t>(0, seconds);
  return fmt::format("{}:{:02}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

std::string StringFormatUtils::TimeFormatMS2(std::int64_t seconds) {
  // A negative input needs no clamp: neither the quotient nor the remainder is above 0, so both
  // parts come out empty.
  const std::int64_t minutes = seconds / kSecondsPerMinute;
  return (minutes > 0 ? fmt::format("{}m", minutes) : "") +
         Part(static_cast<int>(seconds % kSecondsPerMinute), "s");
}

std::string StringFormatUtils::NumberFormat(std::int64_t number) {
  // Numbers below the limit, negative ones included, are written in full, which also keeps Scale
  // to the range it is meant for.
  if (number < 10'000) return std::to_string(number);
  const Scaled scaled = Scale(number);
  // The decimal goes only when the scaled value has no fraction at all: 50,000 gives "50K", but
  // 50,010 gives "50.0K".
  return Write(scaled, scaled.value == std::floor(scaled.value));
}

std::string StringFormatUtils::DamageNumberFormat(int number) {
  if (number < 1'000) return std::to_string(number);
  const Scaled scaled = Scale(number);
  // A fraction under a tenth is dropped here, so 1,099 scales to 1.099 and reads "1K", while 1,540
  // reads "1.5K".
  return Write(scaled, scaled.value < std::floor(scaled.value) + 0.1f);
}

std::string StringFormatUtils::ReplaceStringWithIcon(std::string_view text) {
  std::vector<std::size_t> starts;
  std::vector<std::size_t> ends;
  // Positions are collected from the original text, so they stay valid while the result changes
  // length below.
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '#') starts.push_back(at);
    if (text[at] == '~') ends.push_back(at);
  }
  std::string result(text);
  for (std::size_t k = 0; k < std::min(starts.size(), ends.size()); ++k) {
    // A "~" ahead of its "#" makes no mark.
    if (ends[k] < starts[k]) continue;
    // The mark includes both delimiters: for "#hand~" it is all six characters, and the tag takes
    // the four between them.
    const std::string_view mark = text.substr(starts[k], ends[k] - starts[k] + 1);
    const std::string tag =
        fmt::format("<sprite name=\"ingame_tut_{}\">", mark.substr(1, mark.size() - 2));
    // One pass replaces each occurrence of the mark, so a later pair with the same mark finds
    // nothing left to do. Moving on by the tag's length keeps the search out of the text just
    // inserted.
    for (std::size_t at = 0; (at = result.find(mark, at)) != std::string::npos; at += tag.size()) {
      result.replace(at, mark.size(), tag);
    }
  }
  return result;
}

}  // namespace player
