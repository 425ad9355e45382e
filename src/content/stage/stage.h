#pragma once
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"

/// What the cut-scenes of every mode share: camera flights through a list of
/// shots, the camera that takes the view while one plays, and the bobbing
/// arrows that point the player on.
namespace ember {
struct Material;
}

namespace ember::stage {

/// A stop on the camera's way: when (seconds), where it is and what it looks at.
struct Shot {
  float time;
  glm::vec3 eye;
  glm::vec3 lookAt;
};

/// Pitch (down is positive) and heading of a look from `eye` toward `at`, in degrees.
glm::vec3 LookAngles(const glm::vec3& eye, const glm::vec3& at);

/// Samples a smooth path through the shots into a clip of the object's own
/// position and rotation. `easeEnds` eases out of the first shot and into the
/// last, so a hand-over to the player's view does not jolt.
std::shared_ptr<AnimationClip> CameraFlight(const std::string& name, const std::vector<Shot>& shots,
                                            bool easeEnds = true);

/// A bright arrow pointing down, some 0.9 m long.
MeshData ArrowModel();

/// What every guide arrow is drawn with: its mesh and its glowing material.
struct ArrowLook {
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
};
ArrowLook GuideArrowLook();
/// A bobbing guide arrow under `parent`, for the caller to put in place.
Object& AddGuideArrow(World& world, Object& parent, const std::string& name, const ArrowLook& look);
/// A group of guide arrows at the world points `spots`, hidden until its step shows it.
Ref<Object> GuideArrows(World& world, Object& parent, const std::string& name, const std::vector<glm::vec3>& spots);

/// Bobs and turns a guide arrow so it catches the eye from afar.
class ArrowBob : public Component {
 public:
  glm::vec3 home{0};
  void Start() override;
  void Update() override;
};

/// While shown, the view it holds is the only one drawn: the player's camera
/// underneath is switched off, and back on when this one goes.
class TakesTheView : public Component {
 public:
  Ref<Camera> covered;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool switchedOff_ = false;
};

/// Runs an action each time its object is shown.
class WhenShown : public Component {
 public:
  std::function<void()> action;
  void OnEnable() override {
    if (action) action();
  }
};

/// A cut-scene camera under `parent`: the object to animate, with its lens a
/// child, drawn over the player's view (which it switches off while shown).
Object& AddCutsceneCamera(World& world, Object& parent, const std::string& name, float fieldOfView = 62);

/// A static piece of a place at `at`, turned `yaw` degrees, with an optional
/// blocking box (its centre in the piece's space).
Object& Piece(World& world, Object& parent, const char* name, std::shared_ptr<Mesh> mesh,
              const std::shared_ptr<Material>& material, glm::vec3 at, float yaw, glm::vec3 box = glm::vec3(0),
              glm::vec3 boxCentre = glm::vec3(0));

/// A long static stretch of ground from `from` to `to` on x, made in spans cut
/// every 16 metres (`build(spanFrom, spanTo, span)`, each mesh kept in the
/// world's resources as "model/PARENT/NAME" and the span's number). Each span takes
/// light only from the lamps near it, where one long piece would be shaded by
/// every lamp in view at each of its pixels.
void SpannedGround(World& world, Object& parent, const std::string& name, float from, float to,
                   const std::function<MeshData(float, float, int)>& build, const std::shared_ptr<Material>& material,
                   glm::vec3 at);

/// A trigger box standing on the ground at `at`: what walks or drives into
/// it is reported to the object's components.
Object& TriggerZone(World& world, Object& parent, const std::string& name, glm::vec3 at, glm::vec3 size);

}  // namespace ember::stage
