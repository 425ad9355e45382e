#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/core/world.h"

namespace ember {

/// Runs every tween of a world after LateUpdate. Tweens of a transform are
/// owned by its object; value tweens by the object or component given as
/// owner. A tween dies quietly with its owner. A new tween of a property
/// replaces the running one, whose completion is dropped; shakes add on top.
/// The default ease is OutQuad.
class Tweens : public System {
 public:
  explicit Tweens(World& world) : System(world) {}
  int Order() const override { return 100; }
  void LateFrame() override;
  void Shutdown() override { tweens_.clear(); }

  static Tweens& Of(World& world) { return world.Get<Tweens>(); }

  // --- transforms; positions and rotations in world space unless Local ---
  static Tween Move(Object& target, const glm::vec3& to, float seconds);
  static Tween MoveLocal(Object& target, const glm::vec3& to, float seconds);
  /// The shortest way to the Euler angles in degrees (or the quaternion).
  static Tween Rotate(Object& target, const glm::vec3& eulerTo, float seconds);
  static Tween Rotate(Object& target, const glm::quat& to, float seconds);
  static Tween RotateLocal(Object& target, const glm::vec3& eulerTo, float seconds);
  static Tween RotateLocal(Object& target, const glm::quat& to, float seconds);
  /// Turns by Euler degrees about the object's own axes; whole turns count
  /// (a spinning barrel: Spin({0, 0, 360}, 1).SetLoops(-1) with Ease::Linear).
  static Tween Spin(Object& target, const glm::vec3& degrees, float seconds);
  static Tween Scale(Object& target, const glm::vec3& to, float seconds);
  static Tween Scale(Object& target, float to, float seconds) { return Scale(target, glm::vec3(to), seconds); }

  // --- shakes: offsets in local space that end where they began ---------
  /// `vibrato` is shakes per second, `randomness` in degrees (0..180) how far
  /// each shake's direction strays from straight back; draws from the world's
  /// Random when it starts.
  static Tween ShakePosition(Object& target, float seconds, const glm::vec3& strength, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true);
  static Tween ShakePosition(Object& target, float seconds, float strength, int vibrato = 10, float randomness = 90,
                             bool fadeOut = true) {
    return ShakePosition(target, seconds, glm::vec3(strength), vibrato, randomness, fadeOut);
  }
  /// Strength in degrees about each axis.
  static Tween ShakeRotation(Object& target, float seconds, const glm::vec3& strength, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true);
  static Tween ShakeRotation(Object& target, float seconds, float strength, int vibrato = 10, float randomness = 90,
                             bool fadeOut = true) {
    return ShakeRotation(target, seconds, glm::vec3(strength), vibrato, randomness, fadeOut);
  }
  static Tween ShakeScale(Object& target, float seconds, const glm::vec3& strength, int vibrato = 10,
                          float randomness = 90, bool fadeOut = true);

  // --- values -----------------------------------------------------------
  /// A float property through its accessors (a material's alpha, a UI colour's
  /// alpha); `property` names it for replacement, nullptr for none.
  template <class Owner>
  static Tween Float(Owner& owner, const void* property, std::function<float()> get, std::function<void(float)> set,
                     float to, float seconds) {
    return AddFloat(OwnerObject(owner), owner.GetHandle(), property, std::move(get), std::move(set), to, seconds);
  }
  /// The same as Float, named for alpha.
  template <class Owner>
  static Tween Fade(Owner& owner, const void* property, std::function<float()> get, std::function<void(float)> set,
                    float to, float seconds) {
    return Float(owner, property, std::move(get), std::move(set), to, seconds);
  }
  /// A value from `from` to `to`, handed to `update` each frame.
  template <class Owner>
  static Tween Value(Owner& owner, float from, float to, float seconds, std::function<void(float)> update,
                     const void* property = nullptr) {
    return AddValue(OwnerObject(owner), owner.GetHandle(), property, glm::vec4(from), glm::vec4(to), seconds,
                    [update = std::move(update)](const glm::vec4& v) { update(v.x); });
  }
  template <class Owner>
  static Tween Value(Owner& owner, const glm::vec3& from, const glm::vec3& to, float seconds,
                     std::function<void(glm::vec3)> update, const void* property = nullptr) {
    return AddValue(OwnerObject(owner), owner.GetHandle(), property, glm::vec4(from, 0), glm::vec4(to, 0), seconds,
                    [update = std::move(update)](const glm::vec4& v) { update(glm::vec3(v)); });
  }
  /// Colours (glm::vec4).
  template <class Owner>
  static Tween Value(Owner& owner, const glm::vec4& from, const glm::vec4& to, float seconds,
                     std::function<void(glm::vec4)> update, const void* property = nullptr) {
    return AddValue(OwnerObject(owner), owner.GetHandle(), property, from, to, seconds,
                    [update = std::move(update)](const glm::vec4& v) { update(v); });
  }

  // --- control ----------------------------------------------------------
  /// Kills every tween of the object (its transform and what it owns);
  /// returns how many. With `complete` they jump to their end first.
  static int Kill(Object& target, bool complete = false);
  void PauseAll();
  void PlayAll();
  void KillAll();
  size_t ActiveCount() const;

 private:
  static Object& OwnerObject(Object& object) { return object; }
  static Object& OwnerObject(Component& component) { return component.Owner(); }
  static Tween AddFloat(Object& object, Handle owner, const void* property, std::function<float()> get,
                        std::function<void(float)> set, float to, float seconds);
  static Tween AddValue(Object& object, Handle owner, const void* property, glm::vec4 from, glm::vec4 to, float seconds,
                        std::function<void(const glm::vec4&)> update);
  static Tween Add(Object& object, Handle owner, const void* property, int channel,
                   std::unique_ptr<detail::TweenTrack> track, float seconds);
  void Advance(detail::TweenState& tween, float dt);
  void Finish(detail::TweenState& tween);

  std::vector<std::shared_ptr<detail::TweenState>> tweens_;
  bool pausedAll_ = false;
};

}  // namespace ember
