/*
 * Fetches the UiRect beside a graphic, throwing with the object's path if absent.
 */
#include "engine/ui/graphic.h"

#include "engine/core/object.h"

namespace ember {

UiRect& Graphic::Rect() const {
  UiRect* rect = GetComponent<UiRect>();
  if (!rect) throw std::logic_error(Path() + " has a graphic but no UiRect");
  return *rect;
}

}  // namespace ember
