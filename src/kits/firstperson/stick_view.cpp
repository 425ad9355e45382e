/*
 * Lays a ring and a knob over the live touch stick, converting screen pixels to canvas units by
 * dividing by the canvas scale.
 */
#include "kits/firstperson/stick_view.h"

#include "engine/ui/ui_rect.h"
#include "kits/firstperson/touch_controls.h"

namespace ember::kits {

void StickView::LateUpdate() {
  if (!controls || !ring || !knob) return;
  const bool shown = controls->StickActive();
  ring->Owner().SetActive(shown);
  knob->Owner().SetActive(shown);
  if (!shown) return;
  const float scale = ring->CanvasScale();
  if (scale <= 0) return;
  // A radius of 120 pixels at scale 2 gives a ring 120 units wide and a knob of 50.4.
  const float diameter = 2 * controls->StickRadiusPixels() / scale;
  // Corner anchors with centred pivots let the scaled stick positions serve directly as the
  // widgets' centres.
  ring->anchorMin = ring->anchorMax = knob->anchorMin = knob->anchorMax = {0, 0};
  ring->pivot = knob->pivot = {0.5f, 0.5f};
  ring->sizeDelta = glm::vec2(diameter);
  knob->sizeDelta = glm::vec2(diameter * 0.42f);
  ring->anchoredPosition = controls->StickCenter() / scale;
  knob->anchoredPosition = controls->StickKnob() / scale;
}

}  // namespace ember::kits
