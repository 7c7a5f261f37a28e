#include "backend/json/date_text.h"

#include <fmt/core.h>

#include "backend/text.h"

namespace backend {
namespace {

namespace chrono = std::chrono;

constexpr int kFractionDigits = 7;

struct DateFields {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;

  /// The field for which a format letter stands, if any.
  int* Find(char letter) {
    int* const fields[] = {&year, &month, &day, &hour, &minute, &second};
    const std::size_t index = std::string_view("yMdHms").find(letter);
    return index == std::string_view::npos ? nullptr : fields[index];
  }
};

/// Takes the next run of one letter off a format; a dot belongs to the fraction after it.
std::string_view TakeRun(std::string_view& format) {
  if (format.starts_with(".F")) format.remove_prefix(1);
  const std::string_view run = format.substr(0, format.find_first_not_of(format.front()));
  format.remove_prefix(run.size());
  return run;
}

bool Take(std::string_view& text, std::string_view word) {
  if (!text.starts_with(word)) return false;
  text.remove_prefix(word.size());
  return true;
}

/// Takes up to `most` digits and tells how many there were.
std::size_t TakeDigits(std::string_view& text, std::size_t most, int& number) {
  std::size_t count = 0;
  for (; count < most && count < text.size() && IsDigit(text[count]); ++count) {
    number = number * 10 + (text[count] - '0');
  }
  text.remove_prefix(count);
  return count;
}

engine::Ticks TakeFraction(std::string_view& text, std::size_t mostDigits) {
  int ticks = 0;
  if (!Take(text, ".")) return {};
  for (auto digits = TakeDigits(text, mostDigits, ticks); digits < kFractionDigits; ++digits) {
    ticks *= 10;
  }
  return engine::Ticks(ticks);
}

std::optional<chrono::minutes> TakeZone(std::string_view& text) {
  if (text.empty() || Take(text, "Z")) return chrono::minutes(0);
  const int sign = Take(text, "-") ? -1 : Take(text, "+") ? 1 : 0;
  int hours = 0;
  int minutes = 0;
  const bool isZone = sign != 0 && TakeDigits(text, 2, hours) == 2 && Take(text, ":") &&
                      TakeDigits(text, 2, minutes) == 2 && hours <= 14 && minutes < 60;
  if (!isZone) return std::nullopt;
  return chrono::minutes(sign * (hours * 60 + minutes));
}

std::optional<engine::UtcTime> ParseExactly(std::string_view text, std::string_view format) {
  DateFields fields;
  engine::Ticks rest{};
  while (!format.empty()) {
    const std::string_view run = TakeRun(format);
    if (int* field = fields.Find(run[0])) {
      if (TakeDigits(text, run.size(), *field) != run.size()) return std::nullopt;
    } else if (run[0] == 'F') {
      rest += TakeFraction(text, run.size());
    } else if (run[0] == 'K') {
      const std::optional<chrono::minutes> offset = TakeZone(text);
      if (!offset) return std::nullopt;
      rest -= *offset;
    } else if (!Take(text, run)) {
      return std::nullopt;
    }
  }

  const auto date = chrono::year(fields.year) / fields.month / fields.day;
  const bool isTime = fields.hour < 24 && fields.minute < 60 && fields.second < 60;
  if (!text.empty() || !date.ok() || !isTime) return std::nullopt;
  return chrono::sys_days(date) + chrono::hours(fields.hour) + chrono::minutes(fields.minute) +
         chrono::seconds(fields.second) + rest;
}

}  // namespace

std::string FormatDate(engine::UtcTime time, std::string_view format) {
  const auto midnight = chrono::floor<chrono::days>(time);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss clock(time - midnight);
  DateFields fields{static_cast<int>(date.year()),
                    static_cast<int>(static_cast<unsigned>(date.month())),
                    static_cast<int>(static_cast<unsigned>(date.day())),
                    static_cast<int>(clock.hours().count()),
                    static_cast<int>(clock.minutes().count()),
                    static_cast<int>(clock.seconds().count())};

  std::string text;
  while (!format.empty()) {
    const std::string_view run = TakeRun(format);
    if (const int* field = fields.Find(run[0])) {
      text += fmt::format("{:0{}}", *field, run.size());
    } else if (run[0] == 'F') {
      std::string digits = fmt::format("{:0{}}", clock.subseconds().count(), kFractionDigits);
      digits.resize(digits.find_last_not_of('0', run.size() - 1) + 1);
      if (!digits.empty()) text += "." + digits;
    } else {
      text += run == "K" ? "Z" : run;
    }
  }
  return text;
}

std::optional<engine::UtcTime> ParseDate(std::string_view text,
                                         std::span<const std::string_view> formats) {
  for (const std::string_view format : formats) {
    if (const auto time = ParseExactly(text, format)) return time;
  }
  return std::nullopt;
}

std::string TimeStamp(const engine::WallClock& clock) {
  return FormatDate(engine::UtcTime(clock.LocalNow().time_since_epoch()), kLocalOutputFormat);
}

std::string UtcTimeStamp(const engine::WallClock& clock) { return FormatDate(clock.UtcNow()); }

}  // namespace backend
