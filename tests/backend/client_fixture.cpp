#include "backend/client_fixture.h"

#include <future>

namespace backend {

using namespace std::chrono_literals;

ClientFixture::ClientFixture() {
  engine::SetLogEnabled(true);
  engine::SetLogEcho(false);
  logListener_ = engine::ListenToLog([this](engine::LogLevel, std::string_view line) {
    const std::scoped_lock lock(logMutex_);
    logText_.append(line) += '\n';
  });

  server_->On("/ip", {" 203.0.113.7\n"});
  server_->On(kLoginPath, {LoginReply()});
  preferences_.SetString("DeviceUniqueIdentifier", "device-1234");

  ZubenoSharedSettings settings;
  settings.TitleId = "title";
  settings.ProductionApiHost = server_->Url();
  settings.PublicIpUrl = server_->Url() + "/ip";
  settings.RequestType = GetParam();
  settings.RequestTimeout = 30'000;
  const engine::SystemInfo system{.productName = "Quendrix",
                                  .engineVersion = "1.0",
                                  .platform = "Linux",
                                  .operatingSystem = "Debian",
                                  .deviceModel = "PC",
                                  .deviceType = "Desktop",
                                  .processorCount = 8};
  client_ = std::make_unique<ZubenoClient>(ClientDevice{http_, preferences_, clock_, appEvents_},
                                           system, settings);
}

ClientFixture::~ClientFixture() {
  client_.reset();
  engine::SetLogEnabled(false);
  EXPECT_THAT(LogText(), testing::Not(testing::ContainsRegex("(ticket|token|device)-1234")))
      << "A secret was logged";
}

std::string ClientFixture::LoginReply(const std::string& more) {
  return R"({"code":200,"status":"OK","data":{)" + more +
         R"("SessionTicket":"ticket-1234","UserId":"U1","NewlyCreated":true,"EntityToken":)"
         R"({"EntityToken":"token-1234","Entity":{"Id":"E1","Type":"player"}}}})";
}

void ClientFixture::PumpUntil(const std::function<bool()>& condition) {
  const auto giveUp = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > giveUp) throw std::runtime_error("It never happened");
    client_->Update(0);
    std::this_thread::yield();
  }
}

void ClientFixture::Drain() {
  client_->Update(0);
  PumpUntil([this] { return client_->Http().GetPendingMessages() == 0; });
}

Heard<LoginResult> ClientFixture::LogIn(Headers extraHeaders) {
  Heard<LoginResult> heard;
  client_->Api().LoginWithCustomID({}, heard.Callbacks(std::move(extraHeaders)));
  EXPECT_EQ(heard.Count(), 0u);
  PumpUntil([&] { return heard.Count() > 0; });
  Drain();
  EXPECT_EQ(heard.Count(), 1u);
  return heard;
}

Heard<WriteEventResponse> ClientFixture::WriteEvent(Headers extraHeaders) {
  Heard<WriteEventResponse> heard;
  client_->Api().WritePlayerEvent({}, heard.Callbacks(std::move(extraHeaders)));
  Drain();
  EXPECT_EQ(heard.Count(), 1u);
  return heard;
}

std::string ClientFixture::SimpleCall(engine::HttpMethod method, const std::string& url,
                                      const std::string& payload) {
  const auto outcome = std::make_shared<std::promise<std::string>>();
  std::future<std::string> text = outcome->get_future();
  client_->Http().MakeSimpleCall(
      {method, url, payload, [=](const std::string& bytes) { outcome->set_value("got " + bytes); },
       [=](const std::string&) { outcome->set_value("failed"); }});
  PumpUntil([&] { return text.wait_for(0s) == std::future_status::ready; });
  return text.get();
}

std::string ClientFixture::LogText() {
  const std::scoped_lock lock(logMutex_);
  return logText_;
}

}  // namespace backend
