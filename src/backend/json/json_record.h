#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "backend/json/json_value.h"

namespace backend {

/// How enumerations, dates and time spans are put into JSON. Every call to the backend uses `Api`.
enum class JsonStrategy {
  /// Enumerations by name, dates to the millisecond, time spans as seconds.
  Api,
  /// Enumerations by number, dates in full ISO 8601.
  Record,
};

/// The root of every record. A record declares its own members with `ZUBENO_MEMBERS`; they are
/// written first, and then those that its family has in common.
class ZubenoBaseModel {
 public:
  virtual ~ZubenoBaseModel() = default;

  /// Nothing when some member cannot be written.
  std::optional<std::string> ToJson(JsonStrategy strategy = JsonStrategy::Api) const;
  JsonObject ToObject(JsonStrategy strategy = JsonStrategy::Api) const;

  /// Members that the object lacks keep their values, and those that the record lacks are ignored.
  /// Throws `JsonError` when a member does not fit.
  virtual void ReadMembers(const JsonObject& /*object*/, JsonStrategy) {}

 protected:
  ZubenoBaseModel() = default;
  ZubenoBaseModel(const ZubenoBaseModel&) = default;
  ZubenoBaseModel& operator=(const ZubenoBaseModel&) = default;

  virtual void WriteMembers(JsonObject& /*object*/, JsonStrategy) const {}
  virtual void WriteCommonMembers(JsonObject& /*object*/, JsonStrategy) const {}
};

}  // namespace backend

/// Declares a record's members from (type, name) pairs in wire order, with their reading and
/// writing. A member's JSON name is its own, so no two can have the same.
#define ZUBENO_MEMBERS(...)                                                     \
  ZUBENO_FOR_EACH(ZUBENO_DECLARE_MEMBER, __VA_ARGS__)                           \
  void ReadMembers(const JsonObject& object, JsonStrategy strategy) override {  \
    ZUBENO_FOR_EACH(ZUBENO_READ_MEMBER, __VA_ARGS__)                            \
  }                                                                             \
  void WriteMembers(JsonObject& object, JsonStrategy strategy) const override { \
    ZUBENO_FOR_EACH(ZUBENO_WRITE_MEMBER, __VA_ARGS__)                           \
  }                                                                             \
  static_assert(true, "takes the semicolon")

/// Declares an enumeration numbered from 0, and the names by which it is written and read.
#define ZUBENO_ENUM(Name, ...)                                                                \
  enum class Name { __VA_ARGS__ };                                                            \
  inline std::span<const std::string_view> MemberNames(Name) {                                \
    static constexpr std::string_view kNames[] = {ZUBENO_FOR_EACH(ZUBENO_NAME, __VA_ARGS__)}; \
    return kNames;                                                                            \
  }                                                                                           \
  static_assert(true, "takes the semicolon")

#define ZUBENO_NAME(name) #name,
#define ZUBENO_DECLARE_MEMBER(pair) ZUBENO_DECLARE_PAIR pair
#define ZUBENO_DECLARE_PAIR(Type, name) Type name{};
#define ZUBENO_READ_MEMBER(pair) ZUBENO_READ_PAIR pair
#define ZUBENO_READ_PAIR(Type, name) ReadMember(object, #name, name, strategy);
#define ZUBENO_WRITE_MEMBER(pair) ZUBENO_WRITE_PAIR pair
#define ZUBENO_WRITE_PAIR(Type, name) object.Set(#name, ToJsonValue(name, strategy));

// Applies a macro to each argument. A macro cannot call itself, so each step leaves the next one
// unexpanded for a later scan; the nested scans are enough for some 40 arguments.
#define ZUBENO_FOR_EACH(macro, ...) \
  ZUBENO_SCAN_MORE(ZUBENO_SCAN_MORE(ZUBENO_STEP(macro, __VA_ARGS__)))
#define ZUBENO_STEP(macro, first, ...) \
  macro(first) __VA_OPT__(ZUBENO_NEXT_STEP ZUBENO_PARENTHESES(macro, __VA_ARGS__))
#define ZUBENO_NEXT_STEP() ZUBENO_STEP
#define ZUBENO_PARENTHESES ()
#define ZUBENO_SCAN_MORE(...) \
  ZUBENO_SCAN_4(ZUBENO_SCAN_4(ZUBENO_SCAN_4(ZUBENO_SCAN_4(__VA_ARGS__))))
#define ZUBENO_SCAN_4(...) ZUBENO_SCAN(ZUBENO_SCAN(ZUBENO_SCAN(ZUBENO_SCAN(__VA_ARGS__))))
#define ZUBENO_SCAN(...) __VA_ARGS__
