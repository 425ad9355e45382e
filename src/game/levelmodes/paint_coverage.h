#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace ember {
class Image;
}

/// How much of a car a spraying tool has covered: the car's surface is laid
/// out as patches, each hidden until the tool's nozzle passes within `radius`
/// of it while the spray is held; the share of patches shown fills `filler`.
/// The grinder's bare metal and the new paint both use it.
class PaintCoverage : public ember::Component {
 public:
  ember::Ref<ember::Object> nozzle;              // the tip of the tool in the hand
  std::vector<ember::Ref<ember::Object>> spots;  // patches shown once covered
  ember::Ref<ember::Image> filler;               // 0 to 1
  float radius = 0.45f;                          // metres
  bool spraying = false;                         // the spray button is held
  ember::Event<> onCovered;                      // the last patch is covered

  void Start() override;
  void Update() override;
  void StartSpray() { spraying = true; }
  void StopSpray() { spraying = false; }
  float Coverage() const;

 private:
  std::vector<bool> covered_;
  int count_ = 0;
  bool done_ = false;
};
