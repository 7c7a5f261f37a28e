#pragma once

#include <span>
#include <string>
#include <string_view>

#include "backend/game/callback_scope.h"
#include "engine/core/signal.h"

namespace backend {

class ZubenoClient;

/// The developer's panel for trying each client operation by hand, without its view. It logs in
/// when it is created.
class ZubenoTest {
 public:
  struct Button {
    /// Unique and without blanks.
    std::string_view name;
    std::string_view label;
    void (ZubenoTest::*handler)();
  };

  explicit ZubenoTest(ZubenoClient& client);

  static std::span<const Button> Buttons();
  /// Runs a button's handler. A refusal, as before the login, is reported instead of thrown.
  void Press(const Button& button);

  /// Each outcome, masked, as it also goes to the log.
  engine::Signal<const std::string&> reported;

 private:
  void OnButtonGetAccountInfo();
  void OnButtonUpdateDisplayName();
  void OnButtonUpdateInfo();
  void OnButtonGetLeaderboard1();
  void OnButtonGetLeaderboard2();
  void OnButtonWritePlayerEvent();
  void OnButtonUpdatePlayerStatistics();
  void OnButtonGetPlayerStatistics();

  void GetLeaderboard(std::string countryCode);

  // Callbacks for the calls.
  auto Say(std::string text);
  auto ShowResult(std::string prefix = {});
  auto ShowError(bool isForErrorLog = false);
  void Report(const std::string& text, bool isForErrorLog = false);

  ZubenoClient& client_;
  CallbackScope scope_;
};

}  // namespace backend
