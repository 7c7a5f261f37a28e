/*
 * Logs in once at construction and turns each later purchase into one player event. The login
 * callback sets the flag that lets reports through, so a purchase made before the login reply
 * arrives is dropped, just like one after a failed login.
 */
#include "backend/game/server_controller.h"

#include "backend/game/device_login.h"
#include "backend/zubeno_client.h"

namespace backend {

ZubenoServerController::ZubenoServerController(ZubenoClient& client) : client_(client) {
  // The callback uses `this`, so it is bound to the scope and does nothing if the controller has
  // gone by then.
  AuthenticateWithZubeno(client, scope_.Bind([this](const LoginOutcome& outcome) {
    isLoggedIn_ = outcome.isLoggedIn;
    client_.Log().Info(outcome.report);
  }));
}

void ZubenoServerController::OnLogCurrentStateUser(std::string_view namePack,
                                                   std::string_view positionBuy,
                                                   const PlayerState& state) {
  if (!isLoggedIn_) return;
  WriteClientPlayerEventRequest request;
  request.EventName = "LogEventIAP";
  // The names are copied into strings, since the views need not outlive this method while the
  // request does.
  request.Body = JsonObject{{"level", state.level},
                            {"IdIAP", std::string(namePack)},
                            {"Coin", state.coin},
                            {"CountBooster1", state.boosterAddQueuePlace},
                            {"CountBooster2", state.boosterGetHumanAroundHole},
                            {"CountBooster3", state.boosterGetHumanSameColor},
                            {"LogLoseStreak", state.loseStreak},
                            {"LogWinStreak", state.winStreak},
                            {"CurrentTreasureIsland", state.treasureIslandStep},
                            {"CurrentWinStreak100", state.currentWinStreak},
                            {"PositionBuy", std::string(positionBuy)}};

  const ClientLog& log = client_.Log();
  // The guard catches what is thrown while the call is being made; a failure reported later
  // reaches the error callback. The callbacks hold the client's log and not `this`, so they still
  // run after the controller ends, and the client must outlive them.
  log.Guard([&] {
    client_.Api().WritePlayerEvent(
        std::move(request),
        {[&log](const WriteEventResponse&) { log.Info("Success Log State Event"); },
         [&log](const ZubenoError& error) { log.Error(error.GenerateErrorReport()); }});
  });
}

}  // namespace backend
