/*
 * Rebuilds the walk vector and look motion from zero every frame by adding up fingers, keys and
 * captured mouse, so a frame without input yields none. A finger gets the stick or the look role
 * when its touch begins, and its id holds that role until the touch ends or drops out of the list.
 * Run, jump and interact come from keys alone.
 */
#include "kits/firstperson/touch_controls.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"

namespace ember::kits {

float TouchControls::StickRadiusPixels() const { return stickRadius * GetWorld().Get<Input>().ScreenSize().y; }

void TouchControls::OnEnable() {
  if (captureMouse) GetWorld().Get<Input>().SetLookCapture(true);
}

void TouchControls::OnDisable() { GetWorld().Get<Input>().SetLookCapture(false); }

void TouchControls::Update() {
  move_ = glm::vec2(0);
  look_ = glm::vec2(0);
  ReadTouches();
  ReadKeys();
  // W and D together give (1, 1), which is cut to about (0.71, 0.71) so diagonals are no faster; a
  // half-pushed stick keeps its smaller length.
  if (glm::length(move_) > 1) move_ = glm::normalize(move_);
}

void TouchControls::ReadTouches() {
  Input& input = GetWorld().Get<Input>();
  const glm::vec2 screen = input.ScreenSize();
  bool stickSeen = false, lookSeen = false;
  for (const Touch& touch : input.Touches()) {
    if (captureMouse && touch.id == kMouseTouchId) continue;  // a free mouse points at panels, it does not walk
    // Roles are handed out only in the Began phase, so a finger that started on a button cannot
    // become the stick by sliding off it.
    if (touch.phase == TouchPhase::Began && touch.id != stickId_ && touch.id != lookId_) {
      if (GetWorld().Get<Ui>().TouchClaimed(touch.id)) continue;  // a button has it
      if (touch.position.x < screen.x * stickZone) {
        if (stickId_ == kNone) {
          stickId_ = touch.id;
          stickCenter_ = stickKnob_ = touch.position;
        }
      } else if (lookId_ == kNone) {
        lookId_ = touch.id;
      }
    }
    if (touch.id == stickId_) {
      stickSeen = touch.Active();
      const glm::vec2 offset = touch.position - stickCenter_;
      const float radius = StickRadiusPixels();
      const float length = glm::length(offset);
      // The stick follows a finger that runs past its rim, so turning back is quick.
      if (length > radius) stickCenter_ += offset * (1 - radius / length);
      stickKnob_ = touch.position;
      const glm::vec2 v = (stickKnob_ - stickCenter_) / radius;
      // Touch y grows downwards while forward is positive, hence the sign change.
      if (touch.Active()) move_ += glm::vec2(v.x, -v.y);
    } else if (touch.id == lookId_) {
      lookSeen = touch.Active();
      // Both axes are divided by the screen height, so equal drags turn equally: half the height
      // at 150 degrees gives 75.
      look_ += touch.delta / screen.y * touchLookDegrees;
    }
  }
  // A touch that ended, or is missing from this frame's list, frees its role for the next finger.
  if (!stickSeen) stickId_ = kNone;
  if (!lookSeen) lookId_ = kNone;
}

void TouchControls::ReadKeys() {
  Input& input = GetWorld().Get<Input>();
  if (input.KeyHeld(Key::W) || input.KeyHeld(Key::Up)) move_.y += 1;
  if (input.KeyHeld(Key::S) || input.KeyHeld(Key::Down)) move_.y -= 1;
  if (input.KeyHeld(Key::D) || input.KeyHeld(Key::Right)) move_.x += 1;
  if (input.KeyHeld(Key::A) || input.KeyHeld(Key::Left)) move_.x -= 1;
  run_ = input.KeyHeld(Key::Shift);
  jump_ = input.KeyPressed(Key::Space);
  interact_ = input.KeyPressed(Key::E);
  if (input.PointerCaptured()) look_ += input.MouseDelta() * mouseLookDegrees;
}

}  // namespace ember::kits
