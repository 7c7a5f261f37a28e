/*
 * Declares a review service that hands out tickets and asks for a rating on the system layer.
 */
#pragma once

#include "engine/flow/scope.h"
#include "services/providers/review.h"

namespace platform {

class SystemLayer;

/// A review sheet whose answer goes nowhere.
class TestReview final : public services::Review {
 public:
  TestReview(engine::Scheduler& scheduler, SystemLayer& layer)
      : layer_(layer), scope_(scheduler, engine::TimeBase::Real) {}

  void RequestTicket(std::function<void(std::optional<Ticket>)> done) override;
  void Launch(const Ticket& ticket, std::function<void(bool)> done) override;

  // Switches for tests.
  bool refusesTickets = false;
  // Read as soon as Launch is called, whereas refusesTickets is read when the wait ends.
  bool failsToLaunch = false;

 private:
  // Not owned; it must outlive this object.
  SystemLayer& layer_;
  engine::Scope scope_;
};

}  // namespace platform
