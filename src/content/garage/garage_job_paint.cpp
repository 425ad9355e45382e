#include "content/garage/garage_job_paint.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "content/garage/garage_place.h"
#include "content/garage/garage_stage.h"
#include "content/models/model.h"
#include "content/models/shapes.h"
#include "content/player/player_rig.h"
#include "content/stage/stage.h"
#include "content/vehicle/car.h"
#include "content/widgets/palette.h"
#include "content/widgets/widgets.h"
#include "engine/animation/particle_system.h"
#include "engine/audio/audio_source.h"
#include "engine/core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/icon_image.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_data.h"
#include "game/levelmodes/game_level.h"
#include "game/levelmodes/paint_coverage.h"
#include "kits/firstperson/hand.h"
#include "kits/firstperson/interactable.h"
#include "kits/firstperson/interaction_manager.h"
#include "kits/firstperson/inventory_item.h"
#include "kits/firstperson/put_back_place.h"

namespace ember::garage {
namespace {

using models::Box;
using models::Cylinder;
using models::Model;
namespace pal = palette;

// Where the job stands: the car on the floor beside the lift, the tools on the
// west bench, the shelves along the east wall.
constexpr glm::vec2 kCar{21.5f, 9.4f};
constexpr glm::vec2 kGrinderAt{17.85f, 12.8f}, kGunAt{17.85f, 13.35f};  // clear of the toolbox and the vice
constexpr float kBenchTop = 0.94f;
constexpr glm::vec2 kShelf{30.45f, 10};

const Color kSteel = Rgb(0x3d3f42), kChrome = Rgb(0xa3a39b);
const Color kRust = Rgb(0x8a4a22), kRustDark = Rgb(0x5e2f16);
const Color kBareMetal = Rgb(0xb9bcc0), kPrimer = Rgb(0x9a9d98);
// The new coat is the other factory colour, so the finished car is that car.
const Color kFactoryRed = Rgb(0xb8402e), kFactoryBlue = Rgb(0x2f5f78);

// --- the car's skin, as patches ---

/// One patch of the car's painted skin in the car's own space: its middle,
/// its turn (its up axis is the outward normal) and its size across.
struct Patch {
  glm::vec3 at;
  glm::quat turn;
  glm::vec2 size;  // along its own x and z
  bool rusty;
};

/// Patches over a flat panel of the body: `centre` and `euler` as the car's
/// model places the panel, its top `lift` over the centre, cut into a grid.
void Panel(std::vector<Patch>& out, glm::vec3 centre, glm::vec3 euler, float lift, glm::vec2 extent, int columns,
           int rows) {
  const glm::mat4 pose = models::Pose(centre, euler);
  const glm::quat turn = glm::quat_cast(pose);
  const glm::vec2 cell = extent / glm::vec2(columns, rows);
  for (int c = 0; c < columns; ++c)
    for (int r = 0; r < rows; ++r) {
      const glm::vec3 local(-extent.x / 2 + cell.x * (c + 0.5f), lift, -extent.y / 2 + cell.y * (r + 0.5f));
      out.push_back({glm::vec3(pose * glm::vec4(local, 1)), turn, cell, false});
    }
}

/// The sides: the doors stand a little proud of the body; the wheel arches stay bare.
void Side(std::vector<Patch>& out, float side) {
  const glm::quat turn = glm::rotation(glm::vec3(0, 1, 0), glm::vec3(side, 0, 0));
  struct Run {
    float from, to, surface;
    int columns;
  };
  for (const Run& run : {Run{-1.98f, -0.55f, 0.88f, 5}, Run{-0.55f, 0.55f, 0.93f, 4}, Run{0.55f, 1.98f, 0.88f, 5}}) {
    const float length = (run.to - run.from) / static_cast<float>(run.columns);
    for (int c = 0; c < run.columns; ++c) {
      const float z = run.from + length * (c + 0.5f);
      const bool overArch = std::abs(std::abs(z) - 1.3f) < 0.5f && std::abs(z) > 0.6f;
      for (float y : {0.75f, 0.51f}) {
        if (y < 0.6f && overArch) continue;
        out.push_back({{side * run.surface, y, z}, turn, {0.24f, length}, false});
      }
    }
  }
}

/// Rust gathers low on the sides, round the arches, along the hood's front
/// edge and in a patch of the roof: a fixed pattern, the same car each time.
bool Rusts(const Patch& p) {
  const float z = p.at.z, y = p.at.y;
  const bool top = p.at.y > 0.9f;
  if (!top) return y < 0.6f || std::abs(std::abs(z) - 1.3f) < 0.7f || z < -1.5f;
  if (y > 1.3f) return p.at.x > 0.1f && z < -0.3f;  // the roof, over the tail on one side
  return z > 1.6f || (z < -1.3f && std::abs(p.at.x) > 0.4f);
}

std::vector<Patch> CarSkin() {
  std::vector<Patch> skin;
  Panel(skin, {0, 0.88f, 1.35f}, {4, 0, 0}, 0.05f, {1.7f, 1.25f}, 6, 5);   // the hood
  Panel(skin, {0, 0.88f, -1.6f}, {-3, 0, 0}, 0.05f, {1.7f, 0.75f}, 6, 3);  // the boot
  Panel(skin, {0, 1.42f, -0.45f}, {0, 0, 0}, 0, {1.5f, 1.15f}, 6, 5);      // the roof
  Side(skin, -1);
  Side(skin, 1);
  for (Patch& p : skin) p.rusty = Rusts(p);
  return skin;
}

std::shared_ptr<Mesh> UnitTile(World& world) {
  const std::string key = "model/GarageSkinTile";
  if (!world.resources.Has<Mesh>(key))
    world.resources.Add<Mesh>(key, [key] { return std::make_shared<Mesh>(Box({1, 1, 1}, Color(1)), key); });
  return world.resources.Get<Mesh>(key);
}

std::shared_ptr<Material> Coat(const char* name, Color color) {
  auto m = std::make_shared<Material>();
  m->name = name;
  m->color = color;
  return m;
}

/// Builds one layer of the skin as patches `over` metres off the body; each
/// patch is its own object, so coverage can show it alone.
std::vector<Ref<Object>> Layer(World& world, Object& car, const char* name, const std::vector<Patch>& skin,
                               bool rustOnly, float over, const std::shared_ptr<Material>& coat) {
  Object& group = world.CreateObject(name, &car);
  std::vector<Ref<Object>> out;
  const auto tile = UnitTile(world);
  for (const Patch& p : skin) {
    if (rustOnly && !p.rusty) continue;
    // The patch itself stays square, so its up axis is the skin's normal; its look is sized.
    Object& o = world.CreateObject("Patch", &group);
    o.transform.SetLocalPosition(p.at + p.turn * glm::vec3(0, over, 0));
    o.transform.SetLocalRotation(p.turn);
    Object& look = world.CreateObject("Look", &o);
    look.transform.SetLocalScale({p.size.x * 1.02f, 0.008f, p.size.y * 1.02f});
    auto& r = look.AddComponent<MeshRenderer>();
    r.mesh = tile;
    r.material = coat;
    r.castShadows = false;
    out.push_back(o);
  }
  return out;
}

/// The rust itself: blotches a little smaller than their patches, in one mesh.
MeshData RustModel(const std::vector<Patch>& skin) {
  Model m;
  int i = 0;
  for (const Patch& p : skin) {
    if (!p.rusty) continue;
    const float k = 0.7f + 0.25f * static_cast<float>((i * 7) % 5) / 4.0f;
    const glm::mat4 pose =
        glm::translate(glm::mat4(1), p.at + p.turn * glm::vec3(0, 0.006f, 0)) * glm::mat4_cast(p.turn);
    m.Add(Box({p.size.x * k, 0.008f, p.size.y * k}, i % 3 ? kRust : kRustDark), pose);
    ++i;
  }
  return m.Finish(0.12f, 731);
}

/// How far the car's body sits below where its wheels would hold it.
constexpr float kOnStands = 0.24f;

MeshData StandsModel() {
  Model m;
  // Four yellow axle stands under the sills, in the car's space.
  for (float x : {-0.7f, 0.7f})
    for (float z : {-1.3f, 1.3f}) {
      m.Add(Box({0.26f, 0.04f, 0.26f}, Rgb(0xd9a91e)), {x, kOnStands + 0.02f, z});
      m.Add(Box({0.08f, 0.08f, 0.08f}, Rgb(0xd9a91e)), {x, kOnStands + 0.08f, z}, {0, 45, 0});
      m.Add(Box({0.16f, 0.03f, 0.16f}, kSteel), {x, kOnStands + 0.125f, z});
    }
  return m.Finish(0.04f, 739);
}

// --- the tools ---

MeshData GrinderModel() {
  Model m;
  const Color body = Rgb(0x2d6fb3), rubber = Rgb(0x1c1d20), metal = Rgb(0x5a5e64);
  // The motor along +z, the disc where the nozzle is: a rear cap with its cord, the blue body with vents
  // and the slide switch on top.
  m.Add(models::Lathe({{0.03f, 0}, {0.04f, 0.02f}, {0.046f, 0.1f}, {0.047f, 0.17f}, {0.042f, 0.24f}}, 10, body),
        {0, 0, -0.18f}, {90, 0, 0});
  m.Add(Cylinder(0.034f, 0.03f, 0.03f, 10, rubber), {0, 0, -0.19f}, {90, 0, 0});
  m.Add(Cylinder(0.008f, 0.008f, 0.12f, 6, rubber), {0, -0.01f, -0.19f}, {-110, 0, 0});
  for (int i = 0; i < 4; ++i) m.Add(Box({0.05f, 0.006f, 0.008f}, rubber), {0, 0.045f, -0.15f + 0.014f * i});
  m.Add(Box({0.02f, 0.012f, 0.06f}, rubber), {0, 0.047f, -0.01f});
  m.Add(Box({0.016f, 0.01f, 0.016f}, Rgb(0xf2c230)), {0, 0.054f, 0.0f});
  // The gear head at the front, its side handle, and the disc under it with
  // the guard over the half towards the hand.
  m.Add(Box({0.075f, 0.07f, 0.085f}, metal, 0.012f), {0, -0.004f, 0.1f});
  m.Add(Cylinder(0.016f, 0.018f, 0.11f, 8, rubber), {0.035f, 0, 0.1f}, {0, 0, -90});
  m.Add(Cylinder(0.012f, 0.012f, 0.03f, 8, metal), {0, -0.07f, 0.135f});
  m.Add(Cylinder(0.068f, 0.068f, 0.006f, 16, Rgb(0x8a8478)), {0, -0.078f, 0.135f});
  m.Add(Cylinder(0.03f, 0.03f, 0.007f, 12, Rgb(0x3a5a9a)), {0, -0.0785f, 0.135f});
  m.Add(Cylinder(0.013f, 0.013f, 0.012f, 6, Rgb(0xa8acb0)), {0, -0.086f, 0.135f});
  std::vector<glm::vec2> half;
  for (int i = 0; i <= 8; ++i) {
    const float a = glm::radians(180.0f + 22.5f * static_cast<float>(i));
    half.push_back({0.075f * std::cos(a), 0.075f * std::sin(a)});
  }
  m.Add(models::Extrude(half, 0.005f, metal), {0, -0.068f, 0.135f}, {90, 0, 0});
  m.Add(Box({0.15f, 0.022f, 0.006f}, metal), {0, -0.078f, 0.135f});  // the guard's lip across the disc
  return m.Finish(0.03f, 732);
}

MeshData PaintGunModel() {
  Model m;
  // The body and nozzle along +z, the cup on top, the grip below.
  m.Add(Box({0.05f, 0.07f, 0.16f}, Rgb(0xc0c4c8), 0.015f), {0, 0, 0});
  m.Add(Cylinder(0.012f, 0.008f, 0.06f, 8, Rgb(0x8a8e92)), {0, 0, 0.08f}, {90, 0, 0});
  m.Add(Cylinder(0.04f, 0.045f, 0.1f, 10, Rgb(0xe8e4da)), {0, 0.04f, -0.02f});
  m.Add(Box({0.035f, 0.12f, 0.04f}, Rgb(0x303030)), {0, -0.08f, -0.05f}, {-12, 0, 0});
  return m.Finish(0.03f, 733);
}

Object& Prop(World& world, Object& parent, const char* name, MeshData model, glm::vec3 at, float yaw, glm::vec3 box) {
  Object& o = world.CreateObject(name, &parent);
  o.transform.SetPosition(at);
  o.transform.SetEulerAngles({0, yaw, 0});
  auto& r = o.AddComponent<MeshRenderer>();
  r.mesh = std::make_shared<Mesh>(std::move(model), name);
  r.material = std::make_shared<Material>();
  auto& collider = o.AddComponent<BoxCollider>();
  collider.size = box;
  collider.SetEnabled(false);  // the level offers it when its time comes
  return o;
}

ParticleSystem& Spray(World& world, Object& parent, const char* name, bool sparks, Color color) {
  Object& o = world.CreateObject(name, &parent);
  auto& p = o.AddComponent<ParticleSystem>();
  p.playOnAwake = false;
  p.looping = true;
  p.angle = sparks ? 30.0f : 9.0f;
  p.radius = 0.01f;
  p.rateOverTime = sparks ? 120.0f : 90.0f;
  p.startLifetime = sparks ? FloatRange(0.15f, 0.35f) : FloatRange(0.25f, 0.4f);
  p.startSpeed = sparks ? FloatRange(2.5f, 4.5f) : FloatRange(3, 4);
  p.startSize = sparks ? FloatRange(0.01f, 0.02f) : FloatRange(0.05f, 0.12f);
  p.startColor = sparks ? ColorRange(Rgb(0xffd27a), Rgb(0xff8a2a)) : ColorRange(color);
  p.gravityModifier = sparks ? 0.6f : 0;
  p.stretch = sparks ? 0.03f : 0;
  p.drag = sparks ? 0 : 1.5f;
  p.sizeOverLifetime = sparks ? Curve{{0, 1}, {1, 0.3f}} : Curve{{0, 0.4f}, {1, 1.6f}};
  p.blend = sparks ? Material::Blend::Additive : Material::Blend::Transparent;
  if (!sparks) p.colorOverLifetime = Gradient{{0, Color(1, 1, 1, 0.7f)}, {1, Color(1, 1, 1, 0)}};
  return p;
}

void DrawOverWorld(Object& o, bool on) {
  o.layer = on ? Layers::Hand : 0;
  for (MeshRenderer* r : o.GetComponentsInChildren<MeshRenderer>(true)) r->overlay = on;
  for (Object* child : o.Children()) DrawOverWorld(*child, on);
}

/// A tool of the job: on the bench until taken, then in the hand with its
/// nozzle along the view, spraying its coverage while the spray button is held.
struct Tool {
  Ref<Object> object;
  Ref<Object> nozzle;
  Ref<PaintCoverage> coverage;
  Ref<ParticleSystem> spray;
  Ref<Object> bar;         // the progress panel shown while it is in the hand
  Ref<Object> arrow;       // the marker over it on the bench
  Ref<AudioSource> sound;  // its motor or its hiss, looped while it works
  bool held = false;
};

/// Brings a tool's loop in and out over a few hundredths of a second, so it
/// neither clicks on nor stops dead; `pitch` is its speed while it runs.
void RunSound(AudioSource& sound, bool on, float pitch, float dt) {
  constexpr float kFade = 0.08f;  // seconds from silence to full
  sound.volume = std::clamp(sound.volume + (on ? dt : -dt) / kFade, 0.0f, 1.0f);
  sound.pitch += (pitch - sound.pitch) * std::min(1.0f, dt * 6);
  if (sound.volume > 0 && !sound.IsPlaying()) sound.Play();
  if (sound.volume <= 0 && sound.IsPlaying()) sound.Stop();
}

/// The job's own rules between the controller's steps: the walk in, the tools
/// going to the hand and back, the spray, and the buttons that offer them.
class PaintJob : public Component {
 public:
  Ref<GameLevel> level;
  Ref<Object> player;
  Ref<Object> eye;
  glm::vec2 entryMin{0}, entryMax{0};  // walking in here moves job 2 on (x, z)
  Tool grinder, gun;
  Ref<Object> sprayButton, useButton;
  Ref<Text> sprayLabel, useLabel;
  Ref<Object> benchPlace;  // where the grinder goes back
  Ref<kits::InteractionManager> interaction;
  Ref<IconImage> sprayIcon;
  /// Once the coat is whole: the body's pieces take the new colour's models and
  /// the patch layers go, so no edge of the old paint shows.
  std::vector<std::pair<Ref<MeshRenderer>, std::shared_ptr<Mesh>>> finish;
  std::vector<Ref<Object>> layers;
  std::string gunText = "Take the paint gun from the bench and paint the car";

