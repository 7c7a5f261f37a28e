#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

/// 100 ns, the unit of the stored date texts.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using UtcTime = std::chrono::sys_time<Ticks>;
using LocalTime = std::chrono::local_time<Ticks>;

/// The device's date, time and time zone. The player can set it, so it may jump either way.
class WallClock {
 public:
  virtual ~WallClock() = default;

  virtual UtcTime UtcNow() const = 0;
  /// How far local time is ahead of UTC at that instant.
  virtual std::chrono::seconds OffsetAt(UtcTime time) const = 0;

  LocalTime LocalNow() const { return ToLocal(UtcNow()); }
  LocalTime ToLocal(UtcTime time) const;
  /// A local time that a daylight-saving change skips or repeats gets one of its two readings.
  UtcTime ToUtc(LocalTime time) const;
};

/// A clock that moves only when told to, for tests and the play-test driver.
class ManualClock final : public WallClock {
 public:
  using Zone = std::function<std::chrono::seconds(UtcTime)>;

  /// Without a zone, local time is UTC.
  explicit ManualClock(UtcTime now, Zone zone = {}) : now_(now), zone_(std::move(zone)) {}

  UtcTime UtcNow() const override { return now_; }
  std::chrono::seconds OffsetAt(UtcTime time) const override;

  void Set(UtcTime now) { now_ = now; }
  void Advance(Ticks span) { now_ += span; }

 private:
  UtcTime now_;
  Zone zone_;
};

}  // namespace engine
