/*
 * Converts level records to JSON text and back, driven by one list of fields per record. Parsing
 * builds a JSON tree, which the Read overloads walk to fill the record in place. A value of the
 * wrong kind throws, gathers its path while unwinding and becomes an error text in ParseLevel.
 * Writing builds a tree from the same lists and then prints it in one of two layouts.
 */
#include "level/level_text.h"

#include <climits>
#include <tuple>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace level {
namespace {

// Keys keep their order, and a float is written with its own few digits instead of a double's.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                  std::int64_t, std::uint64_t, float>;

// Each record's keys in file order, for the reader and the writer alike.
#define FIELD(name) std::pair(#name, &std::remove_cvref_t<decltype(record)>::name)

// A member left out of its tuple is silently neither read nor written, so a new field of a record
// needs an entry in its overload here.
auto Fields(const GroupHumanJson& record) {
  return std::tuple(FIELD(ColorIdGroup), FIELD(indexInListGroupHuman), FIELD(indexX), FIELD(indexY),
                    FIELD(CountIce), FIELD(typeGroupHuman));
}
auto Fields(const HoleJson& record) {
  return std::tuple(FIELD(indexX), FIELD(indexY), FIELD(ColorIdHole), FIELD(indexInListHole),
                    FIELD(ClosedHole), FIELD(KeyHole), FIELD(CountDownBomb), FIELD(UpColorId),
                    FIELD(CountUpColor), FIELD(CountIce));
}
auto Fields(const ObstacleJson& record) { return std::tuple(FIELD(indexX), FIELD(indexY)); }
auto Fields(const TunnelJson& record) {
  return std::tuple(FIELD(indexX), FIELD(indexY), FIELD(DirectTunnel), FIELD(listColorIdGroupMan));
}
// Given a lone pair, std::tuple would deduce a tuple of the pair's two halves; make_tuple keeps
// the pair whole for ForEachField.
auto Fields(const HoleExitJson& record) { return std::make_tuple(FIELD(ColorIdHoleExit)); }
auto Fields(const VerticalHoleExitJson& record) { return std::make_tuple(FIELD(ListHoleExitJson)); }
auto Fields(const LevelDataJson& record) {
  return std::tuple(FIELD(Difficult), FIELD(UseQueue), FIELD(MaxUseQueue),
                    FIELD(amountColumnHoleExit), FIELD(SizeX), FIELD(SizeY),
                    FIELD(posLocalYGridCell), FIELD(ListGroupHuman), FIELD(listHoles),
                    FIELD(listObstacles), FIELD(listTunnels), FIELD(ListVerticalHoleExitJsons));
}

#undef FIELD

template <class T>
concept Record = requires(const T& record) {
  Fields(record);
};

// The comma fold visits the fields from left to right, which gives the written keys their order. T
// is const when writing.
template <class T, class Visitor>
void ForEachField(T& record, Visitor visit) {
  std::apply([&](auto... field) { (visit(field.first, record.*field.second), ...); },
             Fields(record));
}

/// A value of the wrong kind. Each record and list that it unwinds through adds its step in front.
struct WrongKind {
  std::string_view expected;
  std::string path;
};

// Declared ahead because records and lists read each other, and for a list of int a later
// declaration would not be found by argument-dependent lookup.
template <class T>
void Read(const Json& json, std::vector<T>& list);

void Read(const Json& json, int& value) {
  // The parser stores an integer without a minus sign as unsigned, so each branch tests only the
  // limit that its kind can break. 2147483648 is refused, and so is 1.0, which is no integer.
  const bool fits = json.is_number_unsigned()
                        ? json.get<std::uint64_t>() <= INT_MAX
                        : json.is_number_integer() && json.get<std::int64_t>() >= INT_MIN;
  if (!fits) throw WrongKind{"a 32-bit integer"};
  value = json.get<int>();
}

void Read(const Json& json, float& value) {
  if (!json.is_number()) throw WrongKind{"a number"};
  value = json.get<float>();
}

// Takes the enumerator's name or its number. An unknown name falls through to the integer overload
// and is reported as not being a 32-bit integer.
void Read(const Json& json, TypeGroupHuman& type) {
  int number = 0;
  if (json == "HumanSecret") {
    number = static_cast<int>(TypeGroupHuman::HumanSecret);
  } else if (json != "HumanNormal") {
    Read(json, number);
  }
  type = static_cast<TypeGroupHuman>(number);
}

template <Record T>
void Read(const Json& json, T& record) {
  if (!json.is_object()) throw WrongKind{"an object"};
  ForEachField(record, [&](const char* key, auto& field) {
    try {
      if (const auto found = json.find(key); found != json.end()) Read(*found, field);
    } catch (WrongKind& fault) {
      // Unwinding runs from the inside out, so each step goes in front: .indexX, then [2].indexX,
      // then .listHoles[2].indexX. The fault is caught by reference, so the rethrow carries the
      // longer path.
      fault.path = fmt::format(".{}{}", key, fault.path);
      throw;
    }
  });
}

template <class T>
void Read(const Json& json, std::vector<T>& list) {
  // A null list keeps its default, whereas a null number or record is a fault.
  if (json.is_null()) return;
  if (!json.is_array()) throw WrongKind{"a list"};
  try {
    for (const Json& element : json) Read(element, list.emplace_back());
  } catch (WrongKind& fault) {
    // The element was appended before Read ran on it, so the one that failed is the last.
    fault.path = fmt::format("[{}]{}", list.size() - 1, fault.path);
    throw;
  }
}

template <class T>
Json ToJson(const T& value) {
  if constexpr (Record<T>) {
    Json object = Json::object();
    ForEachField(value, [&](const char* key, const auto& field) { object[key] = ToJson(field); });
    return object;
  } else if constexpr (std::is_scalar_v<T>) {
    // Enumerations take this branch too, so a group type that was read by name is written as its
    // number.
    return value;
  } else {
    Json array = Json::array();
    for (const auto& element : value) array.push_back(ToJson(element));
    return array;
  }
}

std::string DumpCompact(const Json& root) {
  std::string text = "{";
  for (const auto& field : root.items()) {
    text += fmt::format("{}\"{}\":", text.size() > 1 ? "," : "", field.key());
    if (!field.value().is_array()) {
      text += field.value().dump();
      continue;
    }
    text += '[';
    for (const Json& record : field.value()) {
      // The text ends in a bracket only before the first record, as a dumped record ends in a
      // brace.
      text += (text.ends_with('[') ? "\n" : ",\n") + record.dump();
    }
    text += "\n]";
  }
  return text + '}';
}

// No record lies this deep, and the parser copies nested values recursively.
constexpr int kMaxDepth = 16;

// On false the parser drops the value and reads on, so deep nesting is not a parse error by
// itself.
bool IsShallow(int depth, Json::parse_event_t /*event*/, Json& /*value*/) {
  return depth < kMaxDepth;
}

}  // namespace

LevelResult ParseLevel(std::string_view json) {
  try {
    LevelDataJson level;
    Read(Json::parse(json, IsShallow), level);
    return {.level = std::move(level)};
  } catch (const WrongKind& fault) {
    // An empty path means that the root itself is no object. Any other path starts with the dot of
    // a root field, which is cut off.
    return {.error =
                fmt::format("{} is not {}", fault.path.empty() ? "the level" : fault.path.substr(1),
                            fault.expected)};
  } catch (const Json::parse_error& fault) {
    return {.error = fmt::format("the text is not JSON (at byte {})", fault.byte)};
  } catch (const Json::out_of_range&) {
    // Thrown for a number beyond the range of a float, such as 1e39. 3000000000 still parses and
    // is refused by Read if the field is an int.
    return {.error = "the text holds a number that is too large"};
  }
}

std::string WriteLevel(const LevelDataJson& level, JsonLayout layout) {
  const Json root = ToJson(level);
  return (layout == JsonLayout::Indented ? root.dump(2) : DumpCompact(root)) + '\n';
}

}  // namespace level
