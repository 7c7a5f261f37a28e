#pragma once

#include <string>

namespace ui {

/// What the shop needs to know of the live events, whose rules live above it.
class ShopEvents {
 public:
  virtual ~ShopEvents() = default;

  /// A season pass runs, so the golden ticket can be bought.
  virtual bool IsActiveBlockPass() const = 0;
  virtual bool IsBuyGoldenTicket() const = 0;
  /// A timed sale package runs.
  virtual bool IsSaleRunning() const = 0;
  /// The number of the running sale package, from 0.
  virtual int CurrentPackageSale() const = 0;
  /// The running sale's remaining time.
  virtual std::string GetCountdownTime() const = 0;
};

}  // namespace ui
