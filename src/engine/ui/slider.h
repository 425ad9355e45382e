#pragma once
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/selectable.h"

namespace ember {

class UiRect;

/// A value picked by dragging along a track, left (min) to right (max).
/// The fill stretches from the left to the value; the handle sits on it.
class Slider : public Selectable {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Ref<UiRect> fillRect;
  Ref<UiRect> handleRect;
  Event<float> onValueChanged;

  Slider() { pressedScale = 1; }  // a shrinking track would move under the finger

  float Value() const { return value_; }
  float NormalizedValue() const;
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

  void OnPointerDown(const PointerEvent& e) override { DragTo(e.position); }
  void OnPointerDrag(const PointerEvent& e) override { DragTo(e.position); }
  void OnKeyDown() override;
  void LateUpdate() override;

 private:
  void DragTo(glm::vec2 pixel);
  float Clamp(float value) const;
  float value_ = 0;
};

}  // namespace ember
