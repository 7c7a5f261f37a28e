/*
 * Saves and loads JSON files under one data folder. Both directions first send the relative path
 * through Resolve, which yields the path to open, or nothing when it does not lead to something
 * inside the folder.
 */
#include "player/json_data_service.h"

#include <filesystem>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"

namespace player {

namespace fs = std::filesystem;

bool JsonDataService::SaveData(std::string_view relativePath, const nlohmann::json& data) const {
  const std::optional<std::string> path = Resolve(relativePath);
  try {
    return path && engine::WriteFile(*path, data.dump());
  } catch (const nlohmann::json::type_error&) {
    return false;  // A text that is not UTF-8.
  }
}

nlohmann::json JsonDataService::LoadData(std::string_view relativePath) const {
  const std::optional<std::string> path = Resolve(relativePath);
  // A refused path loads as null, just as a missing file does.
  if (!path || !fs::exists(*path)) return nullptr;
  const std::optional<std::string> text = engine::ReadFile(*path);
  if (!text) throw std::runtime_error("cannot read " + *path);
  return nlohmann::json::parse(*text);
}

std::optional<std::string> JsonDataService::Resolve(std::string_view relativePath) const {
  std::error_code error;
  const fs::path folder = fs::weakly_canonical(dataFolder_, error);
  if (error) return std::nullopt;
  // Links and ".." are resolved before the comparison, and the file itself need not exist yet, as
  // on a first save.
  const fs::path path = fs::weakly_canonical(folder / relativePath, error);
  const fs::path inside = path.lexically_relative(folder);
  // With the folder /data, "a/../../x" becomes /x, which is "../x" relative to the folder and is
  // refused.
  if (error || inside.empty() || inside == "." || *inside.begin() == "..") return std::nullopt;
  return path;
}

}  // namespace player
