#include "backend/shared_signal.h"

#include <thread>

#include <gmock/gmock.h>

namespace backend {
namespace {

using testing::ElementsAre;

TEST(SharedSignalTest, ListenersHearInTheirOrderAndNotOnceDisconnected) {
  auto signal = std::make_unique<SharedSignal<int>>();
  std::vector<std::string> heard;
  engine::Connection second;
  engine::Connection late;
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
  engine::Connection outliving = signal->Connect([](int) {});
  signal.reset();
  outliving.Disconnect();
}

TEST(SharedSignalTest, ListenersComeAndGoOnAnyThreadWhileItIsEmitted) {
  SharedSignal<int> signal;
  std::atomic<int> heard = 0;
  const engine::Connection kept = signal.Connect([&](int n) { heard += n; });
  std::atomic<bool> isDone = false;
  constexpr int kThreads = 4;
  std::vector<std::jthread> threads;
  threads.reserve(kThreads);
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&] {
      for (int n = 0; n < 1'000'000 && !isDone; ++n) {
        const engine::Connection passing = signal.Connect([](int) {});
      }
    });
  }
  constexpr int kEmissions = 2000;
  for (int i = 0; i < kEmissions; ++i) signal.Emit(1);
  isDone = true;
  threads.clear();
  EXPECT_EQ(heard, kEmissions);
}

}  // namespace
}  // namespace backend
