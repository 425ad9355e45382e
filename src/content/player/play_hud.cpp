/*
 * Creates the canvas "PlayerUiCanvas" with the aiming dot, the floating stick and the jump button.
 * The stick's images are only handed to a StickView along with the rig's controls, while the
 * button calls the controller directly. The rig must already carry its controls and controller,
 * and other builders find the canvas by its name.
 */
#include "content/player/player_rig.h"
#include "content/widgets/palette.h"
#include "content/widgets/widgets.h"
#include "kits/firstperson/first_person_controller.h"
#include "kits/firstperson/stick_view.h"
#include "kits/firstperson/touch_controls.h"

namespace ember::player {

void BuildPlayHud(World& world, const PlayerRig& rig) {
  Object& hud = world.CreateObject("PlayerUiCanvas");
  auto& canvas = hud.AddComponent<Canvas>();
  canvas.sortOrder = 0;
  hud.AddComponent<UiRect>();

  // The aiming dot: where the interaction ray points.
  UiRect& dot = AddBox(hud, "Crosshair").Anchor({0.5f, 0.5f}, {0, 0}, {10, 10});
  auto& dotImage = dot.Owner().AddComponent<Image>();
  // Half the box's side of 10, which rounds the square into a disc.
  dotImage.cornerRadius = 5;
  dotImage.color = Rgb(0xfff1e0, 0.85f);
  // The dot sits mid-screen and is only a picture, so it must not catch touches meant for what
  // lies beneath.
  dotImage.raycastTarget = false;

  // The floating stick, shown where the thumb rests.
  auto& view = hud.AddComponent<kits::StickView>();
  UiRect& ring = AddBox(hud, "StickRing");
  auto& ringImage = ring.Owner().AddComponent<Image>();
  ringImage.fill = Image::Fill::Radial;
  ringImage.ringThickness = 10;
  ringImage.color = Rgb(0xfff1e0, 0.45f);
  ringImage.raycastTarget = false;
  UiRect& knob = AddBox(hud, "StickKnob");
  auto& knobImage = knob.Owner().AddComponent<Image>();
  knobImage.cornerRadius = 1000;
  knobImage.color = Rgb(0xffb25c, 0.75f);
  knobImage.raycastTarget = false;
  view.controls = rig.controls;
  view.ring = ring;
  view.knob = knob;

  // Copied out of `rig`, which is a reference that may be gone by the time the button is pressed.
  Ref<kits::FirstPersonController> controller = rig.controller;
  ButtonWidget jump = AddIconButton(
      hud, Icon::ArrowUp, [controller] { controller->Jump(); }, Key::Space);
  jump.root->GetComponent<UiRect>()->Anchor({1, 1}, {-80, -80}, {150, 150});
}

}  // namespace ember::player
