#pragma once
#include <glm/glm.hpp>

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "tools/autoplay/driver.h"

namespace ember {
class Object;
namespace kits {
class FirstPersonController;
}
}  // namespace ember

class Ai;
class GameManager;

namespace emberwood::autoplay {

class Driver;

// What a player's thumbs do in the forest, shared by the scripts: the left
// thumb holds the stick, the right one drags the view. Positions are shares
// of the screen.
inline constexpr int kStickFinger = 1, kLookFinger = 2;
inline constexpr glm::vec2 kStickHome{0.18f, 0.72f};
inline constexpr glm::vec2 kLookHome{0.72f, 0.5f};

/// Degrees of heading from one point toward another, as the player's yaw counts them.
float YawTo(glm::vec3 from, glm::vec3 to);
float FlatDistance(glm::vec3 a, glm::vec3 b);
/// A point `radius` metres from the camp's fire on a bearing (degrees from +z towards +x).
glm::vec3 OnBearing(float degrees, float radius);

/// The child of `group` whose bearing from the camp's middle is nearest `degrees`.
ember::Object* NearestBearing(const ember::Object& group, float degrees);

/// Raised by a script's lookout when the player must drop what they are
/// doing (a wolf coming, dusk far from the fire): walks stop where they are
/// and the long tasks hand back; the script lowers it before it acts again.
inline bool breakOff = false;

/// Steers the view toward `target` and walks with the stick until within
/// `near` metres; turns on the spot when far off course, and stops when
/// something holds the player up.
ember::Routine WalkTo(Driver& d, ember::kits::FirstPersonController* walker, glm::vec3 target, float near);
/// Turns the view onto `target` (heading only) without walking.
ember::Routine Face(Driver& d, ember::kits::FirstPersonController* walker, glm::vec3 target);
/// Drags the view slowly down (or up when `step` is negative) until `done`
/// holds or the view has moved `steps` times; sets `reached`.
ember::Routine TiltUntil(Driver& d, std::function<bool()> done, int steps, float step, bool* reached);
/// Tilts the view down a little at a time until `button` shows, or gives up after `steps`.
ember::Routine LookDownUntil(Driver& d, const ember::Object& button, int steps);
/// Drags the view back up (or down) until it looks level.
ember::Routine LevelView(Driver& d, ember::kits::FirstPersonController* walker);
/// Waits while the opening cut-scene plays (the first play only).
ember::Routine WatchOpening(Driver& d);

/// Where the look finger goes down: its home, or, when a button shows
/// there (a narrow screen crowds them), the first free spot near it, as a
/// thumb finds bare screen to drag on.
glm::vec2 LookHome(const Driver& d);

/// The look finger dragging across the right of the screen: lifted when it
/// nears an edge and put down at home on the next frame's step.
class LookDrag {
 public:
  explicit LookDrag(Driver& d);
  /// One frame's move, in shares of the screen.
  void By(glm::vec2 delta);
  void Lift() { d_.Up(kLookFinger); }

 private:
  Driver& d_;
  glm::vec2 at_;
  bool lifted_ = false;
};

/// The look drag that turns the view by these degrees (yaw right, pitch down).
glm::vec2 LookShare(const Driver& d, float yawDegrees, float pitchDegrees);

/// The root object of that name nearest to `from`, or none.
ember::Object* NearestNamed(ember::World& world, const std::string& name, glm::vec3 from);
/// Steps back with the stick until `target` is at least `distance` metres away.
ember::Routine BackAway(Driver& d, ember::kits::FirstPersonController* walker, glm::vec3 target, float distance);
/// Turns the view, heading and pitch, onto a point that may move, until the
/// middle of the view is within `tolerance` degrees of it or `frames` pass;
/// `onTarget` tells which. The eye is `eyeHeight` over the player's feet.
ember::Routine AimAt(Driver& d, ember::kits::FirstPersonController* walker, std::function<glm::vec3()> target,
                     float tolerance, int frames, bool* onTarget, float eyeHeight = 1.62f);
/// Tips the view up or down to `degrees` of pitch (positive looks down).
ember::Routine PitchTo(Driver& d, ember::kits::FirstPersonController* walker, float degrees);
/// Goes to arm's length of something lying on the ground and lowers the view
/// onto it until `button` (the use button) shows; `offered` tells whether it did.
ember::Routine LookDownAt(Driver& d, ember::kits::FirstPersonController* walker, glm::vec3 target,
                          ember::Ref<ember::Object> button, bool* offered);

/// Follows an animal with stick and look, the view pitched onto it, and taps
/// the attack button whenever it is within the axe's reach and in the middle
/// of the view, until it falls or `seconds` of play pass; `shots` takes the
/// pictures "prey-near" and "first-blow" on the way.
ember::Routine RunDown(Driver& d, ember::kits::FirstPersonController* walker, ember::Ref<Ai> prey,
                       ember::Ref<ember::Object> attack, bool* killed, bool shots = false, float seconds = 200);

/// Takes the axe to each wolf within `within` metres that would bite, as a
/// player must before standing still out there; a new one may come while the
/// last falls, and a wolf that will not be caught is left after 15 s.
ember::Routine FendOffWolves(Driver& d, ember::kits::FirstPersonController* walker, GameManager* hub, float within);

/// A meal of the meat in the bag when the stomach is below `below` (a hungry
/// body heals slowly, an empty one not at all), then the axe back in hand.
ember::Routine EatWhenHungry(Driver& d, GameManager* hub, float below = 70);

/// Goes to the camp's crafting table and opens it with the use button, as the
/// interaction ray offers it; `opened` tells whether the panel came up.
ember::Routine OpenCraftingTable(Driver& d, ember::kits::FirstPersonController* walker, GameManager* hub, bool* opened);

/// Out through the camp's gate and some way down the lake path, past the
/// reach of the fire's safety, where the night's monsters look for a player.
ember::Routine OutOnTheLakePath(Driver& d, ember::kits::FirstPersonController* walker);
/// Stays out there with no fight in them, as a player who gives up does: waits
/// for the night and whatever it sends, turning to face what comes, until the
/// player dies or `seconds` of play pass; `dead` tells which.
ember::Routine GiveUpToTheNight(Driver& d, ember::kits::FirstPersonController* walker, GameManager* hub, float seconds,
                                bool* dead);

}  // namespace emberwood::autoplay
