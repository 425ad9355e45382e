/*
 * Builds the pause dialog and a second one that confirms a fresh start, both hidden, and hands the
 * pause root to the hub as PausePanl. The buttons call the hub or switch the confirm dialog on and
 * off.
 */
#include "content/hud/hud_parts.h"
#include "content/widgets/widgets.h"
#include "engine/core/world.h"
#include "game/gameplay/game_manager.h"

namespace ember::hud {

void BuildPausePanel(Canvas& canvas, GameManager& hub) {
  // The callbacks run after this function has returned, so they capture this Ref by value.
  Ref<GameManager> self = hub;

  Dialog pause = AddDialog(canvas, "Paused");
  // Starting over deletes the saved game, so it asks first, over the pause panel.
  Dialog confirm = AddDialog(canvas, "Start Over?");
  Ref<Object> confirmRoot = confirm.root;
  confirm.AddButton("Delete Save", Icon::Refresh, [self] { self->FreshRestart(); });
  confirm.AddButton(
      "Keep Playing", Icon::Close, [confirmRoot] { confirmRoot->SetActive(false); }, Key::Escape);
  confirm.root->SetActive(false);

  pause.AddButton(
      "Resume", Icon::Play, [self] { self->ResumeClick(); }, Key::Escape);
  pause.AddButton(
      "Restart", Icon::Replay, [self] { self->Restart(); }, Key::R);
  // Deletes nothing yet: FreshRestart is reached from the confirm dialog's own button.
  pause.AddButton(
      "Fresh Start", Icon::Refresh, [confirmRoot] { confirmRoot->SetActive(true); }, Key::F);
  pause.AddButton(
      "Menu", Icon::Home, [self] { self->gotoMenu(); }, Key::M);
  pause.root->SetActive(false);
  hub.PausePanl = pause.root;

  // The pause button stays over the HUD, top right.
  Object* hud = canvas.GetWorld().Find("PlayerUiCanvas");
  // By now the hub already holds the panel; without the HUD canvas just the pause button is left
  // out.
  if (!hud) return;
  ButtonWidget button = AddIconButton(
      *hud, Icon::Pause, [self] { self->PauseClick(); }, Key::Escape);
  button.root->GetComponent<UiRect>()->Anchor({1, 0}, {-102, 102}, {132, 132});
}

}  // namespace ember::hud
