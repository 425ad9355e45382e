#pragma once
#include <glm/glm.hpp>

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/input/key.h"
#include "engine/render/color.h"

namespace ember {

struct PointerEvent {
  int64_t touchId = 0;
  glm::vec2 position{0};  // pixels
  glm::vec2 delta{0};
  glm::vec2 pressPosition{0};
};

/// An element that fingers press: buttons, sliders, toggles, fields. The
/// event system sends it the touches that began on it (on it or on graphics
/// under its object); it shows a pressed look while a finger holds it inside.
class Selectable : public Component {
 public:
  bool interactable = true;
  float pressedScale = 0.95f;
  Color pressedTint{0.78f, 0.78f, 0.78f, 1};
  Color disabledTint{0.55f, 0.55f, 0.55f, 0.7f};
  /// On a desktop this key works it too; `keyHint` (a key cap label) is shown
  /// only when a keyboard is present.
  Key key = Key::None;
  Ref<Object> keyHint;

  /// Held by a finger that is still over it, or by its key.
  bool IsPressed() const { return pressedBy_ > 0 || keyDown_; }
  bool IsInteractable() const { return interactable && IsActiveAndEnabled(); }

  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerDrag(const PointerEvent&) {}
  /// `inside`: released over this element, not cancelled.
  virtual void OnPointerUp(const PointerEvent&, bool /*inside*/) {}
  virtual void OnKeyDown() {}
  virtual void OnKeyUp() {}
  /// Another element took the text focus, or the field was closed.
  virtual void OnFocusLost() {}

  void LateUpdate() override { ApplyLook(); }
  void OnDisable() override;

 protected:
  void ApplyLook();

 private:
  friend class Ui;
  int pressedBy_ = 0;  // fingers holding it inside
  bool keyDown_ = false;
};

}  // namespace ember
