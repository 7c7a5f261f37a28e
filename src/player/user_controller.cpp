/*
 * Keeps the player's picture, frame and name in the preferences, writing each value as given and
 * forcing the two ids into range only when they are read.
 */
#include "player/user_controller.h"

#include <algorithm>

#include "engine/device/preferences.h"

namespace player {
namespace {

constexpr std::string_view kAvatarKey = "AvatarId";
constexpr std::string_view kFrameKey = "FrameId";
constexpr std::string_view kNameKey = "UserName";

}  // namespace

int UserController::AvatarId() const {
  // With 12 pictures the valid ids are 0 to 11, so a stored 15 reads as 11 and -3 as 0.
  return std::clamp(preferences_.GetInt(kAvatarKey), 0, kAvatarCount - 1);
}

void UserController::SetAvatarId(int id) { preferences_.SetInt(kAvatarKey, id); }

int UserController::FrameId() const {
  return std::clamp(preferences_.GetInt(kFrameKey), 0, kFrameCount - 1);
}

void UserController::SetFrameId(int id) { preferences_.SetInt(kFrameKey, id); }

std::string UserController::UserName() const { return preferences_.GetString(kNameKey); }

void UserController::SetUserName(std::string_view name) { preferences_.SetString(kNameKey, name); }

}  // namespace player
