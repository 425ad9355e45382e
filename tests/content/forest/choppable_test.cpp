#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "content/forest/choppable.h"
#include "content/forest/forest_world.h"
#include "engine/render/mesh_renderer.h"
#include "support/test_world.h"

namespace ember::forest {
namespace {

/// The forest scene as it starts, and the trees of its camp that may be felled.
class ChoppableTrees : public testing::Test {
 protected:
  void SetUp() override {
    BuildForestScene(t.world());
    t.Frames(1);
    Object* group = t->Find("ENV (Clone)/Camp/ChoppableTrees");
    ASSERT_NE(group, nullptr);
    ASSERT_FALSE(group->Children().empty());
  }
  std::vector<Object*> Trees() { return t->Find("ENV (Clone)/Camp/ChoppableTrees")->Children(); }

  test::TestWorld t;
};

// A player chopping at arm's length has the eye 1.62 m up and about 1.2 m from
// the trunk: nothing of a choppable tree but its trunk may be there, or the
// view ends up inside the crown.
TEST_F(ChoppableTrees, NothingButTheTrunkAroundAChoppersHead) {
  for (Object* tree : Trees()) {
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

// The paint band is what tells a choppable tree from the others: it must wrap
// the bark it is painted on, neither sunk inside the trunk nor standing off it.
TEST_F(ChoppableTrees, PaintBandWrapsTheBark) {
  const auto isPaint = [](const Vertex& v) {
    const glm::vec4 c = glm::vec4(v.color) / 255.0f;
    return glm::all(glm::lessThan(glm::abs(c - kChoppableBandPaint), glm::vec4(1.5f / 255)));
  };
  for (Object* tree : Trees()) {
    const MeshData& mesh = tree->FindChild("Trunk")->GetComponent<MeshRenderer>()->mesh->Data();
    float paint = 0, at = 0;  // the band's corners, and its middle's height
    int painted = 0;
    for (const Vertex& v : mesh.vertices)
      if (isPaint(v)) {
        paint = std::max(paint, glm::length(glm::vec2(v.position.x, v.position.z)));
        at += v.position.y;
        ++painted;
      }
    ASSERT_GT(painted, 0) << tree->Name() << " carries no paint";
    at /= static_cast<float>(painted);
    // The bark at the band's height, on the straight taper between the widest
    // trunk corners below and above it (branch tips and crowns stand further out).
    float below = 0, belowY = -1, above = 0, aboveY = 1e9f;
    for (const Vertex& v : mesh.vertices) {
      const float r = glm::length(glm::vec2(v.position.x, v.position.z));
      if (isPaint(v) || r < 0.05f || r > 0.4f) continue;
      const float y = v.position.y;
      if (y <= at && (y > belowY + 0.01f || (y > belowY - 0.01f && r > below))) below = r, belowY = y;
      if (y > at && (y < aboveY - 0.01f || (y < aboveY + 0.01f && r > above))) above = r, aboveY = y;
    }
    ASSERT_GE(belowY, 0) << tree->Name();
    const float bark = below + (above - below) * (at - belowY) / (aboveY - belowY);
    // The band's flat sides reach in to cos(22.5 deg) of its corners.
    EXPECT_GT(paint * 0.92f, bark) << tree->Name() << ": band " << paint << " m round bark of " << bark << " m";
    EXPECT_LT(paint, bark + 0.08f) << tree->Name() << ": band " << paint << " m round bark of " << bark << " m";
  }
}

}  // namespace
}  // namespace ember::forest