  void Take(Tool& tool) {
    if (!level || tool.held || !tool.object) return;
    tool.held = true;
    level->PickUpObject(*tool.object);
    DrawOverWorld(*tool.object, true);
    SetShown(tool.arrow, false);
    SetShown(tool.bar, true);
    if (&tool == &gun && level->LevelNo == 3 && !level->Arrows.empty()) {
      level->Arrows[0]->SetActive(false);
      if (level->Arrows.size() > 1) level->Arrows[1]->SetActive(true);
    }
    if (&tool == &grinder && level->Arrows.size() > 1) level->Arrows[1]->SetActive(false);
  }

  /// The rust is off: the grinder goes back on the bench and the paint gun is offered.
  void Ground() {
    Release(grinder);
    if (level && grinder.object && benchPlace) {
      level->PutPosSet(*benchPlace);
      level->PutObject(*grinder.object);
    }
    Offer(gun);
    if (level && level->Arrows.size() > 2) level->Arrows[2]->SetActive(true);
    if (GameManager* hub = GameManager::Instance.Get()) hub->ShowObjectiveePanalWithTxt(gunText);
  }

  void Painted() {
    for (auto& [renderer, mesh] : finish)
      if (renderer && mesh) renderer->mesh = mesh;
    for (const Ref<Object>& layer : layers) SetShown(layer, false);
  }

