/*
 * Lays out the active children that have a UiRect from right to left every frame, the first child
 * rightmost.
 */
#include "content/player/item_bar.h"

#include "engine/ui/ui_rect.h"

namespace ember::player {

void ItemBar::LateUpdate() {
  float x = 0;  // from the bar's right edge, leftward
  for (Object* child : Owner().Children()) {
    if (!child->ActiveSelf()) continue;
    UiRect* rect = child->GetComponent<UiRect>();
    if (!rect) continue;
    const float width = rect->sizeDelta.x;
    rect->anchorMin = rect->anchorMax = {1, 0.5f};
    rect->pivot = {0.5f, 0.5f};
    // Places the centre: with widths of 120 and a spacing of 22, the first two land at -60 and
    // -202.
    rect->anchoredPosition = {-x - width / 2, 0};
    x += width + spacing;
  }
}

}  // namespace ember::player
