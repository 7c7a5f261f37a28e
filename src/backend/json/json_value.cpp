#include "backend/json/json_value.h"

#include <charconv>
#include <iterator>
#include <utility>

namespace backend {

JsonValue::JsonValue(float value) {
  char digits[32];
  double widened = value;
  std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, widened);
  value_ = widened;
}

bool JsonValue::operator==(const JsonValue& other) const {
  // The reader makes a signed integer of -0, which is the same number as an unsigned 0.
  const auto isSameInteger = [](const JsonValue& a, const JsonValue& b) {
    const auto* n = a.As<std::int64_t>();
    const auto* m = b.As<std::uint64_t>();
    return n && m && std::cmp_equal(*n, *m);
  };
  return value_ == other.value_ || isSameInteger(*this, other) || isSameInteger(other, *this);
}

}  // namespace backend
