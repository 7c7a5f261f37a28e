#include <benchmark/benchmark.h>

#include "level/aes_encryption_helper.h"
#include "level/validation.h"

namespace level {
namespace {

// The home tab does this for each level of its row.
void DecryptAndParseLevel(benchmark::State& state) {
  LevelDataJson level{.SizeX = 20, .SizeY = 24};
  level.ListGroupHuman.resize(100);
  level.listHoles.resize(7);
  level.ListVerticalHoleExitJsons = {{std::vector<HoleExitJson>(25)}};
  const std::string file = AESEncryptionHelper::Encrypt(WriteLevel(level, JsonLayout::Compact));
  for (auto _ : state) {
    benchmark::DoNotOptimize(ParseValidLevel(AESEncryptionHelper::Decrypt(file).value()));
  }
}
BENCHMARK(DecryptAndParseLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace level
