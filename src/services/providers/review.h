#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace services {

/// The store's in-app review flow. It completes on the main thread, however late.
class Review {
 public:
  /// Good for one launch.
  using Ticket = std::string;

  virtual ~Review() = default;

  /// Completes with nothing on an error.
  virtual void RequestTicket(std::function<void(std::optional<Ticket>)> done) = 0;
  /// Completes with false on an error. True does not say that the player rated.
  virtual void Launch(const Ticket& ticket, std::function<void(bool)> done) = 0;
};

/// Opens web pages outside the game.
class Browser {
 public:
  virtual ~Browser() = default;

  /// False when the address is not one that the platform opens.
  virtual bool OpenUrl(std::string_view url) = 0;
  /// One of the game's own pages, packaged with its files: `page` is its path among them. False
  /// when there is no such page or it cannot be opened.
  virtual bool OpenPackagedPage(std::string_view page) = 0;
  /// The store's page of this application, where the player can rate it.
  virtual bool OpenStorePage() = 0;
};

}  // namespace services
