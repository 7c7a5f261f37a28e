#include "platform/services/json_files.h"

#include <cstdio>
#include <fstream>

#include <date/date.h>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"

namespace platform {
namespace {

using nlohmann::json;

// A link's tag may be any bytes at all, which must not make the writer throw.
std::string Dump(const json& value, int indent) {
  return value.dump(indent, ' ', false, json::error_handler_t::replace) + '\n';
}

}  // namespace

json ReadJsonObject(const std::string& path) {
  // With exceptions off, broken text parses to a discarded value, which is no object either.
  json value = json::parse(engine::ReadFile(path).value_or(""), nullptr, false);
  if (value.is_object()) return value;
  return json::object();
}

bool WriteJson(const std::string& path, const json& value) {
  return engine::WriteFile(path, Dump(value, 2));
}

std::string TimeText(engine::Ticks sinceEpoch) {
  return date::format("%FT%T",
                      std::chrono::floor<std::chrono::seconds>(engine::UtcTime(sinceEpoch)));
}

void EventFile::Append(json event) const {
  event["time"] = TimeText(clock_.UtcNow().time_since_epoch()) + 'Z';
  std::ofstream file(path_, std::ios::app);
  file << Dump(event, -1) << std::flush;
  // Checked after the write, so the line that crosses the limit moves along with the file and the
  // next call starts a new one.
  if (file.tellp() >= static_cast<std::streamoff>(kMaxBytes)) {
    std::rename(path_.c_str(), (path_ + ".1").c_str());
  }
}

}  // namespace platform
