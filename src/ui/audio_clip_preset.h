/*
 * Names the sound clips as compile-time constants, so that a misspelt constant fails to compile
 * where a misspelt string would not. Each constant is spelt exactly like the text it holds,
 * capitals included.
 */
#pragma once

#include <string_view>

namespace ui {

using AudioClip = std::string_view;

/// The packaged clips.
namespace AudioClipPreset {
// An `AudioClip` does not own its characters. These views point at string literals, which live as
// long as the program; a clip made from a temporary string would be left dangling.
inline constexpr AudioClip homeMusic = "homeMusic";
inline constexpr AudioClip gameplayMusic = "gameplayMusic";
inline constexpr AudioClip defaultButtonSound = "defaultButtonSound";
inline constexpr AudioClip defaultPopupSound = "defaultPopupSound";
inline constexpr AudioClip sfx_ClickHole = "sfx_ClickHole";
inline constexpr AudioClip sfx_HoleDisappear = "sfx_HoleDisappear";
inline constexpr AudioClip sfx_Blender = "sfx_Blender";
inline constexpr AudioClip sfx_PourWater = "sfx_PourWater";
inline constexpr AudioClip sfx_HumanJump = "sfx_HumanJump";
inline constexpr AudioClip sfx_ArrangeLineUp = "sfx_ArrangeLineUp";
inline constexpr AudioClip sfx_CupMove = "sfx_CupMove";
inline constexpr AudioClip sfx_PutCupDown = "sfx_PutCupDown";
inline constexpr AudioClip sfx_Win = "sfx_Win";
inline constexpr AudioClip sfx_Lose = "sfx_Lose";
inline constexpr AudioClip BuyGoldSound = "BuyGoldSound";
inline constexpr AudioClip sfx_Ting = "sfx_Ting";
inline constexpr AudioClip soundCollect = "soundCollect";
inline constexpr AudioClip sfx_bombExploded = "sfx_bombExploded";
}  // namespace AudioClipPreset

}  // namespace ui
