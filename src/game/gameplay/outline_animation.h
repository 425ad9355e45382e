#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ember {
class MeshRenderer;
}

/// Pulses the outline of its object: the width runs from startWidth up to
/// EndWidth and back, `speed` units a second.
class OutlineAnimation : public ember::Component {
 public:
  float startWidth = 1, EndWidth = 5, speed = 1;

  void Start() override;
  void Update() override;
  float Width() const { return width_; }

 private:
  ember::Ref<ember::MeshRenderer> outline_;
  double started_ = 0;
  float width_ = 0;
};
