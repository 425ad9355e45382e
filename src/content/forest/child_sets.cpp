#include "content/forest/child_sets.h"

#include <fmt/format.h>
#include <glm/gtc/constants.hpp>

#include "content/forest/plan.h"
#include "content/models/catalogue.h"
#include "content/models/human.h"
#include "content/widgets/palette.h"
#include "content/widgets/widgets.h"
#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio_source.h"
#include "engine/core/portable_math.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/gameplay/game_manager.h"
#include "game/world/child_behaviour.h"
#include "game/world/set_check.h"
#include "kits/firstperson/interactable.h"
#include "kits/path/path_follower.h"

namespace ember::forest {
namespace {

constexpr float kIntroSeconds = 7;
constexpr float kDanceSeconds = 6;
constexpr float kRunAroundSeconds = 12;
constexpr float kRunRadius = 4.5f;  // metres from the fire, past the benches' ends
// The open ground between the fire and the gate, where the children run about.
constexpr glm::vec2 kPlayGround{5.6f, 4.6f};
constexpr float kPlayGroundRadius = 1.7f;
constexpr float kRunHomeSpeed = 4;       // m/s
constexpr float kHomecomingSeconds = 3;  // waving by the fire before it sits down

/// One missing child: who, where it waits, the way home, where it sits at the camp.
struct Child {
  const char* name;
  const char* lastSeen;  // on the poster: which way to look
  models::HumanLook look;
  glm::vec2 waits;                 // x, z in metres
  std::vector<glm::vec2> wayHome;  // from where it waits to the camp, through a gap in the fence
  glm::vec2 sits;                  // by the fire
  std::vector<glm::vec2> toOpen;   // from its seat, between the benches, to the open ground
  const char* prop;                // a model beside it where it waits
};

models::HumanLook ChildLook(float height, Color shirt, Color trousers, Color hair, bool longHair, bool skirt,
                            int seed) {
  models::HumanLook look;
  look.height = height;
  look.headScale = 1.3f;
  look.build = 1.05f;
  look.shirt = shirt;
  look.trousers = trousers;
  look.hair = hair;
  look.longHair = longHair;
  look.skirt = skirt;
  look.seed = seed;
  return look;
}

/// A point on the ring round the fire, outside the benches; degrees from +z towards +x.
glm::vec2 AroundFire(float degrees) {
  const float a = glm::radians(degrees);
  return portable::Bearing(a) * kRunRadius;
}

std::vector<Child> Children() {
  const Landmarks& l = DefaultPlan().landmarks;
  const glm::vec2 gate = glm::normalize(glm::vec2(l.lakeCenter.x, l.lakeCenter.z)) * l.fenceRadius;
  return {
      {"MIA",
       "LAST SEEN UP THE\nNORTH-WEST PATH",
       ChildLook(1.2f, Rgb(0xe3b22e), Rgb(0x3d5a8a), Rgb(0x6b4424), true, false, 41),
       {-41, 61},
       {{-41, 61}, {-38, 58}, {-30, 36}, {-16, 22}, {-8.4f, 11.4f}, {-6.1f, 8.6f}, {-3.4f, 6.0f}, {-1.4f, 4.1f}},
       {-0.7f, 2.7f},
       {{0.9f, 3.2f}, {3.6f, 3.1f}},
       "Log"},
      {"LEO",
       "LAST SEEN DOWN THE\nSOUTH PATH, BY THE ROCKS",
       ChildLook(1.3f, Rgb(0xb8412f), Rgb(0x3a3f4a), Rgb(0x1f1a17), false, false, 42),
       {-9.6f, -62.4f},
       {{-9.6f, -62.4f}, {-8, -60}, {4, -42}, {8, -24}, {5.2f, -15.5f}, {3.5f, -9.9f}, {2.6f, -4.4f}},
       {2.3f, -1.8f},
       {{4.2f, -0.9f}, {4.4f, 2.6f}},
       "Rock"},
      {"IVY",
       "LAST SEEN ON THE\nFAR SHORE OF THE LAKE",
       ChildLook(1.12f, Rgb(0x4f8a4a), Rgb(0x6a3f7a), Rgb(0xd9b36a), true, true, 43),
       {59.5f, 33.8f},
       {{59.5f, 33.8f},
        {58.4f, 29},
        {57.3f, 24.6f},
        {56.4f, 20.6f},
        {54.8f, 17.6f},
        {48, 14.5f},
        {44, 13.5f},
        {31, 16},
        {24, 15},
        gate + glm::vec2(6, 2.5f),
        gate,
        gate * 0.5f,
        // round the fire, outside the benches, to the far side
        AroundFire(100),
        AroundFire(150),
        AroundFire(200)},
       {-2.0f, -1.6f},
       {{-1.4f, -3.9f}, {1.9f, -4.4f}, {4.0f, -1.6f}, {4.4f, 2.6f}},
       "Reeds"},
  };
}

glm::vec3 OnGround(glm::vec2 xz, float lift = 0) { return {xz.x, DefaultPlan().GroundHeight(xz.x, xz.y) + lift, xz.y}; }

float YawTo(glm::vec2 from, glm::vec2 to) { return glm::degrees(portable::Atan2(to.x - from.x, to.y - from.y)); }

/// Euler degrees that look from one point at another.
glm::vec3 LookAt(glm::vec3 from, glm::vec3 to) {
  const glm::vec3 d = to - from;
  return {-glm::degrees(portable::Atan2(d.y, glm::length(glm::vec2(d.x, d.z)))),
          glm::degrees(portable::Atan2(d.x, d.z)), 0};
}

Object& BuildFigure(World& world, Object& parent, const char* name, const models::HumanLook& look,
                    const std::shared_ptr<Material>& material) {
  return models::BuildHuman(world, &parent, name, look, material);
}

void SetBools(Object& figure, std::initializer_list<std::pair<const char*, bool>> values) {
  if (Animator* animator = figure.GetComponentInChildren<Animator>(true))
    for (auto& [name, on] : values) animator->SetBool(name, on);
}

/// The child out in the forest: waves and calls for help until found, then runs home.
Object& BuildWaitingChild(World& world, Object& set, SetCheck& check, const Child& c,
                          const std::shared_ptr<Material>& material) {
  models::HumanLook look = c.look;
  look.rest = "Wave";
  Object& child = BuildFigure(world, set, "SavingChild", look, material);
  child.transform.SetPosition(OnGround(c.waits));
  child.transform.SetEulerAngles({0, YawTo(c.waits, {0, 0}), 0});  // facing the camp, where help comes from
  auto& box = child.AddComponent<BoxCollider>();
  box.size = {0.6f, c.look.height, 0.6f};
  box.center = {0, c.look.height * 0.5f, 0};
  auto& use = child.AddComponent<kits::Interactable>();
  use.interactionText = "Take me home";
  Ref<SetCheck> rescue = check;
  use.onInteract.AddListener([rescue](Object& g) { rescue->SavedChild(g); });

  auto& voice = child.AddComponent<AudioSource>();
  voice.clip = world.resources.Get<AudioClip>("VoiceChildHelp");
  voice.loop = true;
  voice.playOnAwake = true;
  voice.spatialBlend = 1;
  voice.maxDistance = 55;
  voice.volume = 1.3f;

  // Along the paths and through the fence, to its own place by the fire.
  std::vector<glm::vec3> way;
  for (glm::vec2 p : c.wayHome) way.push_back(OnGround(p));
  way.push_back(OnGround(c.sits));
  auto& home = child.AddComponent<kits::PathFollower>();
  home.path = kits::Spline(way);
  home.speed = kRunHomeSpeed;
  home.groundHeight = [](float x, float z) { return DefaultPlan().GroundHeight(x, z); };
  home.SetEnabled(false);
  Ref<AudioSource> calling = voice;
  use.onInteract.AddListener([calling](Object&) {
    if (calling) calling->Stop();
  });

  // Something of the place beside it, so that each place reads as its own.
  Object& prop = world.CreateObject("Prop", &set);
  prop.transform.SetPosition(OnGround(c.waits + glm::vec2(1.1f, -0.6f)));
  prop.transform.SetEulerAngles({0, c.waits.x * 13, 0});
  auto& renderer = prop.AddComponent<MeshRenderer>();
  renderer.mesh = models::ModelMesh(world, c.prop);
  renderer.material = material;
  return child;
}

/// Home at last: it stops by the fire, faces it and waves to the one who came
/// looking, then sits down in its place, where the camp's idle takes over.
void BuildHomecoming(World& world, Object& set, SetCheck& check, const Child& c) {
  Object& homecoming = world.CreateObject("Homecoming", &set);
  auto& wave = homecoming.AddComponent<Timeline>();
  wave.duration = kHomecomingSeconds;
  Ref<Object> self = homecoming, running = check.SavingChild, sitting = check.SittingKid;
  wave.Marker(kHomecomingSeconds, [self, running, sitting] {
    running->SetActive(false);
    sitting->SetActive(true);
    self->SetActive(false);
  });
  homecoming.SetActive(false);
  const float facing = YawTo(c.sits, {0, 0});
  running->GetComponent<kits::PathFollower>()->onArrived.AddListener([self, running, facing] {
    SetBools(*running, {{"Run", false}, {"Wave", true}});
    running->transform.SetEulerAngles({0, facing, 0});
    self->SetActive(true);
  });
}

/// A camera that rises over the camp and glides out to where the child waits.
Timeline& BuildIntro(World& world, Object& set, const Child& c) {
  Object& intro = world.CreateObject("Intro", &set);
  Object& eye = world.CreateObject("IntroCamera", &intro);
  auto& camera = eye.AddComponent<Camera>();
  camera.depth = 5;
  camera.fieldOfView = 55;
  const glm::vec3 child = OnGround(c.waits, c.look.height * 0.8f);
  const glm::vec2 toCamp = glm::normalize(-c.waits);
  const glm::vec3 high = OnGround({0, 0}, 14);
  const glm::vec3 midway = OnGround(glm::mix(glm::vec2(0), c.waits, 0.65f), 9);
  const glm::vec3 near = OnGround(c.waits + toCamp * 4.5f, 1.6f);
  auto flight = std::make_shared<AnimationClip>("IntroFlight", kIntroSeconds);
  flight->Smooth("");
  flight->Position("", 0, high).Rotation("", 0, LookAt(high, child));
  flight->Position("", kIntroSeconds * 0.45f, midway).Rotation("", kIntroSeconds * 0.45f, LookAt(midway, child));
  flight->Position("", kIntroSeconds, near).Rotation("", kIntroSeconds, LookAt(near, child));
  auto& timeline = intro.AddComponent<Timeline>();
  timeline.duration = kIntroSeconds;
  timeline.Animation(eye, flight);
  intro.SetActive(false);
  return timeline;
}

/// The run-around: out from its place to the open ground by the gate, a lap
/// and a half round it, and back the same way, at an even run.
std::shared_ptr<AnimationClip> RunAroundClip(const Child& c) {
  std::vector<glm::vec2> route{c.sits};
  route.insert(route.end(), c.toOpen.begin(), c.toOpen.end());
  const glm::vec2 entry = route.back();
  const float from = portable::Atan2(entry.x - kPlayGround.x, entry.y - kPlayGround.y);
  const int steps = 15;
  for (int i = 0; i <= steps; ++i) {
    const float a = from + glm::two_pi<float>() * 1.5f * i / steps;
    route.push_back(kPlayGround + portable::Bearing(a) * kPlayGroundRadius);
  }
  route.insert(route.end(), c.toOpen.rbegin(), c.toOpen.rend());
  route.push_back(c.sits);

  float total = 0;
  for (size_t i = 1; i < route.size(); ++i) total += glm::distance(route[i - 1], route[i]);
  auto clip = std::make_shared<AnimationClip>("RunAround", kRunAroundSeconds);
  clip->Smooth("");
  constexpr float kSettle = 0.5f;  // seconds to get up and to sit down again
  const float running = kRunAroundSeconds - 2 * kSettle;
  float along = 0, yaw = YawTo(c.sits, {0, 0});
  clip->Position("", 0, OnGround(c.sits)).Rotation("", 0, glm::vec3(0, yaw, 0));
  for (size_t i = 0; i < route.size(); ++i) {
    if (i > 0) along += glm::distance(route[i - 1], route[i]);
    // Facing the way it runs; the turn is kept short so it never spins round.
    const glm::vec2 next = i + 1 < route.size() ? route[i + 1] : glm::vec2(0);
    if (glm::distance(next, route[i]) > 0.01f) yaw += std::remainder(YawTo(route[i], next) - yaw, 360.0f);
    const float t = kSettle + running * along / total;
    clip->Position("", t, OnGround(route[i])).Rotation("", t, glm::vec3(0, yaw, 0));
  }
  yaw += std::remainder(YawTo(c.sits, {0, 0}) - yaw, 360.0f);
  clip->Position("", kRunAroundSeconds, OnGround(c.sits)).Rotation("", kRunAroundSeconds, glm::vec3(0, yaw, 0));
  return clip;
}

/// An action at the camp: the figure gets up for it and sits down again at its end.
Timeline& BuildAction(World& world, Object& set, const char* name, Ref<Object> kid, const char* state, float seconds,
                      std::shared_ptr<AnimationClip> path) {
  Object& o = world.CreateObject(name, &set);
  auto& timeline = o.AddComponent<Timeline>();
  timeline.duration = seconds;
  if (path) timeline.Animation(kid, std::move(path));
  timeline.Marker(0, [kid, state] { SetBools(*kid, {{"Sit", false}, {state, true}}); });
  timeline.Marker(seconds - 0.35f, [kid, state] { SetBools(*kid, {{state, false}, {"Sit", true}}); });
  o.SetActive(false);
  return timeline;
}

Object& BuildSittingChild(World& world, Object& set, const Child& c, const std::shared_ptr<Material>& material) {
  models::HumanLook look = c.look;
  look.rest = "Sit";
  Object& kid = BuildFigure(world, set, "SittingKid", look, material);
  const float facing = YawTo(c.sits, {0, 0});
  kid.transform.SetPosition(OnGround(c.sits));
  kid.transform.SetEulerAngles({0, facing, 0});
  Object& seat = world.CreateObject("SitPos", &set);
  seat.transform.SetPosition(OnGround(c.sits));
  seat.transform.SetEulerAngles({0, facing, 0});
  auto& idle = kid.AddComponent<ChildBehaviour>();
  idle.SitPos = seat;
  idle.DanceScene = BuildAction(world, set, "DanceScene", kid, "Dance", kDanceSeconds, nullptr);
  idle.RunAroundScene = BuildAction(world, set, "RunAroundScene", kid, "Run", kRunAroundSeconds, RunAroundClip(c));
  return kid;
}

/// A portrait in the child's colours: face, hair and shirt.
void AddPortrait(Object& poster, const Child& c) {
  UiRect& frame = AddBox(poster, "Portrait").Anchor({0.5f, 0}, {0, 124}, {200, 200});
  Image& back = frame.Owner().AddComponent<Image>();
  back.color = Rgb(0xc9bfa4);
  back.cornerRadius = 16;
  UiRect& shirt = AddBox(frame.Owner(), "Shirt").Anchor({0.5f, 1}, {0, -28}, {150, 60});
  Image& cloth = shirt.Owner().AddComponent<Image>();
  cloth.color = c.look.shirt;
  cloth.cornerRadius = 28;
  UiRect& hair =
      AddBox(frame.Owner(), "Hair")
          .Anchor({0.5f, 0.5f}, {0, c.look.longHair ? -2.0f : -14.0f}, {112, c.look.longHair ? 132.0f : 96.0f});
  Image& locks = hair.Owner().AddComponent<Image>();
  locks.color = c.look.hair;
  locks.cornerRadius = 50;
  UiRect& face = AddBox(frame.Owner(), "Face").Anchor({0.5f, 0.5f}, {0, 0}, {88, 96});
  Image& skin = face.Owner().AddComponent<Image>();
  skin.color = c.look.skin;
  skin.cornerRadius = 44;
  for (float x : {-18.0f, 18.0f}) {
    UiRect& eye = AddBox(face.Owner(), "Eye").Anchor({0.5f, 0.5f}, {x, -6}, {12, 12});
    Image& dot = eye.Owner().AddComponent<Image>();
    dot.color = Rgb(0x1d1a18);
    dot.cornerRadius = 6;
  }
}

/// One look of a poster: "MISSING" with where the child was last seen, or "FOUND".
Object& BuildPosterLook(Object& poster, const char* name, const Child& c, bool found) {
  UiRect& root = AddBox(poster, name).Stretch();
  Image& paper = root.Owner().AddComponent<Image>();
  paper.color = found ? Rgb(0xe4ead2) : Rgb(0xeee4c8);
  paper.cornerRadius = 6;
  paper.outlineWidth = 8;
  paper.outlineColor = found ? Rgb(0x4f8a4a) : Rgb(0xa8281e);
  UiRect& head = AddBox(root.Owner(), "Heading").Anchor({0.5f, 0}, {0, 24}, {320, 90});
  AddLabel(head.Owner(), found ? "FOUND" : "MISSING", 78, FontStyle::Bold, found ? Rgb(0x3f7a3a) : Rgb(0xa8281e));
  AddPortrait(root.Owner(), c);
  UiRect& who = AddBox(root.Owner(), "Name").Anchor({0.5f, 0}, {0, 334}, {320, 60});
  AddLabel(who.Owner(), c.name, 54, FontStyle::Bold, Rgb(0x2a211b));
  UiRect& where = AddBox(root.Owner(), "Where").Anchor({0.5f, 0}, {0, 404}, {320, 96});
  Text& line = AddLabel(where.Owner(), found ? "SAFE AT THE CAMP" : c.lastSeen, 30, FontStyle::Bold, Rgb(0x4a3b30));
  line.bestFit = true;
  line.minSize = 18;
  return root.Owner();
}

/// A poster pinned to the notice board; child 0 is the found look, child 1 the missing one.
Object& BuildPoster(World& world, Object& board, int index, const Child& c) {
  Object& poster = world.CreateObject(fmt::format("Poster {}", index + 1), &board);
  poster.transform.SetLocalPosition({-0.44f + 0.44f * index, 1.5f, -0.05f});
  poster.transform.SetLocalEulerAngles({0, 0, (index - 1) * 2.5f});
  UiRect& box = poster.AddComponent<UiRect>();
  box.sizeDelta = {360, 520};
  auto& canvas = poster.AddComponent<Canvas>();
  canvas.space = Canvas::Space::World;
  canvas.metresPerUnit = 0.001f;
  BuildPosterLook(poster, "Found", c, true).SetActive(false);
  BuildPosterLook(poster, "Missing", c, false);
  return poster;
}

}  // namespace

void BuildChildSets(World& world, GameManager& hub) {
  Object& env = *hub.Env;
  Object& root = world.CreateObject("ChildSets", &env);
  Object& board = *env.FindChild("Camp/NoticeBoard");
  auto material = std::make_shared<Material>();
  material->name = "People";
  material->kind = Material::Kind::Lit;
  const std::vector<Child> children = Children();
  for (size_t i = 0; i < children.size(); ++i) {
    const Child& c = children[i];
    Object& set = world.CreateObject(fmt::format("ChildSet {}", i + 1), &root);
    set.SetActive(false);  // the hub shows one set at a time
    auto& check = set.AddComponent<SetCheck>();
    check.setNo = static_cast<int>(i) + 1;
    check.SavingChild = BuildWaitingChild(world, set, check, c, material);
    check.SittingKid = BuildSittingChild(world, set, c, material);
    check.Cutscene = BuildIntro(world, set, c);
    BuildHomecoming(world, set, check, c);
    hub.ChildSavingSets.push_back(set);
    hub.ChildernPosters.push_back(BuildPoster(world, board, static_cast<int>(i), c));
  }
}

}  // namespace ember::forest
