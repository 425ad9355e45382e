/*
 * Overwrites the car's inputs every frame with the stronger of button and key for each control.
 * Opposite controls are subtracted, so left and right together steer 0, and gas with brake gives
 * no throttle.
 */
#include "kits/vehicle/car_controls.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "kits/vehicle/car_camera.h"
#include "kits/vehicle/vehicle_controller.h"

namespace ember::kits {
namespace {

// An unassigned button reads as released, leaving the keys to work alone.
float Held(const Ref<Selectable>& button) { return button && button->IsPressed() ? 1.0f : 0.0f; }

}  // namespace

void CarControls::Update() {
  if (!car) return;
  const Input& input = GetWorld().Get<Input>();
  auto key = [&](Key a, Key b) { return input.KeyHeld(a) || input.KeyHeld(b) ? 1.0f : 0.0f; };
  const float right = std::max(Held(steerRight), key(Key::D, Key::Right));
  const float left = std::max(Held(steerLeft), key(Key::A, Key::Left));
  const float forward = std::max(Held(gas), key(Key::W, Key::Up));
  const float back = std::max(Held(brake), key(Key::S, Key::Down));
  car->steerInput = right - left;
  car->throttleInput = forward - back;
  car->handbrakeInput = std::max(Held(handbrake), input.KeyHeld(Key::Space) ? 1.0f : 0.0f);
  // KeyPressed rather than KeyHeld, so holding C does not flip the view every frame.
  if (camera && input.KeyPressed(Key::C)) camera->ToggleView();
}

void CarControls::OnDisable() {
  if (!car) return;
  // Update stops writing once disabled, so the last inputs would otherwise stay in force.
  car->steerInput = car->throttleInput = car->handbrakeInput = 0;
}

}  // namespace ember::kits
