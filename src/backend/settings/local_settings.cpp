#include "backend/settings/local_settings.h"

#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "backend/json/json_mapping.h"

namespace backend {
namespace {

/// Anyone may put a file or a link into a shared folder, so there only this user's own file counts.
std::optional<std::string> ReadSettingsIn(const std::string& folder, bool isSharedFolder) {
  const std::string path = folder + "/" + std::string(kLocalSettingsFileName);
  const int file =
      open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (isSharedFolder ? O_NOFOLLOW : 0));
  if (file < 0) return std::nullopt;

  std::optional<std::string> text;
  struct stat status {};
  if (fstat(file, &status) == 0 && S_ISREG(status.st_mode) &&
      (!isSharedFolder || status.st_uid == geteuid())) {
    text.emplace();
    char block[4096];
    for (ssize_t count; (count = read(file, block, sizeof block)) > 0;) text->append(block, count);
  }
  close(file);
  return text;
}

std::string TemporaryFolder() {
  const char* folder = std::getenv("TMPDIR");
  return folder && *folder ? folder : "/tmp";
}

}  // namespace

std::optional<std::string> GetLocalSettingsFileProperty(std::string_view propertyKey) {
  std::optional<std::string> text = ReadSettingsIn(".", false);
  if (!text) text = ReadSettingsIn(TemporaryFolder(), true);
  if (!text || text->empty()) return "";

  const auto properties = DeserializeObject<JsonObject>(*text);
  const JsonValue* value = properties.Find(propertyKey);
  if (!value || value->IsNull()) return std::nullopt;
  return ToDisplayText(*value);
}

}  // namespace backend
