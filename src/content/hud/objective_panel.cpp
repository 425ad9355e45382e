#include "content/hud/hud_parts.h"
#include "content/widgets/palette.h"
#include "content/widgets/widgets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/typing_effect.h"

namespace ember::hud {
namespace {
constexpr glm::vec2 kPanelSize{700, 200};
// From the top-left corner, under the item bar that runs along the top and
// above the stick's corner.
constexpr glm::vec2 kMargin{36, 250};
}  // namespace

void BuildObjectivePanel(Object& hud, GameManager& hub) {
  World& world = hud.GetWorld();
  Ref<GameManager> self = hub;

  // The "I" button that brings the panel back; it sits where the panel's corner is.
  ButtonWidget reopen = AddIconButton(
      hud, Icon::Info, [self] { self->ToggleIButton(); }, Key::I);
  reopen.root->GetComponent<UiRect>()->Anchor({0, 0}, kMargin + glm::vec2(66, 66), {132, 132});
  reopen.root->SetActive(false);
  hub.IButton = reopen.root;

  UiRect& panel = AddBox(hud, "ObjectivePanel").Anchor({0, 0}, kMargin, kPanelSize);
  panel.pivot = {0, 0};
  panel.anchoredPosition = kMargin;
  AddPanelFace(panel.Owner(), 32);

  UiRect& heading = AddBox(panel.Owner(), "Heading").Stretch(34, 18, 156, 140);
  Text& title = AddLabel(heading.Owner(), "OBJECTIVE", 30, FontStyle::Bold, palette::kAccentGlow);
  title.align = TextAlign::Left;

  UiRect& body = AddBox(panel.Owner(), "Text").Stretch(34, 62, 156, 20);
  Text& text = AddLabel(body.Owner(), "", 38, FontStyle::Medium, palette::kText);
  text.align = TextAlign::Left;
  text.valign = TextVAlign::Top;
  text.bestFit = true;
  text.minSize = 22;

  ButtonWidget ok = AddIconButton(
      panel.Owner(), Icon::Check, [self] { self->OkeyOnNotification(); }, Key::Enter);
  ok.root->GetComponent<UiRect>()->Anchor({1, 0.5f}, {-28, 0}, {112, 112});

  // The next-line button of a talk takes the place of the close button.
  ButtonWidget next = AddIconButton(
      panel.Owner(), Icon::ChevronRight, [] {}, Key::Enter);
  next.root->GetComponent<UiRect>()->Anchor({1, 0.5f}, {-28, 0}, {112, 112});
  next.root->SetActive(false);

  hub.NotificationPanal = panel.Owner();
  panel.Owner().SetActive(false);

  TypingEffect& typer = *hub.Typer;
  typer.Typer = text;
  typer.NextButton = ok.root;
  typer.NextTalkBtn = next.root;
  auto& sound = hub.Owner().AddComponent<AudioSource>();
  sound.clip = world.resources.Get<AudioClip>("Typing");
  sound.loop = true;
  sound.playOnAwake = false;
  sound.volume = 0.5f;
  typer.ad = sound;
}

}  // namespace ember::hud