  void Offer(Tool& tool) {
    if (!tool.object) return;
    if (Collider* c = tool.object->GetComponent<Collider>()) c->SetEnabled(true);
    SetShown(tool.arrow, true);
  }

  void Press() { pressed_ = true; }
  void Lift() { pressed_ = false; }

  void Update() override {
    if (!level) return;
    if (level->LevelNo == 2 && level->ObjectiveCount == 0 && player) {
      const glm::vec3 p = player->transform.Position();
      if (p.x > entryMin.x && p.x < entryMax.x && p.z > entryMin.y && p.z < entryMax.y) level->ObjectiveCheck();
    }
    // Job 3 puts the gun away once the paint is on.
    if (level->LevelNo == 3 && level->ObjectiveCount >= 1 && gun.held) Release(gun);
    Tool* active = grinder.held ? &grinder : gun.held ? &gun : nullptr;
    const bool working = active && active->coverage && active->coverage->Coverage() < 1 && !level->IsWin;
    SetShown(sprayButton, working);
    if (working) AimHold(*active);
    if (sprayLabel && active) sprayLabel->SetText(active == &grinder ? "Grind" : "Spray");
    if (sprayIcon && active) sprayIcon->icon = active == &grinder ? Icon::Craft : Icon::Water;
    for (Tool* tool : {&grinder, &gun}) {
      const bool on = working && tool == active && pressed_;
      if (tool->coverage) tool->coverage->spraying = on;
      if (!tool->spray || !tool->nozzle) continue;
      const Transform& tip = tool->nozzle->transform;
      tool->spray->Owner().transform.SetPositionAndRotation(tip.Position(), tip.Rotation());
      // The grinder throws sparks only where its disc meets the car, so a player
      // out of reach sees why nothing comes off; the paint gun mists anywhere.
      const bool biting = on && tool->coverage->SurfaceAlong(tip.Position(), tip.Forward()) >= 0;
      const bool shows = on && (tool == &gun || biting);
      // The grinder's motor runs a little faster spinning free than under load.
      if (tool->sound)
        RunSound(*tool->sound, on, tool == &grinder && !biting ? 1.08f : 1.0f, GetWorld().time.deltaTime);
      if (shows && !tool->spray->IsEmitting()) tool->spray->Play();
      if (!shows && tool->spray->IsEmitting()) tool->spray->Stop();
    }
    if (!working) pressed_ = false;
    UpdateUse();
  }

