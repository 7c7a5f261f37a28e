/*
 * Text helpers that compare and classify plain characters, without locale or allocation.
 */
#pragma once

#include <algorithm>
#include <string_view>

namespace backend {

/// Only ASCII letters have a case here, whatever the device's language.
inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](char x, char y) { return lower(x) == lower(y); });
}

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

inline std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  // For blank or empty text the first search finds nothing and the whole is removed; the second
  // then gives npos, and npos + 1 wraps to 0.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

}  // namespace backend
