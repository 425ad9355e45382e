#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace ember {
class Image;
}

/// How much of a car a spraying tool has covered: the car's surface is laid
/// out as patches, each hidden until the tool reaches it while the spray is
/// held; the share of patches shown fills `filler`. With no `reach` a patch is
/// reached within `radius` of the nozzle's tip; with one, the spray runs along
/// the nozzle's forward axis for `reach` metres and lands where it first meets
/// the skin: the patches facing it (a patch faces along its up axis) whose
/// plane it crosses within `radius` of their middle, nearest first, so the far
/// side of the car stays as it was. The grinder's bare metal and the new paint
/// both use it.
class PaintCoverage : public ember::Component {
 public:
  ember::Ref<ember::Object> nozzle;              // the tip of the tool in the hand
  std::vector<ember::Ref<ember::Object>> spots;  // patches shown once covered
  ember::Ref<ember::Image> filler;               // 0 to 1
  float radius = 0.45f;                          // metres
  float reach = 0;                               // metres along the nozzle; 0: around the tip only
  bool spraying = false;                         // the spray button is held
  ember::Event<> onCovered;                      // the last patch is covered

  void Start() override;
  void Update() override;
  void StartSpray() { spraying = true; }
  void StopSpray() { spraying = false; }
  float Coverage() const;
  /// Metres along a ray from `from` (direction `aim`, of unit length) to where
  /// it would first land on the patches, covered or not; -1 when it misses.
  /// The tool's hold turns its nozzle onto that point under the player's aim.
  float SurfaceAlong(const glm::vec3& from, const glm::vec3& aim) const;

 private:
  float Along(size_t i, const glm::vec3& from, const glm::vec3& aim) const;
  std::vector<bool> covered_;
  int count_ = 0;
  bool done_ = false;
};
