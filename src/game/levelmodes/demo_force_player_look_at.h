#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

class DemoLetterbox;

/// Sits on the object to be looked at: under the letterbox, turns the player's
/// view smoothly toward it for a while, then gives the view back.
class DemoForcePlayerLookAt : public ember::Component {
 public:
  float gazeCounter = 0;  // seconds of the turn left
  glm::vec3 currentFocusPosition{0};
  float focusLerpFactor = 5;  // share of the way per second
  float delayCounter = 0;     // seconds held before the turn starts
  ember::Ref<DemoLetterbox> myLetterBoxCanvas;

  void forceLookAt(float gazeDuration, float lerpFactor, float delay);
  void Update() override;
};
