#pragma once
#include <functional>

namespace ember {

class World;
class Window;

/// Drives a world in a window: events, one frame, the swap. Real-time play
/// measures the clock and paces to the device's target frame rate; automated
/// play steps by fixed amounts, faster than real time.
class GameLoop {
 public:
  GameLoop(World& world, Window* window);

  /// Pumps events, advances one frame of `seconds`, and shows it.
  void Step(float seconds);
  /// Runs in real time until the world asks to quit or SIGINT/SIGTERM arrives.
  void Run();
  /// Called after each frame is drawn and before it is shown (pictures, bench).
  std::function<void()> afterDraw;

  /// SIGINT and SIGTERM end Run() in order, as closing the window does.
  static void InstallSignalHandlers();
  static bool SignalReceived();

 private:
  World& world_;
  Window* window_;
};

}  // namespace ember
