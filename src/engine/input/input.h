#pragma once
#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/world.h"
#include "engine/input/key.h"
#include "engine/input/touch.h"

namespace ember {

/// What happened at the device, in arrival order. Real events and injected ones
/// are the same records, so automated play goes through the same path as fingers.
struct InputEvent {
  enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, KeyDown, KeyUp, Text, MouseDelta };
  Kind kind = Kind::TouchMove;
  int64_t id = 0;         // touch id
  glm::vec2 position{0};  // pixels, y down; for MouseDelta the relative motion
  Key key = Key::None;
  std::string text;
};

/// Touches, keys, typed text and mouse-look motion, as seen by this frame.
/// Events queue up between frames and apply at the start of the next one; a
/// touch or key changes phase at most once a frame, so a tap that begins and
/// ends between two frames is still seen as Began, then Ended.
class Input : public System {
 public:
  using System::System;
  static constexpr int kOrder = -1000;
  int Order() const override { return kOrder; }
  void BeginFrame() override;
  void FocusChanged(bool focused) override;

  // --- touches (the mouse is touch kMouseTouchId while the pointer is free) ---
  const std::vector<Touch>& Touches() const { return touches_; }
  const Touch* FindTouch(int64_t id) const;

  // --- keys ---
  bool KeyHeld(Key key) const { return keys_[Index(key)].held; }
  bool KeyPressed(Key key) const { return keys_[Index(key)].pressed; }
  bool KeyReleased(Key key) const { return keys_[Index(key)].released; }
  /// UTF-8 text typed this frame.
  const std::string& TextTyped() const { return text_; }

  /// Relative mouse motion this frame in pixels (x right, y down), for looking.
  glm::vec2 MouseDelta() const { return mouseDelta_; }

  // --- the screen ---
  /// Drawable size in pixels; tests and headless runs set it themselves.
  glm::vec2 ScreenSize() const { return screenSize_; }
  void SetScreenSize(glm::vec2 size);
  Event<glm::vec2> onScreenResized;
  /// A keyboard and mouse are at hand (desktop): buttons show their key hints.
  bool HasKeyboard() const { return hasKeyboard_; }
  void SetHasKeyboard(bool present) { hasKeyboard_ = present; }

  // --- pointer capture (desktop mouse-look) ---
  /// The look controller wants the mouse captured for relative motion.
  void SetLookCapture(bool wanted) { lookWanted_ = wanted; }
  /// Panels that want the pointer free call these in pairs; any one frees it.
  void ReleasePointer() { ++pointerReleases_; }
  void RestorePointer();
  /// The mouse drives the look rather than acting as a finger.
  bool PointerCaptured() const;

  // --- on-screen keyboard / text entry ---
  void SetTextInput(bool active) { textInput_ = active; }
  bool TextInputActive() const { return textInput_; }

  // --- injection: the platform and automated play both come in here ---
  void InjectTouchDown(int64_t id, glm::vec2 position);
  void InjectTouchMove(int64_t id, glm::vec2 position);
  void InjectTouchUp(int64_t id, glm::vec2 position);
  void InjectTouchCancel(int64_t id);
  void InjectKeyDown(Key key);
  void InjectKeyUp(Key key);
  void InjectText(std::string utf8);
  void InjectMouseDelta(glm::vec2 delta);
  void Inject(InputEvent event) { queue_.push_back(std::move(event)); }
  size_t QueuedEvents() const { return queue_.size(); }

 private:
  struct KeyState {
    bool held = false, pressed = false, released = false;
  };
  static size_t Index(Key key) { return static_cast<size_t>(key); }
  Touch* Find(int64_t id);
  /// Applies one event; false when it must wait for the next frame.
  bool Apply(const InputEvent& event, std::vector<int64_t>& changedTouches, std::vector<Key>& changedKeys);

  std::vector<Touch> touches_;
  std::array<KeyState, static_cast<size_t>(Key::Count)> keys_{};
  std::string text_;
  glm::vec2 mouseDelta_{0};
  std::vector<InputEvent> queue_;
  glm::vec2 screenSize_{1920, 1080};
  bool hasKeyboard_ = true;
  bool lookWanted_ = false;
  int pointerReleases_ = 0;
  bool textInput_ = false;
};

}  // namespace ember
