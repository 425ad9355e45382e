#pragma once
#include <glm/glm.hpp>

#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "kits/firstperson/first_person_controller.h"
#include "tools/autoplay/driver.h"

/// The fingers of a walking player: the stick on the left, the look drag on
/// the right, and the moves the scripts make with them.
namespace emberwood::autoplay {

constexpr int kStick = 1, kLook = 2;
constexpr glm::vec2 kStickHome{0.18f, 0.72f};
constexpr glm::vec2 kLookHome{0.72f, 0.5f};

/// The look finger dragging across the right of the screen: lifted when it
/// nears an edge and put down at home on the next frame's step.
class LookDrag {
 public:
  explicit LookDrag(Driver& d) : d_(d) { d_.Down(kLook, at_); }
  /// One frame's move, in shares of the screen.
  void By(glm::vec2 delta);
  void Lift() { d_.Up(kLook); }

 private:
  Driver& d_;
  glm::vec2 at_ = kLookHome;
  bool lifted_ = false;
};

/// The look drag that turns the view by these degrees (yaw right, pitch down).
glm::vec2 LookShare(float yawDegrees, float pitchDegrees);

/// Degrees from +z toward +x of the line from `from` to `to`.
float YawTo(glm::vec3 from, glm::vec3 to);
/// Metres between two points, seen from above.
float Flat(glm::vec3 a, glm::vec3 b);
/// A point `radius` metres from the origin on a bearing in degrees.
glm::vec3 OnBearing(float degrees, float radius);
/// The root object of that name nearest to `from`, or none.
ember::Object* NearestNamed(ember::World& world, const std::string& name, glm::vec3 from);
/// The centre of an interface element as a share of the screen.
glm::vec2 ShareOf(Driver& d, const ember::Object& element);

/// Steers the view toward `target` with the look finger and walks with the
/// stick until within `near` metres; turns on the spot when far off course.
ember::Routine WalkTo(Driver& d, ember::kits::FirstPersonController* walker, glm::vec3 target, float near);
/// Turns the view onto `target` (yaw only) without walking.
ember::Routine Face(Driver& d, ember::kits::FirstPersonController* walker, glm::vec3 target);

/// Steps back with the stick until `target` is at least `distance` metres away.
ember::Routine BackAway(Driver& d, ember::kits::FirstPersonController* walker, glm::vec3 target, float distance);
/// Tips the view up or down to `degrees` of pitch (positive looks down).
ember::Routine PitchTo(Driver& d, ember::kits::FirstPersonController* walker, float degrees);
/// Goes to arm's length of something lying on the ground and lowers the view
/// onto it until `button` (the use button) shows; `offered` tells whether it did.
ember::Routine LookDownAt(Driver& d, ember::kits::FirstPersonController* walker, glm::vec3 target,
                          ember::Ref<ember::Object> button, bool* offered);

}  // namespace emberwood::autoplay
