/*
 * Converts between a value and its 0..1 place on the track. Drags, key steps and SetValue share
 * one path, which clamps first and fires onValueChanged only if the result differs. LateUpdate
 * places fill and handle from the value, so a silent set shows too.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/ui_rect.h"

namespace ember {

float Slider::Clamp(float v) const {
  // Sorting the bounds lets a reversed range, such as 10 to 0, clamp as well.
  v = glm::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  return wholeNumbers ? std::round(v) : v;
}

float Slider::NormalizedValue() const {
  // Equal bounds would divide by zero.
  return maxValue == minValue ? 0.0f : (value_ - minValue) / (maxValue - minValue);
}

void Slider::SetValueWithoutNotify(float value) { value_ = Clamp(value); }

void Slider::SetValue(float value) {
  const float v = Clamp(value);
  if (v == value_) return;
  value_ = v;
  onValueChanged.Invoke(v);
}

void Slider::DragTo(glm::vec2 pixel) {
  const UiRect* rect = GetComponent<UiRect>();
  if (!rect) return;
  const ScreenRect r = rect->DrawnRect();
  const float t = r.Width() > 0 ? glm::clamp((pixel.x - r.min.x) / r.Width(), 0.0f, 1.0f) : 0.0f;
  SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::OnKeyDown() {
  // A keyed slider steps a tenth of its range, wrapping to the start.
  const float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
  // On 0..1, 0.95 steps to 1.05 and wraps to 0. The small tolerance lets a step that overshoots
  // the maximum by rounding error land on it instead of wrapping.
  SetValue(value_ + step > maxValue + 1e-4f ? minValue : value_ + step);
}

void Slider::LateUpdate() {
  Selectable::LateUpdate();
  const float t = NormalizedValue();
  if (UiRect* fill = fillRect.Get()) {
    fill->anchorMin = {0, 0};
    fill->anchorMax = {t, 1};
  }
  if (UiRect* handle = handleRect.Get()) {
    handle->anchorMin = {t, 0.5f};
    handle->anchorMax = {t, 0.5f};
  }
}

}  // namespace ember
