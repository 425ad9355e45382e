#pragma once
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace ember {
class UiRect;
}

/// Two black bars that slide in from the top and bottom of the screen to frame
/// a cut-scene, and out again. The bars are "TopBox" and "BottomBox" under the
/// child "MyCanvas". Canvas y grows downward, so the top bar's viewed place is
/// below its home and the bottom bar's above it.
class DemoLetterbox : public ember::Component {
 public:
  enum class eLetterBoxState { OUT = 0, MOVING_IN = 1, IN = 2, MOVING_OUT = 3 };

  eLetterBoxState currentLetterBoxState = eLetterBoxState::OUT;
  ember::Ref<ember::Object> myCanvas;
  ember::Ref<ember::UiRect> topBox, bottomBox;
  glm::vec3 homePositionTop{0}, homePositionBottom{0};
  glm::vec3 viewedPositionTop{0}, viewedPositionBottom{0};
  float transitionTimeInSeconds = 1;
  float movementAmountInCanvasUnits = 125;
  glm::vec3 transitionStepSize{0};  // canvas units a second

  void Awake() override;
  void Start() override;
  void Update() override;

  /// Bars in for `duration` seconds of game time, then out; the slot buttons hide meanwhile.
  void ShowLetterboxTemporarily(float duration);
  ember::Routine LetterboxSequence(float duration);
  void moveInLetterBox();
  void moveOutLetterBox();
  void cancelLetterBox();

 private:
  void Place(ember::UiRect& bar, const glm::vec3& position);
  bool found_ = false;
};
