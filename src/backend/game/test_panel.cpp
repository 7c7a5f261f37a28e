/*
 * Each button handler fills in a fixed sample request and sends it through the client's API. The
 * callbacks come from `Say`, `ShowResult` and `ShowError`, which are bound to the panel's scope
 * and all end in `Report`. From there the text goes to the log and, masked, to the listeners of
 * `reported`.
 */
#include "backend/game/test_panel.h"

#include "backend/game/device_login.h"
#include "backend/zubeno_client.h"

namespace backend {
namespace {

constexpr const char* kStatisticName = "HighScore";
constexpr const char* kUserInfoUpdated = "Update user info successfully";

}  // namespace

// Success and failure of the login both arrive as one report, and both are logged as info.
ZubenoTest::ZubenoTest(ZubenoClient& client) : client_(client) {
  AuthenticateWithZubeno(client,
                         scope_.Bind([this](const LoginOutcome& login) { Report(login.report); }));
}

std::span<const ZubenoTest::Button> ZubenoTest::Buttons() {
  // Static, because the returned span only points at the array.
  static constexpr Button kButtons[] = {
      {"GetAccountInfo", "Account info", &ZubenoTest::OnButtonGetAccountInfo},
      {"UpdateDisplayName", "Set name", &ZubenoTest::OnButtonUpdateDisplayName},
      {"UpdateInfo", "Set profile", &ZubenoTest::OnButtonUpdateInfo},
      {"WritePlayerEvent", "Write event", &ZubenoTest::OnButtonWritePlayerEvent},
      {"GetLeaderboard1", "World board", &ZubenoTest::OnButtonGetLeaderboard1},
      {"GetLeaderboard2", "Local board", &ZubenoTest::OnButtonGetLeaderboard2},
      {"UpdatePlayerStatistics", "Send score", &ZubenoTest::OnButtonUpdatePlayerStatistics},
      {"GetPlayerStatistics", "Statistics", &ZubenoTest::OnButtonGetPlayerStatistics},
  };
  return kButtons;
}

void ZubenoTest::Press(const Button& button) {
  try {
    (this->*button.handler)();
  } catch (const std::exception& refusal) {
    // Covers only what is thrown during the press; a failure that comes with the reply goes
    // through `ShowError`.
    Report(refusal.what(), true);
  }
}

void ZubenoTest::Report(const std::string& text, bool isForErrorLog) {
  const ClientLog& log = client_.Log();
  isForErrorLog ? log.Error(text) : log.Info(text);
  // The log masks its own lines, but listeners get the text directly, so it is masked here as
  // well.
  reported.Emit(log.Mask(text));
}

// This helper and the next two have deduced return types, so their definitions must stay above the
// handlers that call them. Taking the common base of the results lets one callback fit each
// operation.
auto ZubenoTest::Say(std::string text) {
  return scope_.Bind([this, text](const ZubenoResultCommon&) { Report(text); });
}

auto ZubenoTest::ShowResult(std::string prefix) {
  return scope_.Bind([this, prefix](const ZubenoResultCommon& result) {
    // A result that gives no JSON is reported as the prefix alone.
    Report(prefix + result.ToJson().value_or(""));
  });
}

auto ZubenoTest::ShowError(bool isForErrorLog) {
  return scope_.Bind([this, isForErrorLog](const ZubenoError& error) {
    Report(error.GenerateErrorReport(), isForErrorLog);
  });
}

void ZubenoTest::OnButtonGetAccountInfo() {
  client_.Api().GetAccountInfo({}, {ShowResult("Account info result:"), ShowError()});
}

void ZubenoTest::OnButtonUpdateDisplayName() {
  UpdateUserTitleDisplayNameRequest request;
  request.DisplayName = "Test Display name 01";
  client_.Api().UpdateUserTitleDisplayName(request, {Say(kUserInfoUpdated), ShowError()});
}

void ZubenoTest::OnButtonUpdateInfo() {
  UpdateUserTitleInfoRequest request;
  request.DisplayName = "Player01";
  request.AvatarId = 1;
  request.FrameId = 1;
  client_.Api().UpdateUserTitleInfo(request, {Say(kUserInfoUpdated), ShowError()});
}

void ZubenoTest::OnButtonGetLeaderboard1() { GetLeaderboard("all"); }

void ZubenoTest::OnButtonGetLeaderboard2() { GetLeaderboard("local"); }

// The two leaderboard buttons differ only in the country code, "all" or "local"; both ask for at
// most 50 entries of the statistic that the score button writes.
void ZubenoTest::GetLeaderboard(std::string countryCode) {
  GetLeaderboardRequest request;
  request.StatisticName = kStatisticName;
  request.CountryCode = std::move(countryCode);
  request.MaxResultsCount = 50;
  client_.Api().GetLeaderboard(request, {ShowResult(), ShowError()});
}

void ZubenoTest::OnButtonWritePlayerEvent() {
  WriteClientPlayerEventRequest request;
  request.EventName = "StartNormalLevel";
  request.Body = JsonObject{{"level", 1}, {"dayplay", "2024-11-22"}};
  client_.Api().WritePlayerEvent(request, {Say("Success"), ShowError(true)});
}

void ZubenoTest::OnButtonUpdatePlayerStatistics() {
  UpdatePlayerStatisticsRequest request;
  // `emplace` creates the empty list in the optional member, and `emplace_back` adds the one entry
  // that `update` refers to, so the lines below write straight into the request.
  StatisticUpdate& update = request.Statistics.emplace().emplace_back();
  update.StatisticName = kStatisticName;
  update.Value = 700;
  client_.Api().UpdatePlayerStatistics(request,
                                       {Say("Successfully submitted high score"), ShowError()});
}

void ZubenoTest::OnButtonGetPlayerStatistics() {
  client_.Api().GetPlayerStatistics({}, {ShowResult(), ShowError(true)});
}

}  // namespace backend
