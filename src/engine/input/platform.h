#pragma once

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

/// Stops SDL from turning fingers into mouse events and back, so each press
/// arrives exactly once. Call before the window opens.
void Configure();

}  // namespace Platform
}  // namespace ember
