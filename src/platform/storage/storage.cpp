/*
 * Ties the packaged files, the data folder and the save together, merges two settings files into
 * one JSON object and queues messages for the player. The packaged settings are laid down first,
 * on an empty object, and so fix the kinds of value that the data folder's file must keep. Faults
 * in the settings and messages from the save go through the same queue, oldest first.
 */
#include "platform/storage/storage.h"

#include <cstdio>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"

namespace platform {
namespace {

using nlohmann::json;

constexpr std::string_view kSettingsFile = "settings.json";
/// No setting lies this deep, and copying a value is recursive.
constexpr int kMaxSettingsDepth = 16;

/// Lays `value` over the setting at `path`; on a fault, which it returns, it stops half-way.
std::optional<std::string> Overlay(json& setting, const json& value, const std::string& path) {
  // A null setting, such as one that `setting[field.key()]` has just created, takes any kind. All
  // numbers share one type name, so 0.5 may replace 1.
  if (!setting.is_null() && std::string_view(setting.type_name()) != value.type_name()) {
    return fmt::format("{} is not a JSON {}", path.empty() ? "it" : path, setting.type_name());
  }
  // Only objects merge by field: {"a":{"b":1,"c":2}} under {"a":{"b":3}} becomes
  // {"a":{"b":3,"c":2}}. An array is replaced whole.
  if (!setting.is_object()) {
    setting = value;
    return std::nullopt;
  }
  for (const auto& field : value.items()) {
    const std::string inner = path.empty() ? field.key() : path + '.' + field.key();
    if (auto fault = Overlay(setting[field.key()], field.value(), inner)) return fault;
  }
  return std::nullopt;
}

std::optional<std::string> OverlayText(json& settings, const std::string& text) {
  const auto isShallow = [](int depth, json::parse_event_t, json&) {
    return depth < kMaxSettingsDepth;
  };
  const json file = json::parse(text, isShallow, /*allow_exceptions=*/false);
  if (file.is_discarded()) return "it is not valid JSON";

  // `Overlay` may fail after it has changed some fields, so it works on a copy.
  json merged = settings;
  std::optional<std::string> fault = Overlay(merged, file, "");
  if (!fault) settings = std::move(merged);
  return fault;
}

}  // namespace

// Members are built in the order of their declaration. `messages_` must precede `preferences_`,
// which may call `Tell` while it opens and again in its last commit.
Storage::Storage(std::string dataFolder, std::string assetFolder)
    : assets_(std::move(assetFolder)),
      folder_(std::move(dataFolder)),
      preferences_(folder_.PathOf("preferences.db"),
                   [this](const std::string& message) { Tell(message); }) {}

json Storage::LoadSettings() {
  json settings = json::object();
  for (const std::optional<std::string>& text :
       {assets_.Read(kSettingsFile), engine::ReadFile(folder_.PathOf(kSettingsFile))}) {
    if (const auto fault = text ? OverlayText(settings, *text) : std::nullopt) {
      Tell(fmt::format("The file {} is ignored: {}.", kSettingsFile, *fault));
    }
  }
  return settings;
}

std::optional<std::string> Storage::TakeMessage() {
  if (messages_.empty()) return std::nullopt;
  std::string message = std::move(messages_.front());
  messages_.pop_front();
  return message;
}

void Storage::Tell(const std::string& message) {
  // Not fmt::print, which throws when the stream is on the same full disk.
  std::fprintf(stderr, "%s\n", message.c_str());
  messages_.push_back(message);
}

}  // namespace platform
