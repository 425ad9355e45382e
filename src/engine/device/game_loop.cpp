/*
 * Advances the world frame by frame, either one step at a time with a length the caller picks or
 * in a loop that measures a steady clock. A step feeds input, runs the world, lets the hook look
 * at the result and then swaps, in that order. A process-wide flag raised by a signal ends the
 * loop at its next check.
 */
#include "engine/device/game_loop.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/input/platform.h"
#include "engine/render/window.h"

namespace ember {
namespace {
std::atomic<bool> signalled{false};
void OnSignal(int) { signalled = true; }
}  // namespace

GameLoop::GameLoop(World& world, Window* window) : world_(world), window_(window) {}

void GameLoop::InstallSignalHandlers() {
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
}

bool GameLoop::SignalReceived() { return signalled; }

void GameLoop::Step(float seconds) {
  if (window_) Platform::PumpEvents(world_);
  world_.Frame(seconds);
  if (afterDraw) afterDraw();
  if (window_) window_->Swap();
}

void GameLoop::Run() {
  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
  while (!world_.QuitRequested() && !signalled) {
    const Clock::time_point now = Clock::now();
    const float seconds = std::chrono::duration<float>(now - last).count();
    last = now;
    Step(seconds);
    // In the background the game stands still; no need to spin the processor.
    if (world_.Paused() || !world_.Focused()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const int target = world_.Get<Device>().targetFrameRate;
    if (target > 0) {
      const auto frame = std::chrono::duration<double>(1.0 / target);
      // Counted from the start of the frame, so its work is included: at a target of 50, a frame
      // that took 5 ms waits about 15 ms more, and one over 20 ms does not wait.
      const auto next = now + std::chrono::duration_cast<Clock::duration>(frame);
      std::this_thread::sleep_until(next);
    }
  }
}

}  // namespace ember
