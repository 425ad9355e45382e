/*
 * Reveals text one code point at a time from routines that wait between characters. StartTyping
 * locks both buttons and replaces the running routine, whose end then unlocks one of them; Typer
 * runs a simpler routine of its own on being enabled.
 */
#include "game/gameplay/typing_effect.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"

using namespace ember;

void TypingEffect::StartTyping(std::string text) {
  SetNextInteractable(false);
  if (NextTalkBtn) NextTalkBtn->SetActive(false);
  // Without this the old routine would go on adding its letters to the new text.
  StopAllRoutines();
  // Copied before the move below, which gives the string away.
  Currenttext = text;
  StartRoutine(TypeText(std::move(text)));
}

void TypingEffect::SetNextInteractable(bool on) {
  if (!NextButton) return;
  if (auto* button = NextButton->GetComponent<Button>()) button->interactable = on;
}

Routine TypingEffect::TypeText(std::string text) {
  if (Typer) {
    Typer->SetText({});
    if (ad && Typer->Owner().ActiveInHierarchy()) {
      ad->SetTime(0);
      ad->Play();
    }
  }
  // One character at a time, whole code points so the label never shows half a letter.
  for (uint32_t character : DecodeUtf8(text)) {
    if (Typer) AppendUtf8(Typer->text, character);
    co_await Seconds(TypingSpeed);
  }
  if (ad) ad->Stop();
  // Read when typing ends, not when it starts, so a change of IsTalking during the line decides
  // which button comes back.
  if (IsTalking) {
    if (NextTalkBtn) NextTalkBtn->SetActive(true);
  } else {
    SetNextInteractable(true);
  }
}

void Typer::OnEnable() {
  if (uiText && !messageToType.empty()) StartRoutine(TypeMessage());
}

Routine Typer::TypeMessage() {
  uiText->SetText({});
  for (uint32_t character : DecodeUtf8(messageToType)) {
    AppendUtf8(uiText->text, character);
    co_await Seconds(typingSpeed);
  }
  if (TurnOff) {
    co_await Seconds(2);
    Owner().SetActive(false);
  }
}
