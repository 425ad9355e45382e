#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace ember::test {

/// The one headless test world: build a small scene, advance time, look.
/// Any error logged that the test did not announce with ExpectError fails it.
class TestWorld {
 public:
  explicit TestWorld(uint64_t seed = 7);
  ~TestWorld();

  World& world() { return *world_; }
  World* operator->() { return world_.get(); }

  /// Runs frames of `frameSeconds` real time until `seconds` have passed.
  void Advance(float seconds, float frameSeconds = 0.02f);
  void Frames(int count, float frameSeconds = 0.02f);

  /// The next error containing `fragment` is expected, not a failure.
  void ExpectError(std::string fragment) { expected_.push_back(std::move(fragment)); }
  const std::vector<std::string>& Errors() const { return errors_; }
  const std::vector<std::string>& Warnings() const { return warnings_; }
  std::vector<std::string> Lines() const { return lines_; }
  bool Logged(const std::string& fragment) const;

  std::shared_ptr<ManualWallClock> clock = std::make_shared<ManualWallClock>();

 private:
  std::unique_ptr<World> world_;
  int listener_ = 0;
  std::vector<std::string> expected_;
  std::vector<std::string> errors_;
  std::vector<std::string> warnings_;
  std::vector<std::string> lines_;
};

}  // namespace ember::test
