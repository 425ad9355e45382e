#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "content/forest/forest_world.h"
#include "engine/render/mesh_renderer.h"
#include "support/test_world.h"

namespace ember::forest {
namespace {

// A player chopping at arm's length has the eye 1.62 m up and about 1.2 m from
// the trunk: nothing of a choppable tree but its trunk may be there, or the
// view ends up inside the crown.
TEST(ChoppableTrees, NothingButTheTrunkAroundAChoppersHead) {
  test::TestWorld t;
  BuildForestScene(t.world());
  t.Frames(1);
  Object* trees = t->Find("ENV (Clone)/Camp/ChoppableTrees");
  ASSERT_NE(trees, nullptr);
  ASSERT_FALSE(trees->Children().empty());
  for (Object* tree : trees->Children()) {
    const MeshData& mesh = tree->FindChild("Trunk")->GetComponent<MeshRenderer>()->mesh->Data();
    // The trunk is thin; anything at head height from 0.45 m out is branches.
    float branches = 1e9f;
    for (const Vertex& v : mesh.vertices) {
      const float r = glm::length(glm::vec2(v.position.x, v.position.z));
      if (v.position.y > 0.9f && v.position.y < 2.2f && r > 0.45f) branches = std::min(branches, r);
    }
    EXPECT_GT(branches, 1.6f) << tree->Name() << ": branches at head height " << branches << " m from the trunk";
  }
}

}  // namespace
}  // namespace ember::forest
