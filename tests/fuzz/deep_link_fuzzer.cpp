#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/storage/sqlite_preferences.h"
#include "services/engagement/deep_link_handler.h"
#include "support/services_fixture.h"
#include "support/temp_folder.h"

namespace {

/// A tag is exactly what stands between the link's first "://" and its first "?".
void CheckTag(std::string_view url, std::string_view tag) {
  const std::string scheme(url.substr(0, url.find("://")));
  const std::string head = scheme + "://" + std::string(tag) + '?';
  const bool isSound = url.starts_with(head) && head.find('?') == head.size() - 1 &&
                       scheme.find("quendrix") != std::string::npos &&
                       tag.find("event") == std::string::npos;
  if (!isSound) std::abort();
}

/// The save gives back the very bytes that were stored.
void CheckSaved(const std::string& tag) {
  static const support::TempFolder folder;
  const std::string path = folder / "preferences.db";
  {
    platform::SqlitePreferences save(path, [](const std::string&) { std::abort(); });
    save.SetString("DeeplinkUser", tag);
  }
  const platform::SqlitePreferences save(path, [](const std::string&) { std::abort(); });
  if (save.GetString("DeeplinkUser", "absent") != tag) std::abort();
}

}  // namespace

// Whatever the link, it is taken as the game takes the one it is started with: the services store
// its tag, report it once the configuration is in, and the save keeps it unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string url(reinterpret_cast<const char*>(bytes), size);
  const auto tag = services::UserTagOf(url);
  if (tag) CheckTag(url, *tag);

  services::ServicesRig rig;
  rig.preferences.SetString("DeeplinkUser", "before");
  rig.Launch();
  rig.events.linkOpened.Emit(url);
  rig.Frames(3);
  const std::string stored = rig.preferences.GetString("DeeplinkUser");
  if (stored != (tag ? std::string(*tag) : "before")) std::abort();
  if (tag && *tag != "before" &&
      std::ranges::count(rig.fake.analytics.properties, "DeeplinkUser=" + stored) != 1) {
    std::abort();
  }
  CheckSaved(stored);
  return 0;
}
