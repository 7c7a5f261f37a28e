#include <limits>

#include <gtest/gtest.h>

#include "backend/json/date_text.h"
#include "backend/models/login_models.h"
#include "backend/models/statistics_models.h"

namespace backend {
namespace {

using namespace std::chrono_literals;

const DateTime kMorning = std::chrono::sys_days(2024y / 11 / 22) + 9h + 5min + 3s;

TEST(JsonTextTest, ReadsLenientlyAndWritesCompactly) {
  const std::pair<const char*, const char*> cases[] = {
      {" {\"a\" :\t[1, -2, 4.2, 4e2, true, false, null]}\n",
       R"({"a":[1,-2,4.2,400,true,false,null]})"},
      {R"({,"a":1 "b":[1 2,,],} trailing)", R"({"a":1,"b":[1,2]})"},
      {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
      {R"("\"\\\/\b\f\n\r\t\q\é\u0001\u001f")", R"("\"\\/\b\f\n\r\t\u0001\u001F")"},
      {R"("\u00e9\u20AC\ud83c\udf53")", "\"é€🍓\""},
      {"[18446744073709551615,-9223372036854775808]",
       "[18446744073709551615,-9223372036854775808]"},
      {"[0.1,5.0,1e20,1e14,0.0001,0.00001]", "[0.1,5,1E+20,100000000000000,0.0001,1E-05]"},
      {"[-0,0,-0.0,1E2,1e+2,1e-2,-1.5E-3]", "[0,0,-0,100,100,0.01,-0.0015]"},
      {"\r\n{\"\" : {}, \"{\":[], \"a b\":{\"c\":{\"d\":[{}]}}, \"\\u0041\":\"}\"}\t",
       R"({"":{},"{":[],"a b":{"c":{"d":[{}]}},"A":"}"})"},
      {R"({"true":true,"false":false,"null":null,"n":-7,"s":"x"})",
       R"({"true":true,"false":false,"null":null,"n":-7,"s":"x"})"},
  };
  for (const auto& [text, written] : cases) {
    EXPECT_EQ(SerializeObject(DeserializeObject(text)), written);
  }
  EXPECT_TRUE(DeserializeObject("42").As<std::uint64_t>());
  EXPECT_TRUE(DeserializeObject("-42").As<std::int64_t>());
  EXPECT_EQ(DeserializeObject("0").Get(), JsonValue::Variant(std::uint64_t{0}));
  EXPECT_EQ(DeserializeObject("-0").Get(), JsonValue::Variant(std::int64_t{0}));
  EXPECT_EQ(DeserializeObject("[-0]"), DeserializeObject("[0]"));
  EXPECT_NE(DeserializeObject("[-0]"), DeserializeObject("[0.0]"));
  EXPECT_EQ(FromJsonValue<std::uint32_t>(DeserializeObject("-0")), 0u);
  EXPECT_TRUE(DeserializeObject("4e2").As<double>());
  EXPECT_EQ(SerializeObject(0.1f), "0.1");
}

TEST(JsonTextTest, RefusesWhatIsNotJson) {
  for (const char* text : {"", " ", "tru", "{", "[1", R"({"a"})", R"({"a":})", "\"open", "\"a\\",
                           R"("\u12")", R"("\u12G4")", R"("\ud83c")", R"("\ud83c\u0041")",
                           R"("\udf53")", "-", "1.2.3", "1e999", "18446744073709551616"}) {
    EXPECT_FALSE(TryDeserializeObject(text)) << text;
  }
  // Within an object, what begins no token at all begins no name either.
  for (const char* text : {R"({x": 1})", R"({"a": 1 x})", R"({"a": 1 x": 2})",
                           R"({"a": 1, nul": 2})", "{\xC3\xA9\": 1}", R"([{"a":1},{b":2}])"}) {
    EXPECT_FALSE(TryDeserializeObject(text)) << text;
  }
  EXPECT_THROW(DeserializeObject("{"), JsonError);
}

TEST(JsonTextTest, NestingIsBoundedAndOnlyFiniteNumbersAreWritten) {
  const std::string deepest = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
  EXPECT_EQ(SerializeObject(DeserializeObject(deepest)), deepest);
  EXPECT_FALSE(TryDeserializeObject("[" + deepest + "]"));
  EXPECT_FALSE(TryDeserializeObject(std::string(1'000'000, '[')));
  EXPECT_FALSE(SerializeObject(JsonObject{{"a", DeserializeObject(deepest)}}));
  EXPECT_FALSE(SerializeObject(JsonArray{1, std::numeric_limits<double>::infinity()}));
}

