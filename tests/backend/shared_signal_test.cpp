/*
 * Checks the order in which a signal's listeners hear, changes to the listeners during an
 * emission, and connections made and ended on other threads meanwhile.
 */
#include "backend/shared_signal.h"

#include <optional>
#include <thread>

#include <gmock/gmock.h>

#include "backend/busy_threads.h"

namespace backend {
namespace {

using testing::ElementsAre;

TEST(SharedSignalTest, ListenersHearInTheirOrderAndNotOnceDisconnected) {
  auto signal = std::make_unique<SharedSignal<int>>();
  std::vector<std::string> heard;
  engine::Connection second;
  engine::Connection late;
  // It disconnects the second listener before that one's turn, so the second misses even the
  // emission under way. The one added during Emit(1) first hears Emit(2).
  const engine::Connection first = signal->Connect([&](int n) {
    heard.push_back("first " + std::to_string(n));
    second.Disconnect();
    if (n == 1)
      late = signal->Connect([&](int m) { heard.push_back("late " + std::to_string(m)); });
  });
  second = signal->Connect([&](int n) { heard.push_back("second " + std::to_string(n)); });
  signal->Emit(1);
  signal->Emit(2);
  EXPECT_THAT(heard, ElementsAre("first 1", "first 2", "late 2"));

  signal->Clear();
  signal->Emit(3);
  EXPECT_EQ(heard.size(), 3u);
  // A connection may outlive its signal, and ending it then must do no harm.
  engine::Connection outliving = signal->Connect([](int) {});
  signal.reset();
  outliving.Disconnect();
}

TEST(SharedSignalTest, ListenersComeAndGoOnAnyThreadWhileItIsEmitted) {
  SharedSignal<int> signal;
  std::atomic<int> heard = 0;
  const engine::Connection kept = signal.Connect([&](int n) { heard += n; });
  auto threads = std::make_optional<BusyThreads>(
      4, [&] { const engine::Connection passing = signal.Connect([](int) {}); });
  constexpr int kEmissions = 2000;
  for (int i = 0; i < kEmissions; ++i) signal.Emit(1);
  threads.reset();
  EXPECT_EQ(heard, kEmissions);
}

}  // namespace
}  // namespace backend
