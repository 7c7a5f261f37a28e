#include <algorithm>
#include <chrono>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/device/null_devices.h"
#include "engine/flow/tween.h"
#include "engine/graphics/image.h"
#include "engine/graphics/picture_catalog.h"
#include "engine/scene/stage.h"
#include "platform/sdl/offscreen.h"
#include "platform/storage/file_assets.h"

namespace engine {
namespace {

constexpr platform::PixelRect kWindow{0, 0, 540, 960};

/// Notes the one batch that a stage hands to the renderer, to replay it through SDL alone.
struct Recorder final : Renderer {
  explicit Recorder(Renderer& target) : textures(target) {}

  TextureId LoadTexture(std::string_view path) override { return textures.LoadTexture(path); }
  void ReleaseTexture(std::string_view path) override { textures.ReleaseTexture(path); }
  void Draw(TextureId drawn, Blend, const Rect&, std::span<const Vertex> corners,
            std::span<const int> triangles) override {
    texture = drawn;
    vertices.assign(corners.begin(), corners.end());
    indices.assign(triangles.begin(), triangles.end());
  }

  Renderer& textures;
  TextureId texture = TextureId::None;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
};

/// The seconds that a frame takes until it is drawn, which reading a pixel of it waits for.
template <class Draw>
double TimeFrame(platform::SdlRenderer& renderer, Draw draw) {
  const auto start = std::chrono::steady_clock::now();
  renderer.BeginFrame(kWindow);
  draw();
  const SDL_Rect corner{0, 0, 1, 1};
  Uint32 pixel = 0;
  SDL_RenderReadPixels(renderer.Native(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Draws by turns through the stage and by one bare SDL call with its vertices ready-made, so that
// both meet the same load on the machine. `ratio` is to stay at or below 1.5.
void Draw600Sprites(benchmark::State& state) {
  constexpr std::size_t kSprites = 600;
  const platform::FileAssets assets(platform::FileAssets::FindFolder());
  platform::Offscreen offscreen(kWindow.width, kWindow.height, assets);
  platform::SdlRenderer& renderer = offscreen.Renderer();
  NullFonts fonts;
  Stage stage(assets, fonts);
  stage.Resize({kWindow.width, kWindow.height});
  Node& world = stage.Root().AddChild();
  world.sortsByOrder = true;
  Random random(1);
  for (std::size_t i = 0; i < kSprites; ++i) {
    Node& sprite = world.Spawn<Image>("icon/coin").GetNode().Size(56, 56);
    sprite.At(random.Range(-500.0f, 500.0f), random.Range(-900.0f, 900.0f));
    sprite.order = random.Range(0, 40);
  }

  Recorder batch(renderer);
  stage.Draw(batch);
  if (batch.vertices.size() != kSprites * 4) state.SkipWithError("the sprites are not one batch");
  const auto drawBare = [&] {
    SDL_RenderGeometry(renderer.Native(), renderer.Native(batch.texture),
                       reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()),
                       static_cast<int>(batch.vertices.size()), batch.indices.data(),
                       static_cast<int>(batch.indices.size()));
  };
  const auto drawStage = [&] { stage.Draw(renderer); };
  TimeFrame(renderer, drawStage);  // The first frame compiles the driver's shaders.
  TimeFrame(renderer, drawBare);

  double stageSeconds = 0;
  double bareSeconds = 0;
  for (auto _ : state) {
    const double seconds = TimeFrame(renderer, drawStage);
    state.SetIterationTime(seconds);
    stageSeconds += seconds;
    bareSeconds += TimeFrame(renderer, drawBare);
  }
  state.counters["bare_ms"] = {bareSeconds * 1000, benchmark::Counter::kAvgIterations};
  state.counters["ratio"] = stageSeconds / bareSeconds;
}
BENCHMARK(Draw600Sprites)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

// To stay at or below 100 microseconds.
void Update500NodesAnd200Tweens(benchmark::State& state) {
  // Far longer than any run, so that every tween is still running in the last frame.
  constexpr float kTweenSeconds = 1e6f;
  NullAssets assets;
  NullFonts fonts;
  Stage stage(assets, fonts);
  for (int group = 0; group < 100; ++group) {
    Node& parent = stage.Root().AddChild();
    for (int child = 0; child < 4; ++child) {
      Backdrop& shape = parent.Spawn<Backdrop>(kWhite);
      if (child == 0) shape.Start(MoveTo(shape.GetNode(), {300, 500}, kTweenSeconds));
      if (child == 1) shape.Start(ScaleTo(shape.GetNode(), 2.0f, kTweenSeconds, Ease::OutBack));
    }
  }
  for (auto _ : state) stage.Frame(1.0f / 60);
}
BENCHMARK(Update500NodesAnd200Tweens)->Unit(benchmark::kMicrosecond);

// What a page released and drawn again costs: the largest page of the atlases read, decoded and
// made a texture, by SDL's software renderer.
void ReloadLargestPage(benchmark::State& state) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  const platform::FileAssets assets(platform::FileAssets::FindFolder());
  platform::Offscreen offscreen(kWindow.width, kWindow.height, assets);
  platform::SdlRenderer& renderer = offscreen.Renderer();
  const PictureCatalog pictures(assets);
  std::string largest;
  int largestArea = 0;
  for (const std::string& page : pictures.PageFiles()) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(renderer.Native(renderer.LoadTexture(page)), nullptr, nullptr, &width,
                     &height);
    renderer.ReleaseTexture(page);
    if (width * height > largestArea) largest = page;
    largestArea = std::max(largestArea, width * height);
  }
  for (auto _ : state) {
    renderer.ReleaseTexture(largest);
    benchmark::DoNotOptimize(renderer.LoadTexture(largest));
  }
  state.counters["megapixels"] = largestArea / 1e6;
  state.SetLabel(largest);
}
BENCHMARK(ReloadLargestPage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
