#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "backend/json/ordered_map.h"

namespace backend {

class JsonValue;
using JsonArray = std::vector<JsonValue>;
using JsonObject = OrderedMap<JsonValue>;

/// Text that is not JSON, or a value that does not fit the type asked for.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Any JSON value; null by default. An integer made from a number is signed only when it is
/// negative; one that the reader makes is signed when its text has a minus sign, as -0 has.
class JsonValue {
 public:
  using Variant = std::variant<std::monostate, bool, std::uint64_t, std::int64_t, double,
                               std::string, JsonArray, JsonObject>;

  JsonValue() = default;
  JsonValue(std::same_as<bool> auto value) : value_(value) {}
  template <std::integral T>
  requires(!std::same_as<T, bool>) JsonValue(T value) : value_(static_cast<std::uint64_t>(value)) {
    if (std::cmp_less(value, 0)) value_ = static_cast<std::int64_t>(value);
  }
  JsonValue(double value) : value_(value) {}
  /// Keeps the float's shortest digits: 0.1f becomes 0.1.
  JsonValue(float value);
  JsonValue(const char* text) : value_(std::string(text)) {}
  JsonValue(std::string text) : value_(std::move(text)) {}
  JsonValue(JsonArray array) : value_(std::move(array)) {}
  JsonValue(JsonObject object) : value_(std::move(object)) {}

  /// Holds the number as the very type that it has.
  template <class Number>
  requires(std::same_as<Number, std::uint64_t> || std::same_as<Number, std::int64_t> ||
           std::same_as<Number, double>) static JsonValue Exactly(Number number) {
    JsonValue value;
    value.value_ = number;
    return value;
  }

  bool IsNull() const { return As<std::monostate>() != nullptr; }
  /// The value when it is of that kind, else null.
  template <class T>
  const T* As() const {
    return std::get_if<T>(&value_);
  }
  const Variant& Get() const { return value_; }

  /// Numbers of different types differ, but for a signed and an unsigned integer of equal value.
  bool operator==(const JsonValue& other) const;

 private:
  Variant value_;
};

}  // namespace backend
