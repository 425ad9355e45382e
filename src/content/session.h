#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/render/window.h"

namespace ember::content {

/// Starts SDL's event queue, then opens a window with a GLES 3 context.
/// Throws WindowError with one sentence when either fails.
std::unique_ptr<Window> OpenGameWindow(const WindowOptions& options);

struct SessionOptions {
  std::string mode = "forest";
  std::filesystem::path dataDir;  // holds MODE/prefs.db
  AudioOutput audio = AudioOutput::Device;
};

/// Fills the world's build list for the mode and connects it to its window,
/// input, sound and save. The window must outlive the session.
void StartSession(World& world, Window& window, const SessionOptions& options);
/// Tells the world the application quits and lets go of the window.
void EndSession(World& world);

}  // namespace ember::content
