#include "platform/desktop.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <thread>

#include <SDL.h>

#include "engine/scene/input.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
/// After a longer stall the game goes on from where it was instead of leaping ahead.
constexpr Seconds kLongestFrame{0.25f};
constexpr auto kPausedPoll = std::chrono::milliseconds(100);

}  // namespace

Desktop::Desktop(std::string dataFolder, const WindowOptions& window, engine::CanvasScaler scaler)
    : storage_(std::move(dataFolder)),
      window_(window),
      renderer_(window_.CreateRenderer(), storage_.Assets()),
      audio_(storage_.Assets()),
      runtime_(storage_, audio_, haptics_, clock_, scaler) {
  runtime_.GetStage().Resize(window_.CurrentViewport().Size());
}

void Desktop::Run() {
  Clock::time_point due = Clock::now();
  Clock::time_point previous = due - kFrame;
  while (true) {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    if (isClosed_) break;
    SetPaused(window_.IsMinimised());

    const Clock::time_point now = Clock::now();
    if (!isPaused_) Frame(std::min<Seconds>(now - previous, kLongestFrame).count());
    previous = now;

    // Sleeping keeps the pace where the display is faster than the game or has no vertical sync.
    // A frame that is late is not made up for.
    due = std::max(due + (isPaused_ ? kPausedPoll : kFrame), Clock::now());
    std::this_thread::sleep_until(due);
  }
  runtime_.Quit();
}

void Desktop::Handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    isClosed_ = true;
  } else if (event.type == SDL_WINDOWEVENT) {
    const bool isGained = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
    if (isGained || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
      runtime_.GetDevice().events.focusChanged.Emit(isGained);
    }
  } else if (auto input = TranslateInput(event, window_.CurrentViewport())) {
    runtime_.GetStage().GetInput().Post(std::move(*input));
  }
}

void Desktop::SetPaused(bool paused) {
  if (std::exchange(isPaused_, paused) != paused) {
    audio_.SetPaused(paused);
    runtime_.GetDevice().events.pauseChanged.Emit(paused);
  }
  // No frame will come to commit what the listeners stored.
  if (paused) storage_.Preferences().Commit();
}

void Desktop::Frame(float seconds) {
  const Viewport viewport = window_.CurrentViewport();
  runtime_.GetStage().Resize(viewport.Size());
  runtime_.Frame(seconds);
  runtime_.Draw(renderer_, glyphs_, viewport.area);
  renderer_.Present();
}

void ReportStartError(const char* title, const StartError& error) {
  std::cerr << error.what() << '\n';
  // Fails quietly where no display can be reached; the message has gone to the stream then.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, error.what(), nullptr);
}

}  // namespace platform
