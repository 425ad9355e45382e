#pragma once
#include "engine/navigation/navigation.h"
#include "support/physics_scene.h"
#include "support/test_world.h"

namespace ember::test {

/// Flat walkable ground `size` metres square, its top at y = 0, with a
/// navigation mesh over it.
inline void BuildNavGround(TestWorld& t, float size = 100) {
  AddBox(t.world(), "Ground", {0, -0.5f, 0}, {size, 1, size}, Layers::Ground);
  t.Frames(1);
  const float half = size / 2 + 1;
  EXPECT_TRUE(t->Get<Navigation>().Build(Bounds{{-half, -5, -half}, {half, 5, half}}));
}

}  // namespace ember::test