 private:
  /// Turns the hold so the nozzle points where the player looks: at the car's
  /// skin under the middle of the view, or a little way ahead when off it.
  void AimHold(Tool& tool) {
    Object* hold = tool.object ? tool.object->Parent() : nullptr;
    if (!hold || !eye || hold->Parent() != eye.Get()) return;  // still on its way to the hand
    constexpr float kAhead = 1.3f, kNearest = 0.6f;
    const Transform& view = eye->transform;
    const float d = tool.coverage->SurfaceAlong(view.Position(), view.Forward());
    const glm::vec3 point = view.Position() + view.Forward() * (d > 0 ? std::max(d, kNearest) : kAhead);
    hold->transform.SetEulerAngles(stage::LookAngles(hold->transform.Position(), point));
  }
  static void SetShown(const Ref<Object>& o, bool on) {
    if (o && o->ActiveSelf() != on) o->SetActive(on);
  }
  void Release(Tool& tool) {
    if (!tool.held) return;
    tool.held = false;
    if (tool.object) DrawOverWorld(*tool.object, false);
    SetShown(tool.bar, false);
    if (tool.coverage) tool.coverage->spraying = false;
  }
  /// The use button: what the aim offers, or the put-back place of what is carried.
  void UpdateUse() {
    if (!interaction) return;
    kits::Interactable* current = interaction->Current();
    const bool putBack = !current && interaction->PutBackTarget();
    SetShown(useButton, current || putBack);
    if (!useLabel) return;
    if (current) useLabel->SetText(current->interactionText);
    if (putBack) useLabel->SetText("Put back");
  }
  bool pressed_ = false;
};

/// A progress panel at the top of the screen: a label over a bar whose fill is
/// the panel's own child, as the controller expects of the paint bar.
Ref<Image> ProgressPanel(Object& canvas, const char* name, const char* title, Color color, Ref<Object>* panelOut) {
  UiRect& box = AddBox(canvas, name);
  box.Anchor({0.5f, 0}, {0, 130}, {640, 110});
  Image& back = box.Owner().AddComponent<Image>();
  back.color = pal::kPanel;
  back.cornerRadius = 22;
  back.raycastTarget = false;
  UiRect& labelBox = AddBox(box.Owner(), "Title");
  labelBox.Anchor({0.5f, 0}, {0, 8}, {600, 44});
  AddLabel(labelBox.Owner(), title, 34, FontStyle::Bold, pal::kText);
  UiRect& trackBox = AddBox(box.Owner(), "Track");
  trackBox.Anchor({0.5f, 1}, {0, -16}, {600, 36});
  Image& track = trackBox.Owner().AddComponent<Image>();
  track.color = pal::kTrack;
  track.cornerRadius = 12;
  track.raycastTarget = false;
  UiRect& fillBox = AddBox(box.Owner(), "Fill");
  fillBox.Anchor({0.5f, 1}, {0, -20}, {592, 28});
  Image& fill = fillBox.Owner().AddComponent<Image>();
  fill.color = color;
  fill.cornerRadius = 10;
  fill.fill = Image::Fill::Horizontal;
  fill.fillAmount = 0;
  fill.raycastTarget = false;
  box.Owner().SetActive(false);
  *panelOut = box.Owner();
  return fill;
}

/// A hold point in front of the eye, turned so that what it holds points at
/// the middle of the view `meet` metres ahead.
Ref<Object> HoldPoint(World& world, Object& eye, const char* name, glm::vec3 at, float meet) {
  Object& o = world.CreateObject(name, &eye);
  o.transform.SetLocalPosition(at);
  o.transform.SetLocalEulerAngles(stage::LookAngles(at, {0, 0, meet}));
  return o;
}

// --- the shelves and the loose parts of job 3 ---

MeshData ShelfModel() {
  Model m;
  // A steel rack against the wall, three boards, each with a yellow place marked on it.
  for (float z : {-1.45f, 1.45f})
    for (float x : {-0.28f, 0.28f}) m.Add(Box({0.05f, 2.0f, 0.05f}, kSteel), {x, 1.0f, z});
  for (float y : {0.45f, 1.05f, 1.65f}) m.Add(Box({0.62f, 0.04f, 3.0f}, Rgb(0x6f6a62)), {0, y, 0});
  return m.Finish(0.03f, 734);
}

struct LoosePart {
  const char* name;
  const char* text;
  MeshData (*model)();
  glm::vec2 floor;  // where it lies (x, z)
  glm::vec3 shelf;  // its place on the rack, in the rack's space
  glm::vec3 box;
};

MeshData WheelPart() {
  Model m;
  m.Add(Cylinder(0.24f, 0.24f, 0.16f, 14, Rgb(0x1e1e20)), {0, 0, 0});
  m.Add(Cylinder(0.14f, 0.14f, 0.17f, 10, kChrome), {0, -0.005f, 0});
  return m.Finish(0.04f, 735);
}
MeshData ExhaustPart() {
  Model m;
  m.Add(Cylinder(0.04f, 0.04f, 0.5f, 8, kSteel), {0, 0.04f, -0.25f}, {90, 0, 0});
  m.Add(Cylinder(0.09f, 0.09f, 0.22f, 10, Rgb(0x6b6d70)), {0, 0.09f, 0.1f}, {90, 0, 0});
  return m.Finish(0.05f, 736);
}
MeshData ToolboxPart() {
  Model m;
  m.Add(Box({0.45f, 0.2f, 0.22f}, Rgb(0xb8322a), 0.02f), {0, 0.1f, 0});
  m.Add(Box({0.2f, 0.03f, 0.03f}, Rgb(0x202020)), {0, 0.23f, 0});
  return m.Finish(0.03f, 737);
}
MeshData CanPart() {
  Model m;
  m.Add(Box({0.18f, 0.26f, 0.1f}, Rgb(0x2d8a4e), 0.01f), {0, 0.13f, 0});
  m.Add(Cylinder(0.02f, 0.02f, 0.06f, 6, kSteel), {0.05f, 0.26f, 0});
  return m.Finish(0.03f, 738);
}

const LoosePart kParts[] = {
    {"SpareWheel", "Pick up the wheel", WheelPart, {25.4f, 7.3f}, {0, 0.47f, -0.9f}, {0.5f, 0.18f, 0.5f}},
    {"OilCan", "Pick up the oil can", CanPart, {27.2f, 7.6f}, {0, 0.47f, 0.8f}, {0.2f, 0.3f, 0.15f}},
    {"Exhaust", "Pick up the exhaust", ExhaustPart, {27.4f, 13.6f}, {0, 1.07f, -0.7f}, {0.2f, 0.2f, 0.7f}},
    {"Toolbox", "Pick up the toolbox", ToolboxPart, {25.0f, 14.6f}, {0, 1.07f, 0.6f}, {0.45f, 0.25f, 0.25f}},
};

void BuildParts(World& world, Object& cast, GameLevel& level, const player::PlayerRig& rig) {
  Object& rack = world.CreateObject("Shelves", &cast);
  rack.transform.SetPosition(OnPad(kShelf));
  auto& r = rack.AddComponent<MeshRenderer>();
  r.mesh = std::make_shared<Mesh>(ShelfModel(), "GarageShelves");
  r.material = std::make_shared<Material>();
  auto& rackBox = rack.AddComponent<BoxCollider>();
  rackBox.size = {0.62f, 2, 3};
  rackBox.center = {0, 1, 0};
  Ref<kits::Hand> hand = rig.hand;
  for (const LoosePart& part : kParts) {
    // Its place on the shelf: a trigger the put-back ray finds, a yellow mark under it.
    Object& place = world.CreateObject(std::string(part.name) + "Place", &rack);
    place.transform.SetLocalPosition(part.shelf);
    auto& zone = place.AddComponent<BoxCollider>();
    zone.isTrigger = true;
    zone.size = {0.9f, 0.45f, 0.6f};  // out past the rack's front, so the ray meets it first
    zone.center = {0, 0.2f, 0};
    auto& dock = place.AddComponent<kits::PutBackPlace>();
    dock.reach = 3.2f;
    Object& mark = world.CreateObject("Mark", &place);
    mark.transform.SetLocalPosition({0, 0.005f, 0});
    auto& markLook = mark.AddComponent<MeshRenderer>();
    markLook.mesh = std::make_shared<Mesh>(Box({0.5f, 0.006f, 0.5f}, Rgb(0xe8b923)), "ShelfMark");
    markLook.material = std::make_shared<Material>();

    Object& o = world.CreateObject(part.name, &cast);
    o.transform.SetPosition(OnPad(part.floor, 0.02f));
    o.transform.SetEulerAngles({0, 37.0f * static_cast<float>(&part - kParts), 0});
    auto& look = o.AddComponent<MeshRenderer>();
    look.mesh = std::make_shared<Mesh>(part.model(), part.name);
    look.material = std::make_shared<Material>();
    auto& box = o.AddComponent<BoxCollider>();
    box.size = part.box;
    box.center = {0, part.box.y / 2, 0};
    box.SetEnabled(false);  // loose until the paint is done
    auto& item = o.AddComponent<kits::InventoryItem>();
    item.itemName = part.name;
    item.canBeStored = false;
    item.putBackPlace = dock;
    auto& use = o.AddComponent<kits::Interactable>();
    use.interactionText = part.text;
    Ref<kits::InventoryItem> taken = item;
    use.onInteract.AddListener([hand, taken](Object&) {
      if (hand && taken) hand->PickUp(*taken);
    });
    level.Pickups.push_back(o);
  }
  level.totalPutBback = static_cast<int>(std::size(kParts));
  Ref<GameLevel> l = level;
  // A part on its shelf is done with: the aim no longer offers it.
  hand->onPutBack.AddListener([l](kits::InventoryItem& item, kits::PutBackPlace&) {
    if (auto* use = item.Owner().GetComponent<kits::Interactable>()) use->SetEnabled(false);
    if (l) l->PutBacksCheck();
  });
}

}  // namespace

void BuildPaintJob(World& world, GameLevel& level, const player::PlayerRig& rig, Object& canvas) {
  const bool grind = level.LevelNo == 2;
  Object& cast = world.CreateObject(grind ? "Level2" : "Level3");
  auto& job = cast.AddComponent<PaintJob>();
  job.level = level;
  job.player = rig.root;
  job.eye = rig.camera->Owner();
  job.interaction = rig.interaction;
  // Job 2 moves on as the player comes in through the workshop's door.
  job.entryMin = {site::kWorkshop.x - 6.8f, site::kDoorZ + 0.8f};
  job.entryMax = {site::kWorkshop.x + 6.8f, site::kDoorZ + 11.8f};

  Object& start = world.CreateObject("Start", &cast);
  start.transform.SetPosition(OnPad(grind ? glm::vec2(24, 0.5f) : glm::vec2(23.2f, 6.4f)));
  start.transform.SetEulerAngles({0, grind ? -10.0f : -30.0f, 0});
  level.PlayerPos = {start};

  // The car, standing still on the floor, its skin laid out in patches.
  // The car, its wheels off, down on four stands: low enough to reach over the roof.
  vehicle::Car car = vehicle::BuildCar(world, grind ? 0 : 1, OnPad(kCar, -kOnStands), 0, &cast);
  Object& body = car.controller->Owner();
  body.SetName("WorkCar");
  // It only stands: its own body rests, and a plain box of the same size stops the player.
  if (auto* rb = body.GetComponent<Rigidbody>()) rb->isKinematic = true;
  if (auto* box = body.GetComponent<BoxCollider>()) {
    Object& block = world.CreateObject("CarBlock", &cast);
    block.transform.SetPosition(body.transform.Position());
    auto& solid = block.AddComponent<BoxCollider>();
    solid.size = box->size;
    solid.center = box->center;
    box->SetEnabled(false);
  }
  for (kits::CarWheel& wheel : car.controller->wheels)
    if (wheel.visual) wheel.visual->SetActive(false);
  car.controller->SetEnabled(false);
  Object& stands = world.CreateObject("Stands", &body);
  auto& standsLook = stands.AddComponent<MeshRenderer>();
  standsLook.mesh = std::make_shared<Mesh>(StandsModel(), "CarStands");
  standsLook.material = std::make_shared<Material>();
  const std::vector<Patch> skin = CarSkin();
  const Color newPaint = grind ? kFactoryBlue : kFactoryRed;
  const int newVariant = grind ? 1 : 0;
  for (const char* piece : {"Body", "Cabin", "DoorLeft", "DoorRight"}) {
    const std::string key = fmt::format("model/Car{}{}", piece, newVariant);
    Object* part = world.Find(fmt::format("{}/WorkCar/{}", grind ? "Level2" : "Level3", piece));
    if (part && world.resources.Has<Mesh>(key))
      job.finish.emplace_back(part->GetComponent<MeshRenderer>(), world.resources.Get<Mesh>(key));
  }
  if (grind) {
    Object& rust = world.CreateObject("Rust", &body);
    auto& look = rust.AddComponent<MeshRenderer>();
    look.mesh = std::make_shared<Mesh>(RustModel(skin), "CarRust");
    look.material = std::make_shared<Material>();
    look.castShadows = false;
    job.layers.push_back(rust);
  } else {
    Layer(world, body, "Primer", skin, false, 0.006f, Coat("Primer", kPrimer));
    job.layers.push_back(*world.Find("Level3/WorkCar/Primer"));
  }

  // The tools on the bench, and the hold points in front of the eye.
  Object& eye = rig.camera->Owner();
  playerData& hands = *rig.hands;
  if (!hands.GrinderPos) hands.GrinderPos = HoldPoint(world, eye, "GrinderPos", {0.15f, -0.12f, 0.42f}, 1.3f);
  if (!hands.PaintPos) hands.PaintPos = HoldPoint(world, eye, "PaintPos", {0.18f, -0.12f, 0.36f}, 1.3f);
  if (!hands.PickPoint) hands.PickPoint = HoldPoint(world, eye, "PickPoint", {0, -0.2f, 0.7f}, 2);
  Ref<PaintJob> self = job;
  Object& sprays = world.CreateObject("Sprays", &cast);
  auto tool = [&](Tool& t, const char* name, MeshData model, glm::vec2 at, glm::vec3 nozzleAt, bool sparks,
                  std::vector<Ref<Object>> spots, const char* barTitle, Color barColor, Ref<Image>* filler) {
    Object& o = Prop(world, cast, name, std::move(model), OnPad(at, kBenchTop + 0.08f), 90, {0.5f, 0.4f, 0.6f});
    o.transform.SetLocalScale(glm::vec3(0.6f));  // held this close, a full-size tool would fill the view
    Object& tip = world.CreateObject("Nozzle", &o);
    tip.transform.SetLocalPosition(nozzleAt);
    auto& use = o.AddComponent<kits::Interactable>();
    use.interactionText = sparks ? "Take the grinder" : "Take the paint gun";
    Tool* slot = &t;
    use.onInteract.AddListener([self, slot](Object&) {
      if (self) self->Take(*slot);
    });
    auto& coverage = body.AddComponent<PaintCoverage>();
    coverage.nozzle = tip;
    coverage.spots = std::move(spots);
    coverage.radius = 0.28f;
    coverage.reach = 2.6f;
    Ref<Object> panel;
    Ref<Image> fill = ProgressPanel(canvas, sparks ? "GrindBar" : "PaintBar", barTitle, barColor, &panel);
    coverage.filler = fill;
    if (filler) *filler = fill;
    t.object = o;
    t.nozzle = tip;
    t.coverage = coverage;
    t.spray = Spray(world, sprays, sparks ? "Sparks" : "Mist", sparks, newPaint);
    auto& sound = tip.AddComponent<AudioSource>();
    sound.clip = world.resources.Get<AudioClip>(sparks ? "GrinderLoop" : "SprayLoop");
    sound.loop = true;
    sound.playOnAwake = false;
    sound.volume = 0;
    sound.spatialBlend = 1;
    sound.minDistance = 2;
    sound.maxDistance = 25;
    t.sound = sound;
    t.bar = panel;
    // Job 2's paint gun waits for the grinding and has its own marker; the
    // level's own arrows stand over the grinder and over job 3's gun.
    if (grind && !sparks) t.arrow = Arrow(world, cast, "GunArrow", {{at.x, 1.7f, at.y}});
  };
  const auto paintSpots = Layer(world, body, "NewPaint", skin, false, 0.016f, Coat("NewPaint", newPaint));
  job.layers.push_back(*world.Find(grind ? "Level2/WorkCar/NewPaint" : "Level3/WorkCar/NewPaint"));
  tool(job.gun, "PaintMachine", PaintGunModel(), kGunAt, {0, 0, 0.11f}, false, paintSpots, "Paint", newPaint,
       &level.paintFiller);
  level.PaintMachine = job.gun.object;
  job.gun.coverage->onCovered.AddListener([self] {
    if (self) self->Painted();
  });
  if (grind) {
    const auto bare = Layer(world, body, "BareMetal", skin, true, 0.011f, Coat("BareMetal", kBareMetal));
    job.layers.push_back(*world.Find("Level2/WorkCar/BareMetal"));
    tool(job.grinder, "Grinder", GrinderModel(), kGrinderAt, {0, 0, 0.14f}, true, bare, "Rust ground off",
         Rgb(0xff9a3c), nullptr);
    level.Grinder = job.grinder.object;
    job.grinder.coverage->onCovered.AddListener([self] {
      if (self) self->Ground();
    });
    Object& back = world.CreateObject("GrinderRest", &cast);
    back.transform.SetPosition(OnPad(kGrinderAt, kBenchTop));
    back.transform.SetEulerAngles({0, 90, 0});
    job.benchPlace = back;
  } else {
    job.Offer(job.gun);
  }

  // The guide arrows the steps switch.
  Object& arrows = world.CreateObject("Arrows", &cast);
  const glm::vec3 overCar{kCar.x, 2.4f, kCar.y};  // guide arrows stand this high over the pad
  if (grind)
    level.Arrows = {Arrow(world, arrows, "Arrow 0", {overCar}),
                    Arrow(world, arrows, "Arrow 1", {{kGrinderAt.x, 1.7f, kGrinderAt.y}}),
                    Arrow(world, arrows, "Arrow 2", {overCar})};
  else
    level.Arrows = {Arrow(world, arrows, "Arrow 0", {{kGunAt.x, 1.7f, kGunAt.y}}),
                    Arrow(world, arrows, "Arrow 1", {overCar}),
                    Arrow(world, arrows, "Arrow 2", {{kShelf.x - 0.3f, 2.5f, kShelf.y}})};

  if (!grind) BuildParts(world, cast, level, rig);

  // The buttons: the spray, held; and use, for what the aim offers.
  ButtonWidget spray = AddButton(
      canvas, "Spray", Icon::Water, [] {}, Key::MouseLeft);
  spray.root->SetName("SprayBtn");
  spray.root->GetComponent<UiRect>()->Anchor({1, 1}, {-80, -290}, {330, kButtonHeight});
  spray.button->onPress.AddListener([self] {
    if (self) self->Press();
  });
  spray.button->onRelease.AddListener([self] {
    if (self) self->Lift();
  });
  spray.root->SetActive(false);
  job.sprayButton = spray.root;
  job.sprayIcon = spray.icon;
  job.sprayLabel = spray.label;
  Ref<kits::InteractionManager> kit = rig.interaction;
  ButtonWidget use = AddButton(
      canvas, "Use", Icon::Hand, [kit] { kit->Interact(); }, Key::T);
  use.root->SetName("UseBtn");
  use.root->GetComponent<UiRect>()->Anchor({1, 1}, {-80, -450}, {400, kButtonHeight});
  use.root->SetActive(false);
  job.useButton = use.root;
  job.useLabel = use.label;
}

}  // namespace ember::garage
