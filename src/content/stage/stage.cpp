/*
 * Builds the parts that staged scenes share: camera flights baked into animation clips, guide
 * arrows, static pieces and ground, trigger boxes and cutscene cameras. The builders that take a
 * world create their objects under a given parent, and the world's resources keep the ground
 * meshes for reuse. Arrows in a group share one mesh and material and start hidden. A cutscene
 * camera turns the main camera off while it is enabled and gives it back afterwards.
 */
#include "content/stage/stage.h"

#include <algorithm>
#include <cmath>

#include "content/models/model.h"
#include "content/models/shapes.h"
#include "content/palette.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace ember::stage {
namespace {

// The curve passes through p1 at t 0 and p2 at t 1; p0 and p3 only set the direction there, which
// is what joins neighbouring stretches without a kink.
glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return 0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

}  // namespace

// Pitch, yaw and roll in degrees, with yaw 0 along +z and a negative pitch looking up. From the
// origin to (1, 0, 1) the yaw is 45. The two points must differ, or there is no direction to
// normalize.
glm::vec3 LookAngles(const glm::vec3& eye, const glm::vec3& at) {
  const glm::vec3 d = glm::normalize(at - eye);
  return {glm::degrees(-std::asin(d.y)), glm::degrees(std::atan2(d.x, d.z)), 0};
}

// Needs at least two shots in rising order of time, counted from 0; the last one's time is the
// length of the clip.
std::shared_ptr<AnimationClip> CameraFlight(const std::string& name, const std::vector<Shot>& shots, bool easeEnds) {
  const float length = shots.back().time;
  auto clip = std::make_shared<AnimationClip>(name, length);
  const int n = static_cast<int>(shots.size());
  // Indices past either end repeat the end shot, so the first and last stretches still have four
  // points for the curve.
  auto at = [&](int i) { return shots[std::clamp(i, 0, n - 1)]; };
  float previousYaw = 0;
  bool first = true;
  // Enough samples that a long flight still bends smoothly: about five a second.
  const int samples = std::max(80, static_cast<int>(length * 5));
  for (int s = 0; s <= samples; ++s) {
    const float u = float(s) / samples;
    // Smoothstep over the whole flight, not per shot. At a quarter of a 10 second flight, u 0.25
    // becomes 0.156, so the camera is where the shots put it at 1.56 seconds.
    const float eased = easeEnds ? u * u * (3 - 2 * u) : u;
    const float time = eased * length;
    int i = 0;
    while (i < n - 2 && shots[i + 1].time <= time) ++i;
    const float span = shots[i + 1].time - shots[i].time;
    // Two shots at the same time would divide by zero; the later one is taken instead. Before the
    // first shot's time the clamp holds the camera on it.
    const float k = span > 0 ? std::clamp((time - shots[i].time) / span, 0.0f, 1.0f) : 1.0f;
    const glm::vec3 eye = CatmullRom(at(i - 1).eye, at(i).eye, at(i + 1).eye, at(i + 2).eye, k);
    const glm::vec3 look = CatmullRom(at(i - 1).lookAt, at(i).lookAt, at(i + 1).lookAt, at(i + 2).lookAt, k);
    glm::vec3 angles = LookAngles(eye, look);
    // Keep the heading continuous so the turn never spins the long way round.
    if (!first) angles.y = previousYaw + std::remainder(angles.y - previousYaw, 360.0f);
    // Keys may therefore leave the -180 to 180 range: after 179, a heading of -179 is stored as
    // 181, a turn of 2 degrees instead of 358.
    previousYaw = angles.y;
    first = false;
    // Keys are spaced evenly in u while the pose comes from the eased time; using `time` here
    // would undo the easing.
    const float t = u * length;
    clip->Position("", t, eye);
    clip->Rotation("", t, angles);
  }
  return clip;
}

MeshData ArrowModel() {
  const Color face = palette::kFlame, edge = palette::kEmber;
  models::Model model;
  model.Add(models::Box({0.16f, 0.5f, 0.16f}, face, 0.03f), {0, 0.55f, 0});
  // The third corner lies below the other two, so the arrow points down at its spot.
  model.Add(models::Extrude({{-0.32f, 0}, {0.32f, 0}, {0, -0.4f}}, 0.16f, edge), {0, 0.32f, 0});
  return model.Finish(0.04f, 61);
}

// Read here and not in AddGuideArrow, which returns before GuideArrows has moved the arrow to its
// spot.
void ArrowBob::Start() { home = Owner().transform.LocalPosition(); }

void ArrowBob::Update() {
  const float t = static_cast<float>(GetWorld().time.time);
  // Worked out from home and the clock instead of added up, so it never drifts. It also overwrites
  // any move made after Start; to shift a running arrow, change home.
  Owner().transform.SetLocalPosition(home + glm::vec3(0, 0.18f * std::sin(t * 3.2f), 0));
  Owner().transform.SetLocalEulerAngles({0, t * 90, 0});
}

