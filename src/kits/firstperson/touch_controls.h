#pragma once
#include <glm/glm.hpp>

#include <cstdint>

#include "engine/core/component.h"

namespace ember::kits {

/// Turns fingers, keys and the mouse into a walk vector and a look motion.
/// A finger that lands on the left part of the screen (and not on a button)
/// becomes a floating stick centred where it landed; one on the right turns
/// the view as it drags. Each finger keeps its role until it lifts.
class TouchControls : public Component {
 public:
  /// Share of the screen width, from the left, where a finger makes the stick.
  float stickZone = 0.45f;
  /// Stick travel for full speed, as a share of the screen height.
  float stickRadius = 0.12f;
  /// Degrees the view turns for a drag across the whole screen height.
  float touchLookDegrees = 150;
  /// Degrees per pixel of captured mouse motion on a desktop.
  float mouseLookDegrees = 0.12f;

  /// On a desktop the mouse turns the view while captured; panels free it.
  bool captureMouse = true;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  /// -1..1 on each axis: x strafes right, y walks forward.
  glm::vec2 Move() const { return move_; }
  /// Degrees to turn this frame: x yaw right, y pitch down.
  glm::vec2 Look() const { return look_; }
  bool RunHeld() const { return run_; }
  bool JumpPressed() const { return jump_; }
  bool InteractPressed() const { return interact_; }

  /// Where the floating stick sits on screen, for drawing it.
  bool StickActive() const { return stickId_ != kNone; }
  glm::vec2 StickCenter() const { return stickCenter_; }
  glm::vec2 StickKnob() const { return stickKnob_; }
  float StickRadiusPixels() const;

 private:
  static constexpr int64_t kNone = INT64_MIN;
  void ReadTouches();
  void ReadKeys();

  int64_t stickId_ = kNone;
  int64_t lookId_ = kNone;
  glm::vec2 stickCenter_{0};
  glm::vec2 stickKnob_{0};
  glm::vec2 move_{0};
  glm::vec2 look_{0};
  bool run_ = false;
  bool jump_ = false;
  bool interact_ = false;
};

}  // namespace ember::kits
