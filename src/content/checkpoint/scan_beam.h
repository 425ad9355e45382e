#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"

class ClothScaner;

namespace ember {
class Camera;
}

namespace ember::checkpoint {

/// What the cloth scanner's beam finds: while the scanner is in hand and the
/// view rests on the person being examined for `sweepSeconds`, it reports the
/// clothes once for that person: stains of infection, the signs of a half
/// infection, or nothing.
class ScanBeam : public Component {
 public:
  Ref<ClothScaner> scanner;
  Ref<Camera> eye;
  float reach = 6;            // metres from the eye
  float sweepSeconds = 1.5f;  // of aim on the person

  void Update() override;

 private:
  const void* scanned_ = nullptr;  // the person last reported, so each is reported once
  float aimed_ = 0;
};

}  // namespace ember::checkpoint
