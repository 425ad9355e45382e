/*
 * Tweens the label's owner between scale 0 and 1 over half a second, and does nothing while no
 * label is set.
 */
#include "game/gameplay/player_ui.h"

#include "engine/animation/tweens.h"
#include "engine/ui/text.h"

namespace {
constexpr float kTweenSeconds = 0.5f;
}

void PlayerUi::EnableInteraction(const std::string& Lable, float r, float g, float b, float a) {
  if (!IntereactionLable) return;
  ember::Tweens::Scale(IntereactionLable->Owner(), 1, kTweenSeconds);
  IntereactionLable->color = ember::Color(r, g, b, a);
  IntereactionLable->SetText(Lable);
}

void PlayerUi::DisableInteraction() {
  if (!IntereactionLable) return;
  ember::Tweens::Scale(IntereactionLable->Owner(), 0, kTweenSeconds);
  // The text goes at once, so the shrink plays on an empty label.
  IntereactionLable->SetText("");
}
