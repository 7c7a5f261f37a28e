/*
 * Checks how request URLs are built, how shared and local settings are read, how the device id is
 * kept and how an error is made from a reply with members of the wrong type. The functions are
 * called directly on literal JSON, on preferences in memory or on files in a temporary folder,
 * with no server involved. The test of the local settings file redirects TMPDIR for the whole
 * process and sets it back at its end.
 */
#include <cstdlib>

#include <gmock/gmock.h>
#include <unistd.h>

#include "backend/errors/zubeno_error.h"
#include "backend/settings/local_settings.h"
#include "backend/settings/zubeno_settings.h"
#include "engine/core/files.h"
#include "engine/device/preferences.h"
#include "support/temp_folder.h"

namespace backend {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(SettingsTest, BuildsUrls) {
  ZubenoSettings settings({{.TitleId = "test"}, "api.example", "http://test.example/"}, "1.0 b&c",
                          "Android");
  // A host without a scheme gets https, and the event host's trailing slash is not doubled. A bare
  // ProductionEnvironmentUrl gets the title and the vertical name in front, as in
  // test.eu.game.example, and a title given with the call beats the shared one. One with a scheme
  // is used as it stands, without title or service. Empty RequestGetParams remove the sdk
  // parameter that the first case gets by default.
  const struct {
    const char* service;
    ZubenoApiSettings api;
    std::string start;
  } cases[] = {
      {"log", {}, "https://api.example/log/Go?sdk=QentzSDK-2.196.240621&"},
      {"event", {.RequestGetParams = {}}, "http://test.example/event/Go?"},
      {"",
       {.VerticalName = "eu", .ProductionEnvironmentUrl = "game.example", .RequestGetParams = {}},
       "https://test.eu.game.example/Go?"},
      {"",
       {.TitleId = "own", .ProductionEnvironmentUrl = "game.example", .RequestGetParams = {}},
       "https://own.game.example/Go?"},
      {"log",
       {.ProductionEnvironmentUrl = "http://a", .RequestGetParams = {{"k", "é#="}}},
       "http://a/Go?k=%C3%A9%23%3D&"},
  };
  for (const auto& [service, api, start] : cases) {
    settings.Service = service;
    EXPECT_EQ(settings.GetFullUrl("/Go", api), start + "engine=1.0%20b%26c&platform=Android");
  }
  // An empty service name passed above because ProductionEnvironmentUrl was set; without it the
  // name has to be among the endpoints.
  settings.Service = "";
  EXPECT_THAT(
      [&] { settings.GetFullUrl("/Go", {}); },
      testing::ThrowsMessage<std::runtime_error>("Service '' not found in ServiceEndpoints."));
}

TEST(SettingsTest, LaterFilesOverrideAndBadValuesAreNamed) {
  // The same object goes through all the reads, each of which returns its complaints as a list.
  // Members outside "backend" are ignored without one.
  ZubenoSharedSettings settings;
  EXPECT_THAT(
      ReadSharedSettings(R"({"ads":1,"backend":{"RequestType":1,"PublicIpUrl":"a"}})", settings),
      testing::IsEmpty());
  EXPECT_TRUE(settings.DecompressWithDownloadHandler);
  // A bad value is named and leaves the earlier one in place, while good ones in the same file
  // still count. A timeout of 0 is refused although it is a number. The complaints don't follow
  // the order of the file.
  EXPECT_THAT(
      ReadSharedSettings(R"({"backend":{"PublicIpUrl":7,"RequestTimeout":0,)"
                         R"("CompressResponses":true,"DecompressWithDownloadHandler":"no"}})",
                         settings),
      ElementsAre(HasSubstr("PublicIpUrl"), HasSubstr("DecompressWithDownloadHandler"),
                  HasSubstr("RequestTimeout")));
  EXPECT_TRUE(settings.DecompressWithDownloadHandler);
  EXPECT_THAT(
      ReadSharedSettings(R"({"backend":{"DecompressWithDownloadHandler":false}})", settings),
      testing::IsEmpty());
  EXPECT_FALSE(settings.DecompressWithDownloadHandler);
  EXPECT_EQ(ReadSharedSettings("[]", settings).size(), 1u);
  EXPECT_EQ(ReadSharedSettings(R"({"backend":3})", settings).size(), 1u);

  // The values of the first file have outlasted the bad ones after it, and RequestTimeout, never
  // validly set, still has its default.
  EXPECT_EQ(settings.RequestType, WebRequestType::HttpWebRequest);
  EXPECT_EQ(settings.PublicIpUrl, "a");
  EXPECT_EQ(settings.RequestTimeout, 2000);
  EXPECT_TRUE(settings.CompressResponses);
}

TEST(SettingsTest, TheDeviceIdIsRandomAndKept) {
  engine::Preferences one;
  engine::Preferences other;
  // A number stored under the id's key is not taken for an id; a fresh one is made instead.
  other.SetInt("DeviceUniqueIdentifier", 5);
  const std::string id = DeviceUniqueIdentifier(one);
  EXPECT_EQ(DeviceUniqueIdentifier(one), id);
  EXPECT_NE(DeviceUniqueIdentifier(other), id);
  EXPECT_EQ(DeviceUniqueIdentifier(other).size(), 36u);
}

TEST(SettingsTest, OnlyThisUsersOwnFileCountsInTheTemporaryFolder) {
  const support::TempFolder folder;
  const std::string& temporary = folder.Path();
  const std::string path = temporary + "/" + std::string(kLocalSettingsFileName);
  const std::string elsewhere = temporary + "/elsewhere.json";
  // Copied into a string, since the pointer from getenv may not stay valid after the setenv below.
  const std::string before = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp";
  setenv("TMPDIR", temporary.c_str(), 1);

  EXPECT_TRUE(engine::WriteFile(elsewhere, R"({"LocalApiServer":"http://localhost","Port":80})"));
  // A symbolic link is refused even though its target is a good file of this user.
  EXPECT_EQ(symlink(elsewhere.c_str(), path.c_str()), 0);
  EXPECT_EQ(GetLocalSettingsFileProperty("Port"), "");

  // The rename replaces the link itself, so the same content is now a plain file and is accepted.
  EXPECT_EQ(rename(elsewhere.c_str(), path.c_str()), 0);
  EXPECT_EQ(ZubenoSettings({}, "", "").LocalApiServer(), "http://localhost");
  EXPECT_EQ(GetLocalSettingsFileProperty("Port"), "80");
  // A file that is read but lacks the property gives nullopt, unlike a refused file.
  EXPECT_EQ(GetLocalSettingsFileProperty("Other"), std::nullopt);

  // Only the superuser can give a file away.
  if (chown(path.c_str(), geteuid() + 1, -1) == 0) {
    EXPECT_EQ(GetLocalSettingsFileProperty("Port"), "");
  }
  setenv("TMPDIR", before.c_str(), 1);
}

TEST(ErrorTest, WronglyTypedMembersTakeTheirDefaults) {
  const std::string reply = R"({"code":[],"status":5,"errorCode":"x","errorMessage":{},)"
                            R"("errorDetails":{"a":"b"},"retryAfterSeconds":-1})";
  ZubenoError error = GenerateZubenoError("/Go", reply, {});
  // Without a usable errorMessage the whole reply becomes the message. Details must be lists of
  // texts and the waiting time can't be negative, so both are left unset.
  EXPECT_EQ(error.ErrorMessage, reply);
  EXPECT_FALSE(error.ErrorDetails);
  EXPECT_FALSE(error.RetryAfterSeconds);

  // With no message the report falls back on code, status and error, which shows the defaults that
  // replaced [], 5 and "x".
  error.ErrorMessage = "";
  EXPECT_EQ(error.GenerateErrorReport(),
            "/Go: Http Code: 400\nHttp Status: BadRequest\nError: ServiceUnavailable\n");
  EXPECT_EQ(ToString(ZubenoErrorCode{21007}), "StateShareIdMissingOrMalformed");
  // A code without a name is written as its number.
  EXPECT_EQ(ToString(ZubenoErrorCode{1079}), "1079");
}

}  // namespace
}  // namespace backend
