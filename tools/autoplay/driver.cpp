/*
 * Runs a script as a routine and turns its finger positions, given as shares of the screen, into
 * injected touches. Run waits a frame, plays the script and fails it if it returns with no
 * outcome. The first call to Succeed or Fail settles that outcome and later ones change nothing,
 * but the script's routine still has to return by itself.
 */
#include "tools/autoplay/driver.h"

#include <fmt/format.h>

#include <cstdio>

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace emberwood::autoplay {
using namespace ember;

std::vector<Script>& Scripts() {
  static std::vector<Script> scripts;
  return scripts;
}

const Script* FindScript(const std::string& name) {
  // The result points into the vector, so adding a script afterwards can leave it dangling.
  for (const Script& s : Scripts())
    if (s.name == name) return &s;
  return nullptr;
}

void Driver::Start() { StartRoutine(Run()); }

Routine Driver::Run() {
  co_await NextFrame();
  co_await StartRoutine((play ? *play : script->play)(*this));
  if (!finished_) Fail("the script ended without reaching its goal");
}

glm::vec2 Driver::Pixels(glm::vec2 share) const { return share * GetWorld().Get<Input>().ScreenSize(); }

void Driver::Down(int finger, glm::vec2 at) { GetWorld().Get<Input>().InjectTouchDown(finger, Pixels(at)); }
void Driver::MoveTo(int finger, glm::vec2 at) { GetWorld().Get<Input>().InjectTouchMove(finger, Pixels(at)); }
void Driver::Up(int finger) {
  Input& input = GetWorld().Get<Input>();
  const Touch* touch = input.FindTouch(finger);
  // Lifts the finger where it last was, or at (0, 0) when no such touch exists.
  input.InjectTouchUp(finger, touch ? touch->position : glm::vec2(0));
}

Routine Driver::Tap(glm::vec2 at) {
  constexpr int kTapFinger = 90;
  Down(kTapFinger, at);
  // The press is held over two frames before the lift.
  co_await NextFrame();
  co_await NextFrame();
  GetWorld().Get<Input>().InjectTouchUp(kTapFinger, Pixels(at));
  co_await NextFrame();
}

Routine Driver::WaitFor(std::function<bool()> condition, float seconds, bool* reached) {
  const double until = GetWorld().time.time + seconds;
  *reached = false;
  // The condition is tested once a frame and not again after the deadline, so one that turns true
  // too late still counts as a time-out.
  while (GetWorld().time.time < until) {
    if (condition()) {
      *reached = true;
      co_return;
    }
    co_await NextFrame();
  }
}

void Driver::Shot(const std::string& milestone) {
  Say(fmt::format("milestone: {}", milestone));
  if (shotsDir.empty() || !takeShot) return;
  // The count is raised before it is printed, so the first picture is numbered 01.
  takeShot(fmt::format("{}/{}-{:02}-{}.png", shotsDir, script->name, ++shots, milestone));
}

void Driver::Succeed() {
  if (finished_) return;
  finished_ = succeeded_ = true;
  // A launch with more to come only hands over to the next one.
  Say(lastLaunch ? "goal reached: " + script->goal : "this launch's part is done: the game quits and starts again");
}

void Driver::Fail(const std::string& why) {
  if (finished_) return;
  finished_ = true;
  failure_ = why;
  Say("failed: " + why);
  // The screen as the script gave up, for whoever reads why.
  if (!shotsDir.empty() && takeShot) takeShot(fmt::format("{}/{}-{:02}-failed.png", shotsDir, script->name, ++shots));
}

void Driver::Say(const std::string& line) {
  std::printf("[autoplay %s %7.1fs] %s\n", script->name.c_str(), GetWorld().time.time, line.c_str());
  std::fflush(stdout);
}

}  // namespace emberwood::autoplay
