/*
 * Both ways of making an id start from the default all-zero text, whose hyphens serve as the
 * pattern for where digits go.
 */
#include "backend/json/guid.h"

#include <cctype>
#include <random>

namespace backend {

Guid Guid::New() {
  constexpr std::string_view kHexDigits = "0123456789abcdef";
  constexpr std::size_t kVersionAt = 14;
  constexpr std::size_t kVariantAt = 19;

  std::random_device entropy;
  Guid guid;
  for (char& digit : guid.text_) {
    if (digit != '-') digit = kHexDigits[entropy() % kHexDigits.size()];
  }
  // The marks of a random id.
  guid.text_[kVersionAt] = '4';
  // Two fixed bits leave four possible digits here, so the set is drawn from by itself.
  guid.text_[kVariantAt] = "89ab"[entropy() % 4];
  return guid;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
  Guid guid;
  if (text.size() != guid.text_.size()) return std::nullopt;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // Position i is still the untouched pattern when it is tested; it is overwritten only
    // afterwards.
    if (guid.text_[i] == '-' ? c != '-' : !std::isxdigit(c)) return std::nullopt;
    guid.text_[i] = static_cast<char>(std::tolower(c));
  }
  return guid;
}

}  // namespace backend
