#pragma once
#include <glm/glm.hpp>

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "tools/autoplay/script.h"

namespace emberwood::autoplay {

/// Lives on an object that outlives scene loads and runs the script as a
/// routine. Everything it does to the game goes through Input's injection,
/// exactly as fingers would.
class Driver : public ember::Component {
 public:
  const Script* script = nullptr;
  const std::function<ember::Routine(Driver&)>* play = nullptr;  // this launch's part of the script
  std::string shotsDir;                                          // empty: no pictures
  int shots = 0;                                                 // pictures taken so far, over every launch
  bool lastLaunch = true;  // false while later launches of the game are still to come
  uint64_t seed = 1;       // the run's seed, for scripts that choose at random

  // What the device does, as the runner plays it out between frames.
  float frameSeconds = 1.0f / 30;  // real seconds the next frame counts
  float backgroundSeconds = 0;     // > 0: the game is sent to the background for this long

  void Start() override;

  // --- fingers: ids are the script's own, positions are shares of the screen (0..1) ---
  void Down(int finger, glm::vec2 at);
  void MoveTo(int finger, glm::vec2 at);
  void Up(int finger);
  /// Presses and lifts at one spot over a few frames.
  ember::Routine Tap(glm::vec2 at);
  /// Waits until the condition holds or `seconds` of game time pass; false on time-out.
  ember::Routine WaitFor(std::function<bool()> condition, float seconds, bool* reached);

  /// Saves a picture named after the milestone when pictures were asked for.
  void Shot(const std::string& milestone);
  void Succeed();
  void Fail(const std::string& why);
  bool Finished() const { return finished_; }
  bool Succeeded() const { return succeeded_; }
  const std::string& Failure() const { return failure_; }
  /// A line of progress on standard output.
  void Say(const std::string& line);

  glm::vec2 Pixels(glm::vec2 share) const;
  std::function<void(const std::string&)> takeShot;  // set by the runner: draws and saves

 private:
  ember::Routine Run();
  bool finished_ = false;
  bool succeeded_ = false;
  std::string failure_;
};

}  // namespace emberwood::autoplay
