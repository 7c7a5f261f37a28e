#pragma once

#include <algorithm>
#include <span>
#include <string_view>

#include "engine/scene/node.h"

namespace engine {

/// One state of an `Animator`.
template <class Target>
struct AnimationClip {
  std::string_view trigger;
  float seconds = 1;
  /// Poses the target for `t` of 0 to 1.
  void (*pose)(Target& target, float t) = nullptr;
  /// The trigger that fires at its end; its own makes it loop. Without one the last pose stays.
  std::string_view next;
};

/// Plays one clip at a time out of a table that all animators of a kind share. Between clips it
/// costs nothing.
template <class Target>
class Animator final : public Component {
 public:
  Animator(Node& node, Target& target, std::span<const AnimationClip<Target>> clips)
      : Component(node), target_(target), clips_(clips) {
    SetEnabled(false);
  }

  /// Plays that clip from its start. An unknown trigger stops the animator.
  void SetTrigger(std::string_view trigger) {
    const auto clip = std::ranges::find(clips_, trigger, &AnimationClip<Target>::trigger);
    playing_ = clip == clips_.end() ? nullptr : &*clip;
    elapsed_ = 0;
    SetEnabled(playing_ != nullptr);
    if (playing_) playing_->pose(target_, 0);
  }

  /// The trigger of the clip that plays; empty when none does.
  std::string_view Playing() const { return playing_ ? playing_->trigger : std::string_view(); }

 private:
  void Update(float frameSeconds) override {
    elapsed_ += frameSeconds;
    const AnimationClip<Target>& clip = *playing_;
    clip.pose(target_, Clamp01(elapsed_ / clip.seconds));
    if (elapsed_ >= clip.seconds) SetTrigger(clip.next);
  }

  Target& target_;
  std::span<const AnimationClip<Target>> clips_;
  const AnimationClip<Target>* playing_ = nullptr;
  float elapsed_ = 0;
};

/// An endless idle motion: poses its node for `t` running from 0 to 1 in each period, while the
/// node is shown. Disabled, it leaves the pose of `t` = 0.
class Loop final : public Component {
 public:
  using Pose = std::function<void(Node& node, float t)>;

  Loop(Node& node, float periodSeconds, Pose pose)
      : Component(node), periodSeconds_(periodSeconds), pose_(std::move(pose)) {}

 private:
  void Update(float frameSeconds) override {
    t_ = std::fmod(t_ + frameSeconds / periodSeconds_, 1.0f);
    pose_(GetNode(), t_);
  }
  void OnDisable() override { pose_(GetNode(), t_ = 0); }

  float periodSeconds_;
  Pose pose_;
  float t_ = 0;
};

}  // namespace engine
