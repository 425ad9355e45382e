/*
 * Turns a queue of injected events into the touch, key, text and mouse state of one frame. The
 * inject calls only append to the queue; BeginFrame clears what belonged to the last frame, then
 * offers each queued event to Apply, which either consumes it or has it held for the next frame.
 * Losing focus goes through the same queue, so the releases it causes show up at a later
 * BeginFrame and not at once.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace ember {

const Touch* Input::FindTouch(int64_t id) const {
  for (const Touch& t : touches_)
    if (t.id == id) return &t;
  return nullptr;
}

Touch* Input::Find(int64_t id) {
  for (Touch& t : touches_)
    if (t.id == id) return &t;
  return nullptr;
}

void Input::BeginFrame() {
  // Ended and cancelled touches stay listed for the frame that reports them and are dropped here.
  // That also lets a reused id begin again, since Apply ignores a down for an id still in the
  // list.
  std::erase_if(touches_, [](const Touch& t) { return !t.Active(); });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.delta = glm::vec2(0);
  }
  for (KeyState& k : keys_) k.pressed = k.released = false;
  text_.clear();
  mouseDelta_ = glm::vec2(0);

  std::vector<InputEvent> pending;
  // Emptying the queue first means an Inject during the loop cannot disturb the iteration.
  pending.swap(queue_);
  std::vector<int64_t> changedTouches;
  std::vector<Key> changedKeys;
  std::vector<InputEvent> later;
  for (InputEvent& event : pending)
    if (!Apply(event, changedTouches, changedKeys)) later.push_back(std::move(event));
  // Anything injected while applying (none today) stays behind what waited.
  later.insert(later.end(), std::make_move_iterator(queue_.begin()), std::make_move_iterator(queue_.end()));
  queue_ = std::move(later);
}

bool Input::Apply(const InputEvent& event, std::vector<int64_t>& changedTouches, std::vector<Key>& changedKeys) {
  using Kind = InputEvent::Kind;
  const bool touchEvent = event.kind == Kind::TouchDown || event.kind == Kind::TouchMove ||
                          event.kind == Kind::TouchUp || event.kind == Kind::TouchCancel;
  // Once an id has begun or ended this frame, its later events wait, and they keep their order.
  // With down, move and up for id 7 in one batch, the down applies now; the move and the up both
  // apply next frame, which shows Ended with the movement in its delta.
  if (touchEvent && std::ranges::find(changedTouches, event.id) != changedTouches.end()) return false;
  const bool keyEvent = event.kind == Kind::KeyDown || event.kind == Kind::KeyUp;
  if (keyEvent && std::ranges::find(changedKeys, event.key) != changedKeys.end()) return false;

  switch (event.kind) {
    case Kind::TouchDown: {
      if (Find(event.id)) return true;  // a repeated down; the finger is already there
      Touch t;
      t.id = event.id;
      t.position = t.startPosition = event.position;
      t.phase = TouchPhase::Began;
      t.startTime = GetWorld().time.unscaledTime;
      touches_.push_back(t);
      changedTouches.push_back(event.id);
      return true;
    }
    case Kind::TouchMove:
    case Kind::TouchUp: {
      Touch* t = Find(event.id);
      if (!t) return true;
      // Summed over all moves of the frame: going from 10 to 14 and back to 11 gives 4 - 3 = 1.
      t->delta += event.position - t->position;
      t->position = event.position;
      if (event.kind == Kind::TouchUp) {
        t->phase = TouchPhase::Ended;
        changedTouches.push_back(event.id);
      } else if (t->delta != glm::vec2(0)) {
        t->phase = TouchPhase::Moved;
      }
      return true;
    }
    case Kind::TouchCancel:
      if (Touch* t = Find(event.id)) {
        t->phase = TouchPhase::Canceled;
        changedTouches.push_back(event.id);
      }
      return true;
    case Kind::KeyDown:
    case Kind::KeyUp: {
      if (event.key == Key::None || event.key >= Key::Count) return true;
      KeyState& k = keys_[Index(event.key)];
      const bool down = event.kind == Kind::KeyDown;
      if (k.held == down) return true;  // auto-repeat, or an up we never saw go down
      k.held = down;
      (down ? k.pressed : k.released) = true;
      // Only a real change marks the key, so an ignored repeat does not push a later release into
      // the next frame.
      changedKeys.push_back(event.key);
      return true;
    }
    case Kind::Text:
      text_ += event.text;
      return true;
    case Kind::MouseDelta:
      mouseDelta_ += event.position;
      return true;
  }
  return true;
}

void Input::FocusChanged(bool focused) {
  if (focused) return;
  // Fingers and keys held when focus went away will never report their end.
  for (const Touch& t : touches_)
    if (t.Active()) InjectTouchCancel(t.id);
  // Starts at 1 because index 0 is Key::None, which Apply ignores.
  for (size_t i = 1; i < keys_.size(); ++i)
    if (keys_[i].held) InjectKeyUp(static_cast<Key>(i));
}

void Input::SetScreenSize(glm::vec2 size) {
  // An unchanged size stops here, so listeners hear only of real changes. The size is stored
  // before they are called, so ScreenSize() already gives them the new value.
  if (size == screenSize_) return;
  screenSize_ = size;
  onScreenResized.Invoke(size);
}

// Held at zero, so a restore without a matching release cannot cancel out a later ReleasePointer.
void Input::RestorePointer() { pointerReleases_ = std::max(0, pointerReleases_ - 1); }

bool Input::PointerCaptured() const { return lookWanted_ && pointerReleases_ == 0 && GetWorld().Focused(); }

void Input::InjectTouchDown(int64_t id, glm::vec2 position) {
  Inject({InputEvent::Kind::TouchDown, id, position, Key::None, {}});
}
void Input::InjectTouchMove(int64_t id, glm::vec2 position) {
  Inject({InputEvent::Kind::TouchMove, id, position, Key::None, {}});
}
void Input::InjectTouchUp(int64_t id, glm::vec2 position) {
  Inject({InputEvent::Kind::TouchUp, id, position, Key::None, {}});
}
void Input::InjectTouchCancel(int64_t id) { Inject({InputEvent::Kind::TouchCancel, id, {}, Key::None, {}}); }
void Input::InjectKeyDown(Key key) { Inject({InputEvent::Kind::KeyDown, 0, {}, key, {}}); }
void Input::InjectKeyUp(Key key) { Inject({InputEvent::Kind::KeyUp, 0, {}, key, {}}); }
void Input::InjectText(std::string utf8) { Inject({InputEvent::Kind::Text, 0, {}, Key::None, std::move(utf8)}); }
void Input::InjectMouseDelta(glm::vec2 delta) { Inject({InputEvent::Kind::MouseDelta, 0, delta, Key::None, {}}); }

}  // namespace ember
