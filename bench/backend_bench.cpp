/*
 * Measures how fast a large JSON reply is read and written, by the backend's own functions and by
 * nlohmann on the same text, and what a client update costs with no request pending. The four JSON
 * benchmarks build their input before timing and share one loop, so their figures compare
 * directly. The idle benchmark first lets one call run to its end, then times updates alone.
 */
#include <cstdint>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "backend/zubeno_client.h"
#include "engine/device/preferences.h"
#include "platform/net/curl_http.h"

namespace backend {
namespace {

/// A leaderboard reply of 100 KB.
std::string LargeReply() {
  std::string entries;
  // The size is checked before each entry, so the last one carries the text a little past 100,000
  // bytes.
  for (int i = 0; entries.size() < 100'000; ++i) {
    // For i = 2 the entry starts with a comma, StatValue is 900,000 - 74 = 899,926 and UserId is
    // that number as 16 hex digits, 00000000000DBB56.
    entries += fmt::format(
        R"({3}{{"DisplayName":"Player \"{0}\" \u00e9","UserId":"{1:016X}","Position":{0},)"
        R"("Profile":{{"LastLogin":"2027-03-10T12:00:00.25Z","Tags":["new","daily"],)"
        R"("WinRate":{2},"Banned":false,"AvatarUrl":null}},"StatValue":{1},"AvatarId":3,)"
        R"("FrameId":1,"CountryCode":"VN","CountryName":"Viet Nam"}})",
        i, 900'000 - 37 * i, i / 411.0, i == 0 ? "" : ",");
  }
  return R"({"code":200,"status":"OK","data":{"Leaderboard":[)" + entries + "]}}";
}

template <class Step>
void MeasureOnReply(benchmark::State& state, const std::string& reply, Step step) {
  // The result of each step dies within its iteration, so freeing it is timed too.
  for (auto _ : state) benchmark::DoNotOptimize(step());
  // Writers also count the bytes of the reply, not of their own output.
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(reply.size()));
}

void BackendJsonRead(benchmark::State& state) {
  const std::string reply = LargeReply();
  MeasureOnReply(state, reply, [&] { return DeserializeObject(reply); });
}

void BackendJsonReadByNlohmann(benchmark::State& state) {
  const std::string reply = LargeReply();
  MeasureOnReply(state, reply, [&] { return nlohmann::json::parse(reply); });
}

void BackendJsonWrite(benchmark::State& state) {
  const std::string reply = LargeReply();
  const JsonValue value = DeserializeObject(reply);
  MeasureOnReply(state, reply, [&] { return SerializeObject(value); });
}

void BackendJsonWriteByNlohmann(benchmark::State& state) {
  const std::string reply = LargeReply();
  const nlohmann::json value = nlohmann::json::parse(reply);
  MeasureOnReply(state, reply, [&] { return value.dump(); });
}

/// The argument is the `RequestType`.
void BackendIdlePump(benchmark::State& state) {
  // Declared before the client that is handed it, so it is destroyed after it.
  const std::unique_ptr<engine::Http> http = platform::MakeCurlHttp();
  engine::Preferences preferences;
  const engine::ManualClock clock({});
  engine::AppEvents appEvents;
  ZubenoSharedSettings settings;
  settings.TitleId = "bench";
  settings.ProductionApiHost = "http://127.0.0.1:1";
  settings.RequestType = static_cast<WebRequestType>(state.range(0));
  ZubenoClient client({*http, preferences, clock, appEvents}, {}, settings);

  // One call, which is refused, brings the transport to life.
  client.Settings().staticPlayer->ClientSessionTicket = "ticket";
  client.Api().GetAccountInfo({}, {});
  while (client.Http().GetPendingMessages() > 0) client.Update(0);

  for (auto _ : state) client.Update(1.0f / 60);
}

BENCHMARK(BackendJsonRead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BackendJsonReadByNlohmann)->Unit(benchmark::kMicrosecond);
BENCHMARK(BackendJsonWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BackendJsonWriteByNlohmann)->Unit(benchmark::kMicrosecond);
BENCHMARK(BackendIdlePump)->Arg(0)->Arg(1);

}  // namespace
}  // namespace backend
