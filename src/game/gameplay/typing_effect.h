#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace ember {
class AudioSource;
class Text;
}  // namespace ember

/// The objective panel's typewriter: types a text into its label one
/// character at a time, with a typing sound. During a talk the end of a line
/// shows the next-line button; otherwise it releases the panel's button.
/// Keep it on an object that stays active, so a text can be typed while the
/// panel is closed.
class TypingEffect : public ember::Component {
 public:
  ember::Ref<ember::Text> Typer;
  std::string Currenttext;    // the whole of the last text given, typed or not
  float TypingSpeed = 0.05f;  // seconds of game time per character
  ember::Ref<ember::Object> NextButton;
  ember::Ref<ember::Object> NextTalkBtn;
  ember::Ref<ember::AudioSource> ad;  // the typing sound
  bool IsTalking = false;

  /// Types `text`, replacing any typing in progress.
  void StartTyping(std::string text);

 private:
  ember::Routine TypeText(std::string text);
  void SetNextInteractable(bool on);
};

/// Types a fixed message into a label when enabled; optionally hides itself after.
class Typer : public ember::Component {
 public:
  ember::Ref<ember::Text> uiText;
  std::string messageToType;
  float typingSpeed = 0.05f;  // seconds per character
  bool TurnOff = false;       // hide this object 2 s after the message is typed

  void OnEnable() override;

 private:
  ember::Routine TypeMessage();
};
