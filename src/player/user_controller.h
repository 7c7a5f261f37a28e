#pragma once

#include <string>
#include <string_view>

namespace engine {
class Preferences;
}

namespace player {

inline constexpr int kAvatarCount = 12;
inline constexpr int kFrameCount = 12;

/// How the player appears to themselves and in events. The store is its only state; the ids read
/// as one of the pictures whatever is stored.
class UserController {
 public:
  explicit UserController(engine::Preferences& preferences) : preferences_(preferences) {}

  int AvatarId() const;
  void SetAvatarId(int id);
  int FrameId() const;
  void SetFrameId(int id);
  std::string UserName() const;
  void SetUserName(std::string_view name);

 private:
  engine::Preferences& preferences_;
};

}  // namespace player
