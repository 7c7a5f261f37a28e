/*
 * Plays sound clips through SDL_mixer. Play loads a clip once, puts it on a free mixer channel and
 * returns a rising voice number; SetVolume and Stop look that number up again. Entry n of
 * channels_ stands for mixer channel n, and the two have to grow together. Without a device Play
 * returns VoiceId::None and the rest has nothing to act on.
 */
#include "platform/sdl/sdl_audio.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/geometry.h"
#include "engine/core/log.h"
#include "engine/device/assets.h"

namespace platform {
namespace {

using engine::VoiceId;

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
/// 23 ms: short enough for a tap to feel answered, long enough not to crackle on a busy machine.
constexpr int kBufferFrames = 1024;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;

int MixerVolume(float volume) {
  return static_cast<int>(std::lround(engine::Clamp01(volume) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudio::SdlAudio(const engine::Assets& assets)
    : assets_(assets),
      subsystem_(SDL_INIT_AUDIO),
      isOpen_(subsystem_.IsRunning() &&
              Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferFrames) == 0) {
  if (!isOpen_) engine::LogWarning("No audio device, so the game is silent: {}", SDL_GetError());
}

SdlAudio::~SdlAudio() {
  if (!isOpen_) return;
  // Clips are freed while the mixer is still open; subsystem_ stops after this body, when the
  // members are destroyed.
  for (const auto& [name, chunk] : clips_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
}

VoiceId SdlAudio::Play(std::string_view clip, float volume, bool loops) {
  Mix_Chunk* const chunk = isOpen_ ? Load(clip) : nullptr;
  if (!chunk) return VoiceId::None;
  // Comes before FreeChannel, so that a channel halted here can be used at once.
  if (!loops) MakeRoomForOneShot();
  const int channel = FreeChannel();
  channels_[channel] = {static_cast<VoiceId>(++lastVoice_), loops};
  // A channel keeps the volume of its last voice, so it is set before the clip starts.
  Mix_Volume(channel, MixerVolume(volume));
  Mix_PlayChannel(channel, chunk, loops ? kForever : 0);
  return channels_[channel].voice;
}

void SdlAudio::SetVolume(VoiceId voice, float volume) {
  if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, MixerVolume(volume));
}

void SdlAudio::Stop(VoiceId voice) {
  if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
}

void SdlAudio::SetPaused(bool paused) {
  if (isOpen_) (paused ? Mix_Pause : Mix_Resume)(kEveryChannel);
}

Mix_Chunk* SdlAudio::Load(std::string_view clip) {
  if (const auto found = clips_.find(clip); found != clips_.end()) return found->second;

  const std::string wav = assets_.Read(fmt::format("sound/{}.wav", clip)).value_or("");
  SDL_RWops* const stream = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
  Mix_Chunk* const chunk = Mix_LoadWAV_RW(stream, /*freesrc=*/1);
  if (!chunk) engine::LogError("Cannot load the clip {}: {}", clip, SDL_GetError());
  // A failure is kept as null, so a missing clip is read and logged once.
  clips_.emplace(clip, chunk);
  return chunk;
}

// The oldest gives way, being the nearest to its end.
void SdlAudio::MakeRoomForOneShot() {
  std::vector<VoiceId> playing;
  for (int index = 0; index < std::ssize(channels_); ++index) {
    if (!channels_[index].loops && Mix_Playing(index)) playing.push_back(channels_[index].voice);
  }
  // Voice numbers rise, so the smallest is the oldest.
  if (std::ssize(playing) >= kMaxOneShots) Stop(std::ranges::min(playing));
}

int SdlAudio::FreeChannel() {
  int channel = 0;
  while (channel < std::ssize(channels_) && Mix_Playing(channel)) ++channel;
  // With channels 0 to 2 busy, channel is 3 and the mixer is asked for 4.
  if (channel == std::ssize(channels_)) channels_.resize(Mix_AllocateChannels(channel + 1));
  return channel;
}

std::optional<int> SdlAudio::ChannelOf(VoiceId voice) const {
  // A voice that has ended is still found until its channel is given to a new one.
  const auto found = std::ranges::find(channels_, voice, &Channel::voice);
  if (found == channels_.end()) return std::nullopt;
  return static_cast<int>(found - channels_.begin());
}

}  // namespace platform
