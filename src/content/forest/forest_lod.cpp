/*
 * Switches the undergrowth, near trees and far trees of each chunk by its horizontal distance from
 * the viewing camera, once at start and then at intervals.
 */
#include "content/forest/forest_lod.h"

#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace ember::forest {
namespace {

void Show(const Ref<Object>& object, bool active) {
  if (Object* o = object.Get(); o && o->ActiveSelf() != active) o->SetActive(active);
}

Object* Viewer(World& world) {
  if (Object* tagged = world.FindWithTag("MainCamera")) return tagged;
  Camera* camera = world.FindObjectOfType<Camera>();
  return camera ? &camera->Owner() : nullptr;
}

}  // namespace

void ForestLod::Apply(const glm::vec3& position) {
  const glm::vec2 viewer(position.x, position.z);
  for (Chunk& chunk : chunks) {
    const float d = glm::distance(viewer, chunk.centre);
    Show(chunk.undergrowth, d < undergrowthDistance);
    Show(chunk.nearTrees, d < nearDistance);
    // The exact complement of the near test, so one tree set shows at any distance: at 30 m it is
    // the far one.
    Show(chunk.farTrees, d >= nearDistance);
  }
}

void ForestLod::Start() {
  if (Object* viewer = Viewer(GetWorld())) Apply(viewer->transform.Position());
}

void ForestLod::Update() {
  // Unscaled time keeps the checks running while game time is slowed or stopped.
  wait_ -= GetWorld().time.unscaledDeltaTime;
  if (wait_ > 0) return;
  wait_ = interval;
  if (Object* viewer = Viewer(GetWorld())) Apply(viewer->transform.Position());
}

}  // namespace ember::forest
