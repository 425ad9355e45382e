/*
 * Steps a world and its manual clock together, and sorts each log line through one listener that
 * turns unannounced errors into test failures.
 */
#include "support/test_world.h"

namespace ember::test {

TestWorld::TestWorld(uint64_t seed) {
  Log::SetConsole(false);
  listener_ = Log::AddListener([this](LogLevel level, const std::string& line) {
    lines_.push_back(line);
    if (level == LogLevel::Warning) warnings_.push_back(line);
    if (level != LogLevel::Error) return;
    // One match uses up one expectation, so two equal errors need two ExpectError calls.
    for (auto it = expected_.begin(); it != expected_.end(); ++it)
      if (line.find(*it) != std::string::npos) {
        expected_.erase(it);
        errors_.push_back(line);
        return;
      }
    ADD_FAILURE() << "unexpected error logged: " << line;
  });
  world_ = std::make_unique<World>(WorldOptions{seed, clock});
}

TestWorld::~TestWorld() {
  // Goes before the listener, so errors logged during teardown are still judged.
  world_.reset();
  Log::RemoveListener(listener_);
  for (auto& fragment : expected_) ADD_FAILURE() << "expected an error containing: " << fragment;
}

void TestWorld::Advance(float seconds, float frameSeconds) {
  // The margin absorbs float drift; 0.05 s in 0.02 s frames runs three frames.
  for (float t = 0; t < seconds - 1e-5f; t += frameSeconds) {
    clock->Advance(frameSeconds);
    world_->Frame(frameSeconds);
  }
}

void TestWorld::Frames(int count, float frameSeconds) {
  for (int i = 0; i < count; ++i) {
    clock->Advance(frameSeconds);
    world_->Frame(frameSeconds);
  }
}

bool TestWorld::Logged(const std::string& fragment) const {
  for (auto& line : lines_)
    if (line.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace ember::test
