#include <atomic>
#include <condition_variable>
#include <thread>

#include "backend/client_fixture.h"

namespace backend {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;
using testing::StartsWith;

constexpr auto kPatience = 10s;

/// Keeps what each pass of the forwarder handed over. Safe from any thread.
class Collector final : public LogUploader {
 public:
  void BeginUploadLog() override { current_.clear(); }
  void UploadLog(const std::string& message) override { current_.push_back(message); }
  void EndUploadLog() override {
    {
      const std::scoped_lock lock(mutex_);
      batches_.push_back(std::exchange(current_, {}));
      passed_.notify_all();
    }
    if (isFailing_.exchange(false)) throw std::runtime_error("upload refused");
  }

  /// Has the next pass throw once it has kept its batch.
  void FailNextPass() { isFailing_ = true; }

  /// Waits for so many passes, and gives the batch of each.
  std::vector<std::vector<std::string>> WaitForPasses(std::size_t count) {
    std::unique_lock lock(mutex_);
    EXPECT_TRUE(passed_.wait_for(lock, kPatience, [&] { return batches_.size() >= count; }))
        << "The forwarder made " << batches_.size() << " passes, not " << count;
    return batches_;
  }

 private:
  // Touched by the forwarder's thread alone.
  std::vector<std::string> current_;

  std::atomic<bool> isFailing_ = false;
  std::mutex mutex_;
  std::condition_variable passed_;
  std::vector<std::vector<std::string>> batches_;
};

/// Writes the engine's log, and only there, while it lives.
struct EngineLogOn {
  EngineLogOn() {
    engine::SetLogEnabled(true);
    engine::SetLogEcho(false);
  }
  ~EngineLogOn() { engine::SetLogEnabled(false); }
};

/// A clock that moves only as far as each sleep, and only when the test wakes the sleeper.
class SteppedPace final : public LoggerPace {
 public:
  Time Now() override {
    const std::scoped_lock lock(mutex_);
    return now_;
  }

  void Sleep(std::chrono::milliseconds span, const std::stop_token& stop) override {
    std::unique_lock lock(mutex_);
    sleeps_.push_back(span);
    const std::size_t mine = sleeps_.size();
    changed_.notify_all();
    if (changed_.wait(lock, stop, [&] { return wakes_ >= mine; })) now_ += span;
  }

  /// Waits until the forwarder has gone to sleep so many times, and gives each sleep's length.
  std::vector<std::chrono::milliseconds> WaitForSleeps(std::size_t count) {
    std::unique_lock lock(mutex_);
    EXPECT_TRUE(changed_.wait_for(lock, kPatience, [&] { return sleeps_.size() >= count; }))
        << "The forwarder slept " << sleeps_.size() << " times, not " << count;
    return sleeps_;
  }

  /// Ends the sleep that is under way, or the next one.
  void Wake() {
    const std::scoped_lock lock(mutex_);
    ++wakes_;
    changed_.notify_all();
  }

  std::chrono::seconds Elapsed() {
    return std::chrono::duration_cast<std::chrono::seconds>(Now() - Time());
  }

 private:
  std::mutex mutex_;
  std::condition_variable_any changed_;
  Time now_;
  std::vector<std::chrono::milliseconds> sleeps_;
  std::size_t wakes_ = 0;
};

/// Waits for the forwarder's thread to end; false if it still works after the patience.
bool WaitUntilIdle(const ZubenoLogger& logger) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (logger.IsWorking() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(1ms);
  }
  return !logger.IsWorking();
}

struct LoggerFixture : testing::Test {
  LoggerFixture() {
    settings.LoggerHost = "logs.example";
    settings.EnableRealTimeLogging = true;
  }

  ZubenoSharedSettings settings;
  ClientLog log;
  std::unique_ptr<Collector> ownUploads = std::make_unique<Collector>();
  std::unique_ptr<SteppedPace> ownPace = std::make_unique<SteppedPace>();
  Collector& uploads = *ownUploads;
  SteppedPace& pace = *ownPace;
  ZubenoLogger logger{std::move(ownUploads), settings, log, "first", std::move(ownPace)};
};

using LogForwarderPaceTest = LoggerFixture;

