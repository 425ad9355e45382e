/*
 * Builds small scenes, draws them through a camera and checks the colour at chosen world points or
 * the renderer's own counts. The tests share one fixture: its helpers fill a world, Draw gives a
 * picture, and At finds the pixel where a world point lands, so a sampled point must lie on a
 * surface the camera can see. Tests that fill the world anew on every pass of a loop destroy the
 * old objects and run a frame, so that passes do not mix. Expected results follow from the
 * placement of boxes, lamps and cameras, so moving one of them usually means moving the sample
 * points too.
 */
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/layers.h"
#include "render_fixture.h"

namespace ember {
namespace {

using test::RenderFixture;

class Drawing : public RenderFixture {};

TEST_F(Drawing, SunlitFaceIsBrighterThanTheShadedOne) {
  AddBox("Box", {0, 0, 0}, Rgb(0xc0c0c0), glm::vec3(2));
  AddSun({-1, 0.2f, 0});  // the light arrives on the -x face
  Camera& camera = AddCamera({-4, 3, -4}, {0, 0, 0});
  auto picture = Draw(camera);
  // The box is 2 m wide, so these are the middles of its faces at x = -1 and z = -1, both turned
  // to the camera. The sun has no z part and so runs level with the second face, which leaves that
  // one without direct light.
  const float sunlit = Luma(At(*picture, camera, {-1, 0, 0}));
  const float shaded = Luma(At(*picture, camera, {0, 0, -1}));
  EXPECT_GT(sunlit, shaded + 0.25f);
  EXPECT_GT(shaded, 0.05f);  // ambient still shows the shaded face
}

TEST_F(Drawing, FogTintsDistantObjectsTowardTheFogColour) {
  settings().fogColor = Rgb(0xd040d0);
  settings().fogStart = 5;
  // The sampled faces lie on either side of this range's bulk: the near box's front is at 8 - 0.75
  // = 7.25, just past the start at 5, and the far one's at 100 - 10 = 90, most of the way to 120.
  settings().fogEnd = 120;
  AddBox("Near", {-1.5f, 0, 8}, Rgb(0x20c020), glm::vec3(1.5f));
  AddBox("Far", {25, 0, 100}, Rgb(0x20c020), glm::vec3(20));
  AddSun({0, 1, -1});
  Camera& camera = AddCamera({0, 0, 0}, {0, 0, 1});
  auto distanceToFog = [&](const Color& c) { return glm::distance(glm::vec3(c), glm::vec3(settings().fogColor)); };
  // The pass without fog is the control: both boxes share a colour and must look alike to within
  // 0.05, so the difference in the second pass can come from the fog alone.
  for (bool fog : {false, true}) {
    settings().fog = fog;
    auto picture = Draw(camera);
    const Color nearColor = At(*picture, camera, {-1.5f, 0, 7.25f});
    const Color farColor = At(*picture, camera, {25, 0, 90});
    if (fog) {
      EXPECT_LT(distanceToFog(farColor), 0.5f * distanceToFog(nearColor));
    } else {
      EXPECT_NEAR(glm::distance(nearColor, farColor), 0, 0.05f);
    }
  }
}

TEST_F(Drawing, BoxShadowDarkensTheGroundBelowFromQualityOne) {
  AddMesh("Ground", shapes::Grid(40, 4, Rgb(0xa0a0a0)), {0, 0, 0});
  AddBox("Box", {0, 2.5f, 0}, Rgb(0x806040));
  AddSun({1, 2, 0});  // the shadow falls towards -x, 1.25 m from below the box
  Camera& camera = AddCamera({0, 8, -6}, {0, 0, 0});
  for (int quality : {0, 1, 2}) {
    SCOPED_TRACE(quality);
    settings().qualityLevel = quality;
    auto picture = Draw(camera);
    // For each metre of height the shadow shifts 0.5 m towards -x, so the box centre at 2.5 m
    // lands at x = -1.25. The camera sees that spot under the box, not through it.
    const float inShadow = Luma(At(*picture, camera, {-1.25f, 0, 0}));
    const float open = Luma(At(*picture, camera, {3, 0, 0}));
    if (quality == 0) {
      // With no shadow map at quality 0, both ground points get the same sun, and only a small
      // tolerance is left between them.
      EXPECT_NEAR(inShadow, open, 0.03f);
      EXPECT_FALSE(renderer().Stats().shadowMap);
    } else {
      EXPECT_LT(inShadow, open * 0.6f);
      EXPECT_GT(renderer().Stats().shadowDraws, 0);
    }
  }
}

TEST_F(Drawing, ObjectsBehindTheCameraAreNotDrawn) {
  // Static and moving boxes must give the same counts, so a static box out of view may not be
  // merged into the draw of the one in view.
  for (bool isStatic : {false, true}) {
    SCOPED_TRACE(isStatic);
    AddBox("Front", {0, 0, 5}, Rgb(0xffffff)).isStatic = isStatic;
    AddBox("Behind", {0, 0, -5}, Rgb(0xffffff)).isStatic = isStatic;
    AddBox("Far Left", {-200, 0, 5}, Rgb(0xffffff)).isStatic = isStatic;
    Camera& camera = AddCamera({0, 0, 0}, {0, 0, 1});
    Draw(camera);
    EXPECT_EQ(renderer().Stats().draws, 1);
    // One box is six faces of two triangles; 24 or 36 would mean that a box out of view was drawn
    // as well.
    EXPECT_EQ(renderer().Stats().triangles, 12);
    EXPECT_EQ(renderer().Stats().culled, 2);
    // Walks a copy of the root list, as destroying objects may change the original. The camera is
    // a root too, which is why each pass adds its own.
    for (Object* root : std::vector<Object*>(t->Roots())) t->Destroy(*root);
    t.Frames(1);
  }
}

TEST_F(Drawing, StaticPiecesThatGoLetGoOfTheirMaterialBeforeAnyDraw) {
  auto shared = std::make_shared<Material>();
  // A weak pointer does not keep the material alive, so it expires as soon as the last owner has
  // let go, whoever that is.
  std::weak_ptr<Material> watch = shared;
  Camera& camera = AddCamera({0, 0, 0}, {0, 0, 1});
  Draw(camera);  // merged once, as a scene that was looked at
  for (int i = 0; i < 3; ++i)
    AddMesh("Piece", shapes::Box(glm::vec3(1), Rgb(0xffffff)), {0, 0, 5.0f + i}, shared).isStatic = true;
  // Drops the test's own reference; from here on only the pieces and whatever the renderer built
  // from them can hold the material. The frame that follows lets the renderer take the new pieces
  // in.
  shared.reset();
  t.Frames(1);
  // Picks the pieces by name so that the camera stays, and the scene can still be looked at.
  for (Object* root : std::vector<Object*>(t->Roots()))
    if (root->Name() == "Piece") t->Destroy(*root);
  // Must be set before the next frame: that frame then takes the pieces away without drawing, so
  // the release cannot depend on a later draw to tidy up.
  t->drawFrames = false;  // as a headless run between pictures
  t.Frames(1);
  EXPECT_TRUE(watch.expired()) << "an emptied chunk keeps its material and its merged mesh alive";
}

TEST_F(Drawing, AMeshOfPlacedPiecesDrawsAsOneHoldingItsOwnCorners) {
  // Two shared models, placed turned and scaled, in an object that is moved
  // too: drawn merged (static) and alone, as the corners would be.
  const MeshData box = shapes::Box(glm::vec3(1), Rgb(0xc04020));
  const MeshData slab = shapes::Box({2, 0.3f, 1}, Rgb(0x2080c0));
  const std::vector<MeshPiece> pieces = {
      {&box, glm::translate(glm::mat4(1), {-0.8f, 0.2f, 0}) * glm::rotate(glm::mat4(1), 0.6f, {0, 1, 0})},
      {&slab, glm::translate(glm::mat4(1), {0.7f, -0.4f, 0.5f}) * glm::scale(glm::mat4(1), {0.8f, 1.5f, 1})},
  };
  // The reference: the same pieces with their corners already moved into place and joined into one
  // plain mesh.
  MeshData corners;
  for (const MeshPiece& piece : pieces) corners.Append(*piece.data, piece.transform);
  const Mesh placed(pieces, "placed");
  EXPECT_EQ(placed.VertexCount(), corners.vertices.size());
  // Bounds are compared exactly, without a tolerance, so the placed mesh has to come to the very
  // same numbers as the joined corners.
  EXPECT_EQ(placed.LocalBounds().min, corners.ComputeBounds().min);
  EXPECT_EQ(placed.LocalBounds().max, corners.ComputeBounds().max);
  Camera& camera = AddCamera({0, 1.5f, -1}, {0, 0, 5}, 64);
  AddSun({0.3f, 1, -0.5f}, 1, false);
  for (bool isStatic : {true, false}) {
    SCOPED_TRACE(isStatic);
    std::vector<glm::u8vec4> pictures[2];
    for (int kind = 0; kind < 2; ++kind) {
      MeshRenderer& r = AddMesh("Thing", corners, {0.3f, 0, 5});
      // Kind 0 swaps in the mesh made of pieces, kind 1 keeps the joined corners. Name, place and
      // turn are the same, so the mesh is all that differs between the two pictures.
      if (kind == 0) r.mesh = std::make_shared<Mesh>(pieces, "Thing");
      r.isStatic = isStatic;
      r.Owner().transform.SetEulerAngles({10, 30, 0});
      pictures[kind] = Draw(camera)->Pixels();
      // Two equally empty pictures would pass the comparison below, so each must first show more
      // than 100 pixels with some red in them.
      EXPECT_GT(std::count_if(pictures[kind].begin(), pictures[kind].end(), [](glm::u8vec4 p) { return p.r > 0; }),
                100);
      // Removed before the other kind is drawn, or the second picture would hold both objects on
      // the same spot.
      t->Destroy(r.Owner());
      t.Frames(1);
    }
    EXPECT_EQ(pictures[0], pictures[1]);
  }
}

TEST_F(Drawing, CullingMaskHidesALayer) {
  MeshRenderer& box = AddBox("Creature", {0, 0, 4}, Rgb(0xffffff));
  box.Owner().layer = Layers::Creature;
  Camera& camera = AddCamera({0, 0, 0}, {0, 0, 1});
  // Draws afresh on each call, so it sees the culling mask as it stands at that moment. The 1 m
  // box at z = 4 has its front at 3.5.
  auto seen = [&] { return Luma(At(*Draw(camera), camera, {0, 0, 3.5f})) > 0.1f; };
  EXPECT_TRUE(seen());
  // A layer is a bit number while the mask is a set of bits, hence the shift; every other layer
  // stays visible.
  camera.cullingMask = Layers::All & ~(1u << Layers::Creature);
  EXPECT_FALSE(seen());
}

TEST_F(Drawing, OverlayShowsThroughAWallAndOutlinesRingTheirObject) {
  for (bool lampStatic : {false, true}) {
    SCOPED_TRACE(lampStatic);
    for (Object* root : std::vector<Object*>(t->Roots())) t->Destroy(*root);
    t.Frames(1);
    AddBox("Wall", {0, 0, 2}, Rgb(0x4040ff), {6, 6, 0.2f});
    MeshRenderer& held = AddBox("Held", {0.8f, 0, 4}, Rgb(0xff2020));
    held.overlay = true;
    held.receiveShadows = false;  // the wall it pokes through would shade it
    MeshRenderer& lamp = AddBox("Lamp", {-0.4f, 0, 1.5f}, Rgb(0x20ff20), glm::vec3(0.3f));
    lamp.isStatic = lampStatic;
    lamp.outline = true;
    lamp.outlineColor = Rgb(0xffff00);
    AddSun({0, 0.3f, -1});
    Camera& camera = AddCamera({0, 0, 0}, {0, 0, 1}, 192);
    auto picture = Draw(camera);
    const Color inHand = At(*picture, camera, {0.8f, 0, 3.5f});
    // Strong red with little blue tells the held box at z = 4 from the blue wall at z = 2 that
    // stands in front of it.
    EXPECT_GT(inHand.r, 0.5f);
    EXPECT_LT(inHand.b, 0.3f);
    // Just outside the lamp's left edge, the highlight's yellow.
    const glm::vec3 edge = camera.WorldToScreenPoint({-0.55f, 0, 1.35f});
    bool ring = false;
    // Looks up to four pixels to the left, so the test does not depend on the exact width of the
    // ring or on how the edge rounds.
    for (int dx = 1; dx <= 4 && !ring; ++dx) {
      const Color c =
          picture->GetPixel(static_cast<int>(edge.x) - dx, picture->Height() - 1 - static_cast<int>(edge.y));
      ring = c.r > 0.8f && c.g > 0.8f && c.b < 0.3f;
    }
    EXPECT_TRUE(ring);
    EXPECT_GT(At(*picture, camera, {-0.45f, 0, 1.35f}).g, 0.5f);  // the lamp itself stays green
  }
}

TEST_F(Drawing, PointAndSpotLightsReachOnlyWhatIsNear) {
  settings().ambientColor = Rgb(0x101010);
  AddMesh("Ground", shapes::Grid(40, 8, Rgb(0xc0c0c0)), {0, 0, 0});
  Camera& camera = AddCamera({0, 6, -6}, {0, 0, 2});
  const struct {
    Light::Type type;
    glm::vec3 position, aim, lit, dark;
  } cases[] = {
      {Light::Type::Point, {-2, 1, 2}, {0, 0, 0}, {-2, 0, 2}, {3, 0, 2}},
      // Straight down at (2, 0, 2): the cone covers about a metre around it.
      {Light::Type::Spot, {2, 3, 2}, {2, 0, 2}, {2, 0, 2}, {-1, 0, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    Object& o = t->CreateObject("Lamp");
    o.transform.SetPosition(c.position);
    if (c.type == Light::Type::Spot) o.transform.LookAt(c.aim);
    auto& light = o.AddComponent<Light>();
    light.type = c.type;
    light.range = 5;
    light.intensity = 2;
    light.spotAngle = 40;
    auto picture = Draw(camera);
    EXPECT_GT(Luma(At(*picture, camera, c.lit)), 0.5f);
    EXPECT_LT(Luma(At(*picture, camera, c.dark)), 0.1f);
    t->Destroy(o);
    t.Frames(1);  // gone at the end of the frame
  }
}

TEST_F(Drawing, ASpotLightsWhatStandsAtTheRimOfItsBeamsFarEnd) {
  // A narrow beam along +z: a post 9 m out and 25 degrees off its axis stands
  // inside the cone, near where the sphere round the cone is tightest.
  settings().ambientColor = Rgb(0x000000);
  const glm::vec3 post(9 * std::sin(glm::radians(25.0f)), 0, 9 * std::cos(glm::radians(25.0f)));
  AddBox("Post", post, Rgb(0xc0c0c0), {0.4f, 3, 0.4f});
  Object& o = t->CreateObject("Lamp");
  o.transform.LookAt({0, 0, 1});
  auto& light = o.AddComponent<Light>();
  light.type = Light::Type::Spot;
  light.range = 10;
  light.intensity = 8;
  // The angle spans the whole cone, 30 degrees to each side, so the post at 25 degrees is inside
  // it, and 9 m is within the range of 10.
  light.spotAngle = 60;
  Camera& camera = AddCamera({0, 0.5f, -2}, post);
  // Steps 0.2 m, half the post's thickness, from its centre back towards the lamp, to sample the
  // side that is lit.
  EXPECT_GT(Luma(At(*Draw(camera), camera, post - glm::normalize(post) * 0.2f)), 0.02f);
}

TEST_F(Drawing, ACasterBehindThePlayerCastsOnlyWhenItsShadowFallsIntoView) {
  AddMesh("Ground", shapes::Grid(60, 4, Rgb(0xa0a0a0)), {0, 0, 0});
  Camera& camera = AddCamera({0, 3, 0}, {0, 0, 8});
  AddBox("Behind", {0, 3, -3}, Rgb(0x806040));  // out of view, 2.5 to 3.5 m up
  for (bool sunBehind : {false, true}) {
    SCOPED_TRACE(sunBehind);
    // Low over the back, the shadow lands 3 to 6 m ahead; low ahead, it falls further back.
    Light& sun = AddSun({0, 0.4f, sunBehind ? -1.0f : 1.0f});
    auto picture = Draw(camera);
    const int draws = renderer().Stats().shadowDraws;
    if (sunBehind) {
      // The ground is one shadow draw and the box the other. With the sun ahead only the ground's
      // remains.
      EXPECT_EQ(draws, 2);
      // The sun drops 0.4 for each metre along z, so a point 3 m up casts 7.5 m ahead: from z = -3
      // to 4.5. The point 3 m to the side is well clear of the 1 m wide box.
      EXPECT_LT(Luma(At(*picture, camera, {0, 0, 4.5f})), 0.6f * Luma(At(*picture, camera, {3, 0, 4.5f})));
    } else {
      EXPECT_EQ(draws, 1) << "the box's shadow cannot reach the view";
    }
    t->Destroy(sun.Owner());
    t.Frames(1);
  }
}

TEST_F(Drawing, EachOfEightLampsOverOneGroundLightsItsOwnPatch) {
  // One ground under all eight, so that a single draw carries every light, each
  // of its own colour: a light shaded with another's place, range or colour
  // would leave its patch dark or tinted wrongly.
  settings().ambientColor = Rgb(0x000000);
  AddMesh("Ground", shapes::Grid(40, 8, Rgb(0xc0c0c0)), {0, 0, 0});
  Camera& camera = AddCamera({0, 10, -8}, {0, 0, 0});
  const glm::vec3 colors[] = {{1, 0, 0}, {1, 0.5f, 0}, {1, 1, 0},    {0, 1, 0},
                              {0, 1, 1}, {0, 0, 1},    {0.6f, 0, 1}, {1, 0, 1}};
  // Two rows of four, 3 m apart.
  auto foot = [](int i) { return glm::vec3(-4.5f + 3.0f * static_cast<float>(i % 4), 0, i < 4 ? -1.5f : 1.5f); };
  for (int i = 0; i < 8; ++i) {
    Object& o = t->CreateObject("Lamp");
    o.transform.SetPosition(foot(i) + glm::vec3(0, 1, 0));
    auto& light = o.AddComponent<Light>();
    light.range = 1.6f;  // about 1.25 m around its foot
    light.intensity = 2;
    light.color = Color(colors[i], 1);
  }
  auto picture = Draw(camera);
  ASSERT_EQ(renderer().Stats().lights, 8);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    const glm::vec3 lit(At(*picture, camera, foot(i)));
    // Has to hold before the colour is normalised: scaling up an almost black pixel would give a
    // meaningless direction, or divide by zero.
    ASSERT_GT(glm::length(lit), 0.3f);
    // Compares directions, not lengths, so only the mix of red, green and blue counts and not how
    // bright the patch is. The grey ground leaves that mix unchanged.
    EXPECT_LT(glm::distance(glm::normalize(lit), glm::normalize(colors[i])), 0.15f);
    // At 1.5 m from the foot the lamp, 1 m up, is about 1.8 m away and so out of its range of 1.6.
    EXPECT_LT(Luma(At(*picture, camera, foot(i) + glm::vec3(1.5f, 0, 0))), 0.05f);  // between two patches
  }
}

TEST_F(Drawing, AManyLitViewShadesAllThatItsDepthPassLaidDown) {
  // Ground under the whole view, a swaying bush and a box on it, all static and
  // moving alike: a pixel whose depth differs between the depth pass and the
  // shading pass would stay at the clear colour.
  AddMesh("Ground", shapes::Grid(60, 12, Rgb(0xc0c0c0)), {0, 0, 0}).isStatic = true;
  AddBox("Crate", {0.5f, 0.5f, 1}, Rgb(0x806040));
  auto leaves = std::make_shared<Material>();
  leaves->kind = Material::Kind::Foliage;
  // The sway moves the bush's corners while drawing, so both passes have to move them by the same
  // amount to agree on depth.
  leaves->SetFloat("sway", 0.2f);
  leaves->SetFloat("swaySpeed", 2);
  AddMesh("Bush", shapes::Box(glm::vec3(1, 2, 1), Rgb(0x30a040)), {-1, 1, 2}, leaves);
  AddSun({1, 2, -1});
  Camera& camera = AddCamera({0, 6, -3}, {0, 0, 2});
  // One count on each side of the point where the depth pass starts: 3 lamps must do without it, 5
  // must have it.
  for (int lamps : {3, 5}) {
    SCOPED_TRACE(lamps);
    std::vector<Object*> placed;
    for (int i = 0; i < lamps; ++i) {
      Object& o = t->CreateObject("Lamp");
      o.transform.SetPosition({-4.0f + 2.0f * static_cast<float>(i), 1.5f, 2});
      auto& light = o.AddComponent<Light>();
      light.range = 6;
      placed.push_back(&o);
    }
    auto picture = Draw(camera);
    // The sun is in the scene but not in this count, which covers the lamps alone.
    EXPECT_EQ(renderer().Stats().lights, lamps);
    EXPECT_EQ(renderer().Stats().depthDraws > 0, lamps >= 4);
    int unshaded = 0;
    for (int y = 0; y < picture->Height(); ++y)
      for (int x = 0; x < picture->Width(); ++x) unshaded += Luma(picture->GetPixel(x, y)) < 0.02f;
    EXPECT_EQ(unshaded, 0);
    for (Object* o : placed) t->Destroy(*o);
    t.Frames(1);
  }
}

// Makes a material that ignores the lights, so a test can work out the expected pixel from the
// colour alone. Each call returns a new one, which the caller may change without touching another
// object.
std::shared_ptr<Material> Unlit(Color color, Material::Blend blend = Material::Blend::Opaque) {
  auto m = std::make_shared<Material>();
  m->kind = Material::Kind::Unlit;
  m->blend = blend;
  m->color = color;
  return m;
}

TEST_F(Drawing, TransparentSurfacesBlendFromBackToFront) {
  // Added near first, so that only sorting puts the far one underneath.
  AddMesh("Near", shapes::Box({2, 2, 0.01f}, Rgb(0xffffff)), {0, 0, 3},
          Unlit(Color(1, 0, 0, 0.5f), Material::Blend::Transparent));
  AddMesh("Far", shapes::Box({2, 2, 0.01f}, Rgb(0xffffff)), {0, 0, 6},
          Unlit(Color(0, 0, 1, 0.5f), Material::Blend::Transparent));
  Camera& camera = AddCamera({0, 0, 0}, {0, 0, 1});
  const Color c = At(*Draw(camera), camera, {0, 0, 3});
  // Over black, the far blue gives b = 0.5; the near red at half cover then gives r = 0.5 and
  // halves the blue to 0.25. Blended in the wrong order, the two values would be swapped.
  EXPECT_NEAR(c.r, 0.5f, 0.03f);
  EXPECT_NEAR(c.b, 0.25f, 0.03f);
}

TEST_F(Drawing, TextureChangesReachThePicture) {
  auto texture = std::make_shared<Texture>(2, 2, "swatch");
  for (auto& p : texture->MutablePixels()) p = ToBytes(Rgb(0xff0000));
  auto material = Unlit(Color(1));
  material->texture = texture;
  AddMesh("Card", shapes::Box({2, 2, 0.01f}, Rgb(0xffffff)), {0, 0, 3}, material);
  Camera& camera = AddCamera({0, 0, 0}, {0, 0, 1});
  EXPECT_GT(At(*Draw(camera), camera, {0, 0, 3}).r, 0.9f);
  // Rewrites the pixels of the same texture after it has been drawn once. Neither the material nor
  // the pointer changes, so the renderer has to notice the new content itself.
  for (auto& p : texture->MutablePixels()) p = ToBytes(Rgb(0x00ff00));
  const Color after = At(*Draw(camera), camera, {0, 0, 3});
  EXPECT_LT(after.r, 0.1f);
  EXPECT_GT(after.g, 0.9f);
}

}  // namespace
}  // namespace ember
