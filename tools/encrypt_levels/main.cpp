// A step of the build: encrypts each PLAIN/<name>.json into TARGET/<name>.

#include <cstdio>
#include <filesystem>

#include <fmt/core.h>

#include "level/aes_encryption_helper.h"

namespace fs = std::filesystem;

// Exits with 2 for a wrong call and 1 for a file that could not be encrypted.
int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: quendrix-encrypt-levels PLAIN TARGET\n");
    return 2;
  }
  const fs::path plain = argv[1];
  // No folder of plain levels means nothing to encrypt, which counts as success.
  if (!fs::is_directory(plain)) return 0;

  for (const fs::path& file : fs::recursive_directory_iterator(plain)) {
    if (file.extension() != ".json") continue;
    // Subfolders are kept and the extension goes: PLAIN/a/7.json becomes TARGET/a/7.
    const fs::path target = argv[2] / file.lexically_relative(plain).replace_extension();
    if (!level::AESEncryptionHelper::EncryptAndOverrideJsonFile(file, target)) {
      fmt::print(stderr, "cannot encrypt {} into {}\n", file.string(), target.string());
      return 1;
    }
  }
  return 0;
}