TEST(JsonTextTest, AHugeObjectKeepsTheLastOfEachName) {
  std::string text = "{";
  for (int i = 0; i < 100'000; ++i) {
    text += '"' + std::to_string(i % 50'000) + "\":" + std::to_string(i) + ',';
  }
  const auto object = DeserializeObject<JsonObject>(text + "}");
  EXPECT_EQ(object.size(), 50'000u);
  EXPECT_EQ(object.At(7), JsonObject::Entry("7", 50'007));
}

TEST(JsonTextTest, TurnsEscapesBack) {
  EXPECT_EQ(EscapeToJavascriptString(R"(a\"b\\c\nd\qe\t)"), "a\"b\\c\ndqet");
}

TEST(JsonMappingTest, DatesAreReadInEveryFormAndWrittenInUniversalTime) {
  const std::pair<const char*, DateTime> cases[] = {
      {"2024-11-22T09:05:03Z", kMorning},
      {"2024-11-22T09:05:03.25Z", kMorning + 250ms},
      {"2024-11-22T09:05:03.0000001Z", kMorning + engine::Ticks(1)},
      {"2024-11-22 09:05:03Z", kMorning},
      {"2024-11-22 09:05:03.000250", kMorning + 250us},
      {"2024-11-22 09:05.03.5", kMorning + 500ms},
      {"2024-11-22T11:35:03+02:30", kMorning},
  };
  for (const auto& [text, time] : cases) EXPECT_EQ(FromJsonValue<DateTime>(text), time) << text;
  for (const char* text : {"", "2024-02-30T09:05:03Z", "2024-11-22T24:00:00Z", "22.11.2024"}) {
    EXPECT_THROW(FromJsonValue<DateTime>(text), JsonError) << text;
  }

  EXPECT_EQ(ToJsonValue(kMorning + 999us), "2024-11-22T09:05:03Z");
  EXPECT_EQ(ToJsonValue(kMorning + 250ms), "2024-11-22T09:05:03.25Z");
  EXPECT_EQ(ToJsonValue(kMorning + 999us, JsonStrategy::Record), "2024-11-22T09:05:03.000999Z");
  const engine::ManualClock clock(kMorning, [](engine::UtcTime) { return 7200s; });
  EXPECT_EQ(TimeStamp(clock), "2024-11-22 11:05:03");
  EXPECT_EQ(UtcTimeStamp(clock), "2024-11-22T09:05:03Z");
}

TEST(JsonMappingTest, ValuesAreConvertedOnlyWhereTheyFit) {
  EXPECT_EQ(FromJsonValue<int>("-42"), -42);
  EXPECT_EQ(FromJsonValue<int>(2.5), 2);
  EXPECT_EQ(FromJsonValue<int>({}), 0);
  EXPECT_TRUE(FromJsonValue<bool>("True"));
  EXPECT_EQ(FromJsonValue<TimeSpan>("1.5"), 1500ms);
  for (const JsonValue& value :
       JsonArray{2147483648, -2147483649, 1e300, "x", "", true, JsonArray()}) {
    EXPECT_THROW(FromJsonValue<int>(value), JsonError) << ToDisplayText(value);
  }
  EXPECT_THROW(FromJsonValue<std::uint32_t>(-1), JsonError);
  EXPECT_THROW(FromJsonValue<TimeSpan>("1,5"), JsonError);

  EXPECT_EQ(FromJsonValue<UserOrigination>("customID"), UserOrigination::CustomId);
  EXPECT_EQ(ToJsonValue(FromJsonValue<UserOrigination>(24)), "ConsoleMobileStore");
  EXPECT_EQ(ToJsonValue(FromJsonValue<UserOrigination>(99)), "99");
  EXPECT_THROW(FromJsonValue<UserOrigination>("Nowhere"), JsonError);
  EXPECT_EQ(TryEnumParse("organic", UserOrigination::Unknown), UserOrigination::Unknown);

  const Guid guid = Guid::New();
  EXPECT_EQ(FromJsonValue<Guid>(ToJsonValue(guid)), guid);
  EXPECT_THROW(FromJsonValue<Guid>("1234"), JsonError);
}

TEST(JsonMappingTest, RecordsAreWrittenInTheirOwnOrderAndOpenOnesKeepWhatTheyRead) {
  const auto result = DeserializeObject<GetLeaderboardResult>(
      R"({"Version":3,"Unknown":1,"Leaderboard":[{"StatValue":700,"Profile":{"z":[1],"a":2}}]})");
  EXPECT_EQ(result.ToJson(),
            R"({"Leaderboard":[{"DisplayName":null,"UserId":null,"Position":0,)"
            R"("Profile":{"z":[1],"a":2},"StatValue":700,"AvatarId":0,"FrameId":0,)"
            R"("CountryCode":null,"CountryName":null}],"NextReset":null,"Version":3,)"
            R"("Request":null,"CustomData":null})");

  const auto payload = DeserializeObject<GetPlayerCombinedInfoResultPayload>(
      R"({"UserVirtualCurrency":{"GO":5,"AU":-1}})");
  EXPECT_EQ(SerializeObject(ToJsonValue(payload.UserVirtualCurrency)), R"({"GO":5,"AU":-1})");
  EXPECT_EQ(DeserializeObject<AddFriendRequest>(R"({"AuthenticationContext":{"a":1}})").ToJson(),
            R"({"AuthenticationContext":null})");
}

}  // namespace
}  // namespace backend
