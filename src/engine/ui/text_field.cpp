/*
 * Edits a string from the typed input while the field has the focus. Each frame Update builds the
 * next text and hands it to SetText, which applies the limit and reports a change. Ending an edit
 * goes through Ui, whose call to OnFocusLost clears the flag and fires onEndEdit.
 */
#include "engine/ui/text_field.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "engine/ui/utf8.h"

namespace ember {

std::string TextField::Limited(const std::string& text) const {
  return characterLimit > 0 ? TruncateCodepoints(text, characterLimit) : text;
}

void TextField::SetTextWithoutNotify(std::string text) { text_ = Limited(std::move(text)); }

void TextField::SetText(std::string text) {
  std::string limited = Limited(std::move(text));
  // Compared after limiting, so text cut back to what is already there fires no event.
  if (limited == text_) return;
  text_ = std::move(limited);
  onValueChanged.Invoke(text_);
}

void TextField::ActivateInputField() {
  if (!IsInteractable() || focused_) return;
  focused_ = true;
  GetWorld().Get<Ui>().SetTextFocus(this);
}

void TextField::DeactivateInputField() {
  if (!focused_) return;
  GetWorld().Get<Ui>().SetTextFocus(nullptr);  // calls OnFocusLost
}

void TextField::OnFocusLost() {
  // A second call for the same edit must not fire onEndEdit again.
  if (!focused_) return;
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void TextField::OnDisable() {
  // Runs before the base class resets the look, while focused_ still tells whether an edit is
  // open.
  DeactivateInputField();
  Selectable::OnDisable();
}

void TextField::Update() {
  if (!focused_) return;
  Input& input = GetWorld().Get<Input>();
  std::string next = text_;
  for (uint32_t cp : DecodeUtf8(input.TextTyped()))
    if (cp >= 0x20 && cp != 0x7F && (characterLimit == 0 || CountCodepoints(next) < characterLimit))
      AppendUtf8(next, cp);
  // Applied after the typed characters, so both in one frame remove the last one typed.
  if (input.KeyPressed(Key::Backspace)) PopCodepoint(next);
  SetText(next);
  // Comes after SetText, so onEndEdit receives this frame's typing.
  if (input.KeyPressed(Key::Enter) || input.KeyPressed(Key::Escape)) DeactivateInputField();
}

void TextField::LateUpdate() {
  Selectable::LateUpdate();
  const bool empty = text_.empty();
  if (Text* view = textView.Get()) {
    view->richText = false;  // what is typed is shown as typed
    // The caret blinks twice a second, on real time so a paused game still shows it.
    const bool caret = focused_ && std::fmod(GetWorld().time.unscaledTime, 1.0) < 0.5;
    view->text = text_ + (caret ? "|" : "");
  }
  if (Text* hint = placeholder.Get()) hint->SetEnabled(empty && !focused_);
}

}  // namespace ember
