#pragma once
#include <glm/glm.hpp>

#include <cstdint>
#include <string>

#include "engine/input/key.h"

namespace ember {

class World;

/// The bridge from the operating system's event queue to the world. The
/// application calls PumpEvents once before each World::Frame; it needs SDL's
/// video or events subsystem to be initialised (the window does that).
namespace Platform {

/// Reads every pending SDL event: fingers and the mouse become touches (the
/// mouse only while the pointer is free; captured, it becomes look motion),
/// keys and typed text go to Input, size changes to Input::SetScreenSize,
/// focus to World::SetFocus, going to the background to World::SetPaused and a
/// close request to World::RequestQuit. It then applies the pointer capture
/// and text entry that Input asks for.
void PumpEvents(World& world);

/// Starts SDL's event queue, and stops SDL from turning fingers into mouse
/// events and back, so each press arrives exactly once. Call before the
/// window opens. Returns SDL's message on failure, empty on success.
std::string Init();

/// What the operating system can tell the game, as PumpEvents reads it.
struct DeviceEvent {
  enum class Kind {
    KeyDown,
    KeyUp,
    FingerDown,
    FingerMove,
    FingerUp,
    MouseDown,  // the left button; `key` MouseRight for the right one
    MouseUp,
    MouseMove,  // `position` in window pixels, `delta` the relative motion
    Text,
    FocusLost,
    FocusGained,
    Background,
    Foreground,
    Quit
  };
  Kind kind = Kind::Quit;
  Key key = Key::None;
  int64_t finger = 0;
  glm::vec2 position{0};  // fingers: 0..1 of the window, as devices report them
  std::string text;
  glm::vec2 delta{0};
};
/// Puts an event into SDL's queue as the device would; for checking the pump.
void Post(const DeviceEvent& event);

}  // namespace Platform
}  // namespace ember
