#include "backend/client_log.h"

#include <algorithm>

namespace backend {
namespace {

constexpr std::string_view kMask = "***";
/// Masking anything shorter would garble ordinary words.
constexpr std::size_t kShortestSecret = 4;
constexpr std::string_view kSecretMembers[] = {
    "SessionTicket\"",  "EntityToken\"",      "TelemetryKey\"", "\"KeyValue\"",
    "\"PlayerSecret\"", "\"DeviceUniqueId\"", "\"CustomId\""};

/// Works on the bare text, because the replies that get quoted are those that could not be read.
void MaskMember(std::string_view name, std::string& text) {
  for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at)) {
    at += name.size();
    const std::size_t open = text.find_first_not_of(" \t\r\n:", at);
    if (open == std::string::npos || text[open] != '"') continue;
    std::size_t close = open + 1;
    while (close < text.size() && text[close] != '"') close += text[close] == '\\' ? 2 : 1;
    text.replace(open + 1, close - open - 1, kMask);
  }
}

}  // namespace

void ClientLog::AddSecret(const std::string& secret) {
  if (secret.size() < kShortestSecret) return;
  const std::scoped_lock lock(mutex_);
  secrets_.insert(secret);
}

std::string ClientLog::Mask(std::string_view text) const {
  // A reply of megabytes helps nobody in a log, and would make the replacements slow.
  constexpr std::size_t kLongestLine = std::size_t{64} << 10;

  std::string masked;
  {
    const std::scoped_lock lock(mutex_);
    while (!text.empty() && masked.size() < kLongestLine) {
      const auto secret = std::find_if(secrets_.begin(), secrets_.end(),
                                       [&](const std::string& s) { return text.starts_with(s); });
      const bool isSecret = secret != secrets_.end();
      masked += isSecret ? kMask : text.substr(0, 1);
      text.remove_prefix(isSecret ? secret->size() : 1);
    }
  }
  for (const std::string_view name : kSecretMembers) MaskMember(name, masked);
  return text.empty() ? masked : masked + "...";
}

void ClientLog::Guard(const std::function<void()>& step) const {
  try {
    step();
  } catch (const std::exception& exception) {
    Exception(exception.what());
  } catch (...) {
    Exception("Unknown exception");
  }
}

void ClientLog::Write(engine::LogLevel level, std::string_view line) const {
  if (engine::IsLogEnabled()) engine::WriteLog(level, Mask(line));
}

}  // namespace backend