TEST_F(LogForwarderPaceTest, OneBatchLeavesEveryTenSecondsAndTheThreadEndsAMinuteAfterTheLast) {
  logger.HandleQentzLog("one", "", LogType::Log);
  pace.WaitForSleeps(1);
  EXPECT_THAT(uploads.WaitForPasses(1), ElementsAre(ElementsAre("first", "Log: one")));

  // What comes while the thread sleeps waits for its next pass.
  logger.HandleQentzLog("two", "", LogType::Warning);
  logger.HandleQentzLog("three", "", LogType::Log);
  EXPECT_EQ(uploads.WaitForPasses(1).size(), 1u);
  pace.Wake();
  pace.WaitForSleeps(2);
  EXPECT_THAT(uploads.WaitForPasses(2).at(1), ElementsAre("Warning: two", "Log: three"));

  // The lines of the pass at 10 s keep the thread until 70 s; the pass at 80 s ends it.
  for (std::size_t sleeps = 3; sleeps <= 8; ++sleeps) {
    pace.Wake();
    ASSERT_EQ(pace.WaitForSleeps(sleeps).size(), sleeps);
  }
  EXPECT_EQ(pace.Elapsed(), 70s);
  pace.Wake();
  const std::vector<std::vector<std::string>> batches = uploads.WaitForPasses(9);
  EXPECT_EQ(pace.Elapsed(), 80s);
  EXPECT_THAT(std::vector(batches.begin() + 2, batches.end()), testing::Each(IsEmpty()));
  // The pass has handed over its batch; the thread ends just after it, under the queue's lock.
  ASSERT_TRUE(WaitUntilIdle(logger)) << "The thread did not end after the pass at 80 s";

  // So the next line starts a thread of its own, which sends it at once.
  logger.HandleQentzLog("four", "", LogType::Log);
  EXPECT_THAT(pace.WaitForSleeps(9), ElementsAreArray(std::vector(9, 10'000ms)));
  EXPECT_THAT(uploads.WaitForPasses(10).back(), ElementsAre("Log: four"));
}

TEST_F(LogForwarderPaceTest, AnUploaderThatThrowsEndsTheThreadAndTheNextLineStartsAnother) {
  logger.Update();
  const EngineLogOn engineLog;
  uploads.FailNextPass();
  logger.HandleQentzLog("one", "", LogType::Log);
  EXPECT_THAT(uploads.WaitForPasses(1), ElementsAre(ElementsAre("first", "Log: one")));
  ASSERT_TRUE(WaitUntilIdle(logger));
  EXPECT_THAT(pace.WaitForSleeps(0), IsEmpty());

  // What the uploader threw waited for this line, which goes out at once with it.
  logger.HandleQentzLog("two", "", LogType::Log);
  const std::vector<std::vector<std::string>> batches = uploads.WaitForPasses(2);
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_THAT(batches[1], ElementsAre(StartsWith("Exception: upload refused\n"), "Log: two"));
  EXPECT_THAT(pace.WaitForSleeps(1), SizeIs(1));
}

using LogForwarderLinesTest = LoggerFixture;

TEST_F(LogForwarderLinesTest, ErrorsAndExceptionsCarryBothStackTraces) {
  logger.Update();
  {
    const EngineLogOn engineLog;
    engine::Log("plain");
    engine::LogWarning("careful");
    engine::LogError("broken");
    engine::WriteLog(engine::LogLevel::Exception, "thrown");
  }
  logger.HandleQentzLog("lost", "at Given()\n", LogType::Error);
  pace.WaitForSleeps(1);
  pace.Wake();
  pace.WaitForSleeps(2);

  const std::vector<std::vector<std::string>> batches = uploads.WaitForPasses(2);
  std::vector<std::string> lines = batches.at(0);
  lines.insert(lines.end(), batches.at(1).begin(), batches.at(1).end());
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[1], "Log: plain");
  EXPECT_EQ(lines[2], "Warning: careful");
  // The message, a line feed, the trace that came with it (none from the engine's log), and the
  // stack of whoever wrote the line, one frame a line.
  const std::string frames = "(.*backend_tests.*\n){3,}";
  EXPECT_THAT(lines[3], MatchesRegex("Error: broken\n" + frames));
  EXPECT_THAT(lines[4], MatchesRegex("Exception: thrown\n" + frames));
  EXPECT_THAT(lines[5], MatchesRegex("Error: lost\nat Given\\(\\)\n" + frames));
}

TEST_F(LogForwarderLinesTest, AnAssertionIsNotForwardedButStartsAPass) {
  logger.HandleQentzLog("failed", "at Given()\n", LogType::Assert);
  EXPECT_THAT(uploads.WaitForPasses(1), ElementsAre(ElementsAre("first")));
}

using LogForwarderTest = ClientFixture;
INSTANTIATE_TEST_SUITE_P(, LogForwarderTest, testing::Values(WebRequestType::QentzWebRequest));

TEST_P(LogForwarderTest, ForwardsMaskedLinesFromAnyThreadOnceSwitchedOn) {
  auto collector = std::make_unique<Collector>();
  Collector& uploads = *collector;
  client_->InitializeLogger(std::move(collector));
  EXPECT_THROW(client_->InitializeLogger(), std::logic_error);

  Settings().LoggerHost = "logs.example";
  client_->Update(0);
  engine::Log("not yet");
  Settings().EnableRealTimeLogging = true;
  client_->Update(0);
  {
    const auto write = [] { engine::LogWarning(R"("SessionTicket":"abc")"); };
    const std::jthread writers[] = {std::jthread(write), std::jthread(write)};
  }

  const std::vector<std::string> texts = uploads.WaitForPasses(1).at(0);
  EXPECT_THAT(texts.at(0), StartsWith("Logging System Info: ="));
  EXPECT_THAT(texts.at(0), HasSubstr("System Info - DeviceUniqueId: ***\n"));
  // The first line starts the first pass, which the second may miss.
  EXPECT_THAT(
      std::vector(texts.begin() + 1, texts.end()),
      testing::AllOf(SizeIs(testing::Ge(1u)), testing::Each(R"(Warning: "SessionTicket":"***")")));
}

}  // namespace
}  // namespace backend
