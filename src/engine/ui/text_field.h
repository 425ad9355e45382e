#pragma once
#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/selectable.h"

namespace ember {

class Text;

/// A line of text the player types. A tap gives it the text focus (and opens
/// the on-screen keyboard on a phone); Enter, Escape or a tap elsewhere ends
/// the edit. `textView` shows the text with a caret, `placeholder` shows
/// while it is empty and not being edited.
class TextField : public Selectable {
 public:
  Ref<Text> textView;
  Ref<Text> placeholder;
  size_t characterLimit = 0;  // code points; 0 for none
  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  bool IsFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerUp(const PointerEvent&, bool inside) override {
    if (inside && IsInteractable()) ActivateInputField();
  }
  void OnFocusLost() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  std::string Limited(const std::string& text) const;
  std::string text_;
  bool focused_ = false;
};

}  // namespace ember
