/*
 * Lays out the driver's screen and camera. The pedals have no action of their own:
 * kits::CarControls holds them along with the car and the camera, while the view and pause buttons
 * act through callbacks. BuildCarView makes the camera first, because the controls need it, and
 * leaves both hidden for the caller to show.
 */
#include "content/vehicle/car_hud.h"

#include "engine/render/camera.h"

#include "content/widgets/palette.h"
#include "content/widgets/widgets.h"
#include "sdk/banner_strip.h"

namespace ember::vehicle {
namespace {

constexpr float kPedal = 190;  // canvas units: well over a tenth of the screen's height
constexpr float kSmall = 150;
constexpr float kMargin = 40;
// The lowest row's centre, one margin above the bottom banner strip.
constexpr float kRow = sdk::kBannerStripHeight + kMargin + kPedal / 2;

// The click action is empty on purpose, as the returned Selectable goes to CarControls. `at` is
// the offset from the anchor in canvas units, with y growing downward.
Ref<Selectable> Pedal(Object& hud, const char* name, Icon icon, Key key, glm::vec2 anchor, glm::vec2 at, float size) {
  ButtonWidget b = AddIconButton(
      hud, icon, [] {}, key);
  b.root->SetName(name);
  b.root->GetComponent<UiRect>()->Anchor(anchor, at, {size, size});
  return Ref<Selectable>(*b.button);
}

}  // namespace

Object& BuildCarHud(World& world, Ref<kits::VehicleController> car, Ref<kits::CarCamera> camera,
                    std::function<void()> pause) {
  Object& hud = world.CreateObject("RCCUi");
  auto& canvas = hud.AddComponent<Canvas>();
  canvas.sortOrder = 1;
  hud.AddComponent<UiRect>();
  auto& controls = hud.AddComponent<kits::CarControls>();
  controls.car = car;
  controls.camera = camera;
  // One pedal and one gap, 230 units. The left pedal's centre is at 40 + 95 = 135 and the right
  // one's at 365, which leaves 40 clear between them.
  const float step = kPedal + kMargin;
  controls.steerLeft =
      Pedal(hud, "SteerLeft", Icon::ChevronLeft, Key::A, {0, 1}, {kMargin + kPedal / 2, -kRow}, kPedal);
  controls.steerRight =
      Pedal(hud, "SteerRight", Icon::ChevronRight, Key::D, {0, 1}, {kMargin + kPedal / 2 + step, -kRow}, kPedal);
  controls.gas = Pedal(hud, "Gas", Icon::ArrowUp, Key::W, {1, 1}, {-kMargin - kPedal / 2, -kRow}, kPedal);
  controls.brake = Pedal(hud, "Brake", Icon::ArrowDown, Key::S, {1, 1}, {-kMargin - kPedal / 2 - step, -kRow}, kPedal);
  // Straight above the gas, 95 + 40 + 75 = 210 units from centre to centre, so the same margin
  // separates them.
  controls.handbrake = Pedal(hud, "Handbrake", Icon::None, Key::Space, {1, 1},
                             {-kMargin - kPedal / 2, -kRow - kPedal / 2 - kMargin - kSmall / 2}, kSmall);
  // The parking brake's own sign: a P in a ring.
  Object& sign = controls.handbrake->Owner();
  AddLabel(AddBox(sign, "Sign").Stretch(28, 28, 28, 28).Owner(), "P", 64, FontStyle::Bold);
  Image& ring = AddBox(sign, "SignRing").Stretch(30, 30, 30, 30).Owner().AddComponent<Image>();
  ring.fill = Image::Fill::Radial;
  ring.ringThickness = 6;
  ring.color = palette::kText;
  // The ring lies over the button, so it must let touches through to it.
  ring.raycastTarget = false;
  // The camera switch sits under the top strip; C works it on a keyboard.
  ButtonWidget view = AddIconButton(hud, Icon::Eye, [camera] {
    if (camera) camera->ToggleView();
  });
  view.root->SetName("CameraView");
  view.root->GetComponent<UiRect>()->Anchor(
      {1, 0}, {-kMargin - kSmall / 2, sdk::kBannerStripHeight + kMargin + kSmall / 2}, {kSmall, kSmall});
  // Must be tested before the move below. Without a callback there is no button, and Escape is not
  // bound here.
  if (pause) {
    ButtonWidget stop = AddIconButton(hud, Icon::Pause, std::move(pause), Key::Escape);
    stop.root->SetName("Pause");
    // 2 * 40 + 1.5 * 150 = 305 units in from the right edge, against 115 for the camera switch:
    // one button and one margin apart.
    stop.root->GetComponent<UiRect>()->Anchor(
        {1, 0}, {-2 * kMargin - kSmall * 1.5f, sdk::kBannerStripHeight + kMargin + kSmall / 2}, {kSmall, kSmall});
  }
  return hud;
}

CarView BuildCarView(World& world, Ref<kits::VehicleController> car, std::function<void()> pause) {
  Object& eye = world.CreateObject("CarCamera");
  auto& camera = eye.AddComponent<Camera>();
  camera.fieldOfView = 58;
  camera.farClip = 140;
  auto& follow = eye.AddComponent<kits::CarCamera>();
  follow.target = car;
  // Hidden along with the controls, so the view and the input change hands together; whoever seats
  // the player shows both.
  eye.SetActive(false);
  Object& controls = BuildCarHud(world, car, follow, std::move(pause));
  controls.SetActive(false);
  return {follow, controls};
}

}  // namespace ember::vehicle
