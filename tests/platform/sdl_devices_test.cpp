/*
 * Runs the SDL side of the platform against real SDL objects that need no screen, sound card or
 * gamepad: a software renderer over a 1x1 surface, a named audio driver and a virtual joystick.
 * Each test builds the device it needs from the fixture's assets and checks what comes back
 * through ids, SDL queries or a callback. Texture, glyph and voice tests fill a device until
 * places are reused, then check that old ids do no harm.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "engine/graphics/picture_catalog.h"
#include "platform/sdl/glyph_atlas.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_fonts.h"
#include "platform/sdl/sdl_haptics.h"
#include "platform/sdl/sdl_input.h"
#include "platform/storage/file_assets.h"

namespace platform {
namespace {

using engine::Font;

struct SdlDevices : testing::Test {
  // SDL reads this hint when audio starts, so call it before constructing SdlAudio. Override
  // priority makes it win over a driver set in the environment.
  static void UseAudioDriver(const char* name) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE);
  }

  FileAssets assets{FileAssets::FindFolder()};
};

TEST_F(SdlDevices, APressIsPlacedInTheGamesPixelsOnADenseWideWindow) {
  // At 3:4 a height of 1200 leaves a width of 900, centred with bars of (2000 - 900) / 2 = 550.
  Viewport viewport = Viewport::Fit(2000, 1200, 0.75f);
  viewport.pixelsPerPoint = 2;
  EXPECT_EQ(viewport.area, (PixelRect{550, 0, 900, 1200}));
  EXPECT_EQ(Viewport::Fit(2000, 1200, std::nullopt).area.width, 2000);

  // Mouse events come in points: 300 * 2 - 550 = 50 across and 9 * 2 = 18 down.
  SDL_Event event{
      .button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 300, .y = 9}};
  EXPECT_EQ(std::get<engine::PointerChanged>(TranslateInput(event, viewport).value()).pixel,
            (engine::Vec2{50, 18}));

  // On a bar no press begins, but one that began in the game must end.
  event.button.x = 100;
  EXPECT_FALSE(TranslateInput(event, viewport));
  event.type = SDL_MOUSEBUTTONUP;
  EXPECT_TRUE(TranslateInput(event, viewport));
}

TEST_F(SdlDevices, FontsKernAndStandInForWhatTheyLack) {
  SdlFonts fonts(assets);
  // The last argument is the following character, with 0 for none; kerning pulls V in under A.
  EXPECT_LT(fonts.Advance(Font::Label, 'A', 'V'), fonts.Advance(Font::Label, 'A', 0));
  EXPECT_EQ(fonts.Advance(Font::Label, U'\U0010FFFD', 0), fonts.Advance(Font::Label, '?', 0));
  EXPECT_NEAR(fonts.CapHeight(Font::Label), 0.7f, 0.1f);
}

TEST_F(SdlDevices, AReleasedTextureLoadsAgainInTheFreedPlace) {
  // The renderer draws into this surface, so it is declared first and destroyed last.
  const Owned<SDL_Surface> target(SDL_CreateRGBSurface(0, 1, 1, 32, 0, 0, 0, 0));
  SdlRenderer renderer(Owned<SDL_Renderer>(SDL_CreateSoftwareRenderer(target.get())), assets);
  const std::string page = engine::PictureCatalog(assets).PageFiles().front();
  const engine::TextureId first = renderer.LoadTexture(page);
  ASSERT_NE(first, engine::TextureId::None);
  const engine::TextureId glyphs = renderer.CreateTexture(16);

  renderer.ReleaseTexture(page);
  EXPECT_EQ(renderer.Native(first), nullptr);
  renderer.ReleaseTexture(page);  // No longer loaded: left alone.
  // The new texture takes the released id, so the page must come back under another one.
  EXPECT_EQ(renderer.CreateTexture(16), first);
  const engine::TextureId again = renderer.LoadTexture(page);
  EXPECT_NE(again, first);
  EXPECT_NE(again, glyphs);
  int width = 0;
  EXPECT_EQ(SDL_QueryTexture(renderer.Native(again), nullptr, nullptr, &width, nullptr), 0);
  EXPECT_GT(width, 0);
  // A page that is already loaded keeps its id.
  EXPECT_EQ(renderer.LoadTexture(page), again);
}

TEST_F(SdlDevices, TheGlyphAtlasReusesItsPagesOnceItHasGrownLarge) {
  const Owned<SDL_Surface> target(SDL_CreateRGBSurface(0, 1, 1, 32, 0, 0, 0, 0));
  SdlRenderer renderer(Owned<SDL_Renderer>(SDL_CreateSoftwareRenderer(target.get())), assets);
  GlyphAtlas atlas(renderer);
  const GlyphMask huge{0, 0, 600, 600, std::vector<std::uint8_t>(600 * 600, 255)};

  const engine::Glyph first = atlas.Add(0, huge);
  // One glyph is too little to trim, so key 0 survives; after eight, the same call drops it.
  atlas.Trim();
  ASSERT_TRUE(atlas.Find(0));
  for (int key = 1; key < 8; ++key) EXPECT_NE(atlas.Add(key, huge).texture, first.texture);
  atlas.Trim();
  EXPECT_FALSE(atlas.Find(0));
  EXPECT_EQ(atlas.Add(0, huge).texture, first.texture);
}

TEST_F(SdlDevices, ManyOneShotsNeverCutALoopAndAStaleVoiceStopsNothing) {
  UseAudioDriver("dummy");
  SdlAudio audio(assets);
  const engine::VoiceId loop = audio.Play("sfx_Blender", 1, true);
  // The music is long enough for none of these to end by itself.
  const engine::VoiceId oldest = audio.Play("homeMusic", 1, false);
  for (int shot = 0; shot < 100; ++shot) audio.Play("homeMusic", 1, false);
  // The later shots have already pushed this voice out, so stopping it must not silence whichever
  // shot plays now.
  audio.Stop(oldest);
  // The extra one is the loop, which does not count towards the one-shot limit.
  EXPECT_EQ(Mix_Playing(-1), SdlAudio::kMaxOneShots + 1);
  audio.Stop(loop);
  EXPECT_EQ(Mix_Playing(-1), SdlAudio::kMaxOneShots);
  EXPECT_EQ(audio.Play("noSuchClip", 1, false), engine::VoiceId::None);
}

TEST_F(SdlDevices, WithoutAnAudioDeviceNothingPlays) {
  // SDL has no driver of this name, so opening audio fails.
  UseAudioDriver("none");
  SdlAudio audio(assets);
  const engine::VoiceId voice = audio.Play("homeMusic", 1, true);
  audio.SetVolume(voice, 0.5f);
  audio.SetPaused(true);
  EXPECT_EQ(voice, engine::VoiceId::None);
}

TEST_F(SdlDevices, APulseRumblesAControllerPluggedInLater) {
  // Built before the controller is attached, so a pulse has to reach a device that was absent at
  // construction.
  SdlHaptics haptics;
  int strength = 0;
  const SDL_VirtualJoystickDesc controller{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                           .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                           .naxes = SDL_CONTROLLER_AXIS_MAX,
                                           .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
                                           .userdata = &strength,
                                           .Rumble = [](void* seen, Uint16 low, Uint16 high) {
                                             *static_cast<int*>(seen) = low + high;
                                             // Zero tells SDL that the rumble succeeded.
                                             return 0;
                                           }};
  const int device = SDL_JoystickAttachVirtualEx(&controller);
  haptics.Pulse(engine::TypeTaptic::Light);
  const int light = strength;
  haptics.Pulse(engine::TypeTaptic::Heavy);
  EXPECT_GT(light, 0);
  EXPECT_GT(strength, light);
  // The device holds a pointer to the local strength, so it is detached before that goes out of
  // scope.
  SDL_JoystickDetachVirtual(device);
}

}  // namespace
}  // namespace platform
