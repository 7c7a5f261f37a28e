/*
 * Maps C++ types to JSON values and back, choosing the conversion at compile time from the type
 * alone. Two recursive templates do the walking: they unwrap optionals, descend into lists, maps
 * and records, and leave single values to the functions in `mapping`. A record closes the circle,
 * because its generated member functions call these templates again for each member. The strategy
 * is handed down through every level of that recursion. Misfits surface as `JsonError` from any
 * depth, and only `TryReadMember` catches them.
 */
#pragma once

#include <chrono>
#include <optional>
#include <type_traits>
#include <vector>

#include "backend/json/guid.h"
#include "backend/json/json_record.h"
#include "backend/json/json_text.h"
#include "engine/core/wall_clock.h"

/// Between JSON values and the types that records are made of.
namespace backend {

// As on the wire, a text, a list, a map and a nested record may each be null.
template <class T>
using Nullable = std::optional<T>;
using Text = Nullable<std::string>;
template <class T>
using List = Nullable<std::vector<T>>;
template <class T>
using Map = Nullable<OrderedMap<T>>;
using DateTime = engine::UtcTime;
using TimeSpan = std::chrono::duration<double>;

namespace mapping {

// False unless the partial specialization below matches, which it does when T is an instantiation
// of the given template, as `std::vector<int>` is of `std::vector`.
template <class T, template <class...> class Template>
inline constexpr bool kIsA = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool kIsA<Template<Arguments...>, Template> = true;

using Names = std::span<const std::string_view>;

[[noreturn]] void ThrowMisfit(std::string_view wanted);

template <class Kind>
const Kind& Expect(const JsonValue& value, std::string_view wanted) {
  // The reference returned points into `value`, so it must not outlive it.
  if (!value.As<Kind>()) ThrowMisfit(wanted);
  return *value.As<Kind>();
}

bool ReadBoolean(const JsonValue& value);
double ReadReal(const JsonValue& value);
/// The value as one of the two integer kinds.
JsonValue ReadWholeNumber(const JsonValue& value);
int ReadEnum(const JsonValue& value, Names names, JsonStrategy strategy);
DateTime ReadDate(const JsonValue& value, JsonStrategy strategy);
Guid ReadGuid(const JsonValue& value);
JsonValue WriteEnum(int number, Names names, JsonStrategy strategy);
JsonValue WriteDate(DateTime time, JsonStrategy strategy);
std::optional<int> FindExactName(std::string_view name, Names names);

template <std::integral T>
T ReadInteger(const JsonValue& value) {
  // Compares by value across signedness, so -1 is refused for an unsigned T and 300 for an 8-bit
  // one, where a bare cast would wrap.
  const auto narrow = [](auto number) {
    if (!std::in_range<T>(number)) ThrowMisfit("a smaller number");
    return static_cast<T>(number);
  };
  // Kept in a local because the pointers taken below point into it. It holds one of the two
  // integer kinds, so when it is not signed the unsigned pointer cannot be null.
  const JsonValue whole = ReadWholeNumber(value);
  const auto* negative = whole.As<std::int64_t>();
  return negative ? narrow(*negative) : narrow(*whole.As<std::uint64_t>());
}

}  // namespace mapping

// In an instantiation, clang-tidy takes the discarded branches of an `if constexpr` chain for
// clones of each other.
// NOLINTBEGIN(bugprone-branch-clone)

template <class T>
JsonValue ToJsonValue(const T& value, JsonStrategy strategy = JsonStrategy::Api) {
  if constexpr (mapping::kIsA<T, std::optional>) {
    // An empty optional becomes null; a filled one is written as its content, with no trace of the
    // wrapper.
    return value ? ToJsonValue(*value, strategy) : JsonValue();
  } else if constexpr (std::is_enum_v<T>) {
    // The argument of `MemberNames` only selects the overload for this enumeration; its value is
    // not used.
    return mapping::WriteEnum(static_cast<int>(value), MemberNames(value), strategy);
  } else if constexpr (std::is_same_v<T, DateTime>) {
    return mapping::WriteDate(value, strategy);
  } else if constexpr (std::is_same_v<T, TimeSpan>) {
    return value.count();
  } else if constexpr (std::is_same_v<T, Guid>) {
    return value.ToString();
  } else if constexpr (std::is_base_of_v<ZubenoBaseModel, T>) {
    // The test is for the base class, so any record type lands here, and the virtual writers
    // supply its members.
    return value.ToObject(strategy);
  } else if constexpr (mapping::kIsA<T, std::vector>) {
    JsonArray array;
    for (const auto& element : value) array.push_back(ToJsonValue(element, strategy));
    return array;
  } else if constexpr (mapping::kIsA<T, OrderedMap>) {
    std::vector<JsonObject::Entry> members;
    for (const auto& [name, entry] : value)
      members.emplace_back(name, ToJsonValue(entry, strategy));
    return JsonObject(std::move(members));
  } else {
    // What remains must convert to `JsonValue` by itself: texts, booleans, numbers and JSON
    // values.
    return value;
  }
}

/// Null gives the type's empty value. Throws `JsonError` when the value does not fit.
template <class T>
T FromJsonValue(const JsonValue& value, JsonStrategy strategy = JsonStrategy::Api) {
  // Comes before any dispatch, so no branch below sees null. An optional becomes empty, a number
  // 0, and a record gets its defaults.
  if (value.IsNull()) return T{};
  if constexpr (std::is_same_v<T, JsonValue>) {
    return value;
  } else if constexpr (mapping::kIsA<T, std::optional>) {
    return FromJsonValue<typename T::value_type>(value, strategy);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return mapping::Expect<std::string>(value, "a text");
  } else if constexpr (std::is_same_v<T, bool>) {
    // Has to precede the integer branch, because `std::is_integral_v<bool>` is true.
    return mapping::ReadBoolean(value);
  } else if constexpr (std::is_integral_v<T>) {
    return mapping::ReadInteger<T>(value);
  } else if constexpr (std::is_floating_point_v<T> || std::is_same_v<T, TimeSpan>) {
    return T(mapping::ReadReal(value));
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(mapping::ReadEnum(value, MemberNames(T{}), strategy));
  } else if constexpr (std::is_same_v<T, DateTime>) {
    return mapping::ReadDate(value, strategy);
  } else if constexpr (std::is_same_v<T, Guid>) {
    return mapping::ReadGuid(value);
  } else if constexpr (mapping::kIsA<T, std::vector>) {
    T list;
    for (const JsonValue& element : mapping::Expect<JsonArray>(value, "an array")) {
      // A null element is kept as an empty one, so [1, null] read as integers gives 1 and 0 and
      // positions do not shift.
      list.push_back(FromJsonValue<typename T::value_type>(element, strategy));
    }
    return list;
  } else if constexpr (mapping::kIsA<T, OrderedMap>) {
    std::vector<typename T::Entry> entries;
    for (const auto& [name, member] : mapping::Expect<JsonObject>(value, "an object")) {
      entries.emplace_back(name, FromJsonValue<typename T::Entry::second_type>(member, strategy));
    }
    return T(std::move(entries));
  } else {
    // Every other type is taken for a record. It starts with its defaults, which members missing
    // from the object keep.
    T record;
    record.ReadMembers(mapping::Expect<JsonObject>(value, "an object"), strategy);
    return record;
  }
}

// NOLINTEND(bugprone-branch-clone)

template <class T>
T DeserializeObject(std::string_view json, JsonStrategy strategy = JsonStrategy::Api) {
  // The inner call has no template argument and T cannot be deduced, so it picks the plain
  // overload that parses the text.
  return FromJsonValue<T>(DeserializeObject(json), strategy);
}

template <class T>
void ReadMember(const JsonObject& object, std::string_view name, T& member, JsonStrategy strategy) {
  // A null here resets the member to its empty value, unlike in `TryReadMember`. When a value does
  // not fit, this member is unchanged, but those read before it already have their new values.
  if (const JsonValue* value = object.Find(name)) member = FromJsonValue<T>(*value, strategy);
}

/// Leaves `member` alone when the object lacks it or holds null, and also, returning false, when it
/// does not fit.
template <class T>
bool TryReadMember(const JsonObject& object, std::string_view name, T& member) {
  const JsonValue* value = object.Find(name);
  try {
    // The conversion finishes before the assignment starts, so a misfit cannot leave a half-read
    // value behind.
    if (value && !value->IsNull()) member = FromJsonValue<T>(*value);
    return true;
  } catch (const JsonError&) {
    return false;
  }
}

/// The member of exactly that name; any other name is logged and gives `defaultValue`.
template <class Enum>
Enum TryEnumParse(std::string_view name, Enum defaultValue) {
  const std::optional<int> number = mapping::FindExactName(name, MemberNames(defaultValue));
  // The index is the enumerator's value because `ZUBENO_ENUM` numbers from 0 without gaps.
  return number ? static_cast<Enum>(*number) : defaultValue;
}

}  // namespace backend
