#include "art/rasteriser.h"

#include <array>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>
#include <openssl/sha.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "art/files.h"

namespace art {
namespace {

std::string Digest(const std::string& text) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> bytes{};
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), bytes.data());
  std::string digest;
  for (const unsigned char byte : bytes) digest += fmt::format("{:02x}", byte);
  return digest;
}

/// Whether the program ran and succeeded. Its messages go to our own error output.
bool Run(std::vector<std::string> command) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  int status = 0;
  return posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0 &&
         waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

Bitmap Rasteriser::Draw(const std::string& svg, int zoom) const {
  const auto cached = cacheFolder_ / fmt::format("{}-{}.png", Digest(svg), zoom);
  try {
    return Bitmap::LoadPng(cached);
  } catch (const std::runtime_error&) {
    // Not drawn yet, or damaged: either way it is drawn now.
  }

  // Under a name of this process's own until it is whole, so that no other build reads half of it.
  const std::string draft = fmt::format("{}.{}", cached.string(), getpid());
  const std::string input = draft + ".svg";
  WriteFile(input, svg);
  const bool drawn = Run({"rsvg-convert", "--zoom", std::to_string(zoom), "-o", draft, input});
  std::filesystem::remove(input);
  if (!drawn) {
    std::filesystem::remove(draft);
    throw std::runtime_error("rsvg-convert could not draw it");
  }
  std::filesystem::rename(draft, cached);
  return Bitmap::LoadPng(cached);
}

}  // namespace art
