/*
 * Serves settings from a JSON file in the steps of a remote service, each finishing after a delay.
 * Fetch fills a waiting set, Activate makes it the active one, and GetValue sees fetched values
 * only after that.
 */
#include "platform/services/file_remote_config.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/device/assets.h"
#include "platform/services/latency.h"
#include "platform/storage/data_folder.h"

namespace platform {
namespace {

using nlohmann::json;
using services::FetchStatus;

constexpr const char* kFile = "remote-config.json";

}  // namespace

void FileRemoteConfig::SetDefaults(const Values& defaults, engine::Action done) {
  // The defaults are copied, since the caller's may be gone when the delay ends.
  scope_.Delay(kLatencySeconds, [this, defaults, done = std::move(done)] {
    defaults_ = defaults;
    done();
  });
}

void FileRemoteConfig::Fetch(std::chrono::seconds /*cacheAge*/,
                             std::function<void(services::FetchResult)> done) {
  scope_.Delay(kLatencySeconds,
               [this, done = std::move(done)] { done({failure ? *failure : ReadValues()}); });
}

void FileRemoteConfig::Activate(engine::Action done) {
  scope_.Delay(kLatencySeconds, [this, done = std::move(done)] {
    active_ = fetched_;
    done();
  });
}

std::string FileRemoteConfig::GetValue(std::string_view key) const {
  // An active value hides the default of the same key.
  for (const Values* values : {&active_, &defaults_}) {
    if (const auto found = values->find(key); found != values->end()) return found->second;
  }
  return "";
}

FetchStatus FileRemoteConfig::ReadValues() {
  std::optional<std::string> text = engine::ReadFile(folder_.PathOf(kFile));
  // The packaged file is read only when the folder's cannot be; a malformed one there fails the
  // fetch.
  if (!text) text = assets_.Read(kFile);
  // Without exceptions, bad or empty text gives a discarded value, which is no object.
  const json file = json::parse(text.value_or(""), nullptr, /*allow_exceptions=*/false);
  if (!file.is_object()) {
    // Said whether or not the log is on: whoever edited the file is to hear why it does nothing.
    std::fprintf(stderr, "The file %s is ignored: it is not a JSON object.\n", kFile);
    return FetchStatus::Error;
  }

  // Cleared only after the check, so a failed fetch keeps the earlier values.
  fetched_.clear();
  for (const auto& field : file.items()) {
    const json& value = field.value();
    if (value.is_string()) fetched_[field.key()] = value.get<std::string>();
    // Numbers and booleans become their JSON text, such as "3" or "true". Nulls, arrays and nested
    // objects are left out.
    if (value.is_number() || value.is_boolean()) fetched_[field.key()] = value.dump();
  }
  return FetchStatus::Success;
}

}  // namespace platform