void TakesTheView::OnEnable() {
  // Remembers whether this component did the switching, so that a camera which was already off is
  // not turned on at the end.
  switchedOff_ = covered && covered->Enabled();
  if (switchedOff_) covered->SetEnabled(false);
}

void TakesTheView::OnDisable() {
  // `covered` is tested again because it may have become empty since OnEnable. Clearing the flag
  // makes a second call do nothing.
  if (switchedOff_ && covered) covered->SetEnabled(true);
  switchedOff_ = false;
}

ArrowLook GuideArrowLook() {
  auto material = std::make_shared<Material>();
  material->name = "GuideArrow";
  material->kind = Material::Kind::Unlit;
  material->emission = Rgb(0x593a10);
  material->castShadows = false;
  return {std::make_shared<Mesh>(ArrowModel(), "GuideArrow"), material};
}

Object& AddGuideArrow(World& world, Object& parent, const std::string& name, const ArrowLook& look) {
  Object& arrow = world.CreateObject(name, &parent);
  auto& r = arrow.AddComponent<MeshRenderer>();
  r.mesh = look.mesh;
  r.material = look.material;
  arrow.AddComponent<ArrowBob>();
  return arrow;
}

Ref<Object> GuideArrows(World& world, Object& parent, const std::string& name, const std::vector<glm::vec3>& spots) {
  // Made once and shared by the whole group.
  const ArrowLook look = GuideArrowLook();
  Object& group = world.CreateObject(name, &parent);
  for (const glm::vec3& at : spots) AddGuideArrow(world, group, "Arrow", look).transform.SetPosition(at);
  // Hidden until the caller activates the group.
  group.SetActive(false);
  return group;
}

Object& Piece(World& world, Object& parent, const char* name, std::shared_ptr<Mesh> mesh,
              const std::shared_ptr<Material>& material, glm::vec3 at, float yaw, glm::vec3 box, glm::vec3 boxCentre) {
  Object& o = world.CreateObject(name, &parent);
  o.transform.SetPosition(at);
  o.transform.SetEulerAngles({0, yaw, 0});
  auto& r = o.AddComponent<MeshRenderer>();
  r.mesh = std::move(mesh);
  r.material = material;
  r.isStatic = true;
  // A box whose x is 0 or less means no collider, as for pieces that are only seen.
  if (box.x > 0) {
    auto& b = o.AddComponent<BoxCollider>();
    b.size = box;
    b.center = boxCentre;
  }
  return o;
}

void SpannedGround(World& world, Object& parent, const std::string& name, float from, float to,
                   const std::function<MeshData(float, float, int)>& build, const std::shared_ptr<Material>& material,
                   glm::vec3 at) {
  constexpr float kSpan = 16;  // half a static chunk, whose edges fall on the cuts
  int span = 0;
  for (float start = from; start < to; ++span) {
    // The next multiple of 16 above start, or `to` if that comes first. From -20 to 20 the cuts
    // fall at -16, 0 and 16, giving four spans. Floor keeps this right below zero, and the + 1
    // moves on when start is already on a cut.
    const float end = std::min((std::floor(start / kSpan) + 1) * kSpan, to);
    const std::string key = "model/" + parent.Name() + "/" + name + std::to_string(span);
    // A mesh already stored under this key is reused without calling `build`, so two grounds of
    // different shape need different parent names or names of their own.
    if (!world.resources.Has<Mesh>(key))
      world.resources.Add<Mesh>(
          key, [key, build, start, end, span] { return std::make_shared<Mesh>(build(start, end, span), key); });
    Piece(world, parent, name.c_str(), world.resources.Get<Mesh>(key), material, at, 0);
    start = end;
  }
}

Object& TriggerZone(World& world, Object& parent, const std::string& name, glm::vec3 at, glm::vec3 size) {
  Object& o = world.CreateObject(name, &parent);
  o.transform.SetPosition(at);
  auto& box = o.AddComponent<BoxCollider>();
  box.isTrigger = true;
  box.size = size;
  // Raised by half its height so that `at` marks the floor of the zone: a height of 3 reaches from
  // 0 to 3 above it.
  box.center = {0, size.y / 2, 0};
  return o;
}

Object& AddCutsceneCamera(World& world, Object& parent, const std::string& name, float fieldOfView) {
  Object& rig = world.CreateObject(name, &parent);
  Object& lens = world.CreateObject("Lens", &rig);
  auto& camera = lens.AddComponent<Camera>();
  camera.fieldOfView = fieldOfView;
  camera.nearClip = 0.08f;
  camera.farClip = 160;
  camera.depth = 10;  // over the player's view
  // Looked up once, here, so the tagged object must already exist. Without it the new camera
  // relies on its depth alone to be drawn over the other view.
  if (Object* eye = world.FindWithTag("MainCamera"))
    lens.AddComponent<TakesTheView>().covered = eye->GetComponent<Camera>();
  return rig;
}

}  // namespace ember::stage
