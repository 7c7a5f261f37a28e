#include "backend/json/json_value.h"

#include <charconv>
#include <iterator>

namespace backend {

JsonValue::JsonValue(float value) {
  char digits[32];
  double widened = value;
  std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, widened);
  value_ = widened;
}

bool JsonValue::operator==(const JsonValue& other) const { return value_ == other.value_; }

}  // namespace backend
