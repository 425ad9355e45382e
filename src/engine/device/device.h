#pragma once
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace ember {

/// Whether the internet can be reached, as far as the game can tell.
enum class Reachability { NotReachable, ViaCarrier, ViaLocalNetwork };

/// When the screen may dim and sleep while the game runs.
enum class SleepTimeout { NeverSleep, SystemSetting };

/// What the game asks of the machine it runs on: links, memory, frame rate,
/// screen sleep, its own name, focus and quitting. Works without a window.
class Device : public System {
 public:
  using System::System;

  /// Opens a web address in the system's browser when a window exists;
  /// otherwise (headless) only logs it. False when nothing was opened.
  bool OpenURL(const std::string& url);
  /// The links asked for, newest last, for tests and autoplay.
  const std::vector<std::string>& OpenedURLs() const { return openedUrls_; }

  /// Set by the app (or a test) from what the platform reports; reachable by default.
  Reachability reachability = Reachability::ViaLocalNetwork;
  bool InternetReachable() const { return reachability != Reachability::NotReachable; }

  /// Megabytes of memory the machine has.
  int SystemMemoryMB() const;

  /// Frames a second the app's loop aims at; -1 leaves it to the display.
  int targetFrameRate = -1;

  void SetSleepTimeout(SleepTimeout timeout);
  SleepTimeout GetSleepTimeout() const { return sleepTimeout_; }

  /// Reverse-domain name of the application, set by the app.
  std::string identifier = "com.emberwood.game";
  /// "Linux", "Android", ...
  std::string Platform() const;
  bool Focused() const { return GetWorld().Focused(); }
  /// Ends the application after this frame.
  void Quit() { GetWorld().RequestQuit(); }

 private:
  SleepTimeout sleepTimeout_ = SleepTimeout::SystemSetting;
  std::vector<std::string> openedUrls_;
};

}  // namespace ember
