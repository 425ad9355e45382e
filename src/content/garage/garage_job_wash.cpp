// Job 4: the red car stands dirty in the bay in front of the workshop. The
// player walks over, takes the foam gun from the cart and foams every dirty
// patch, swaps it for the water gun and rinses the foam off, then photographs
// the clean car from two corners of the road; each photo goes up to the sale site.
//
// What moves each step on: the path's zone (1), the zone by the car (2), the
// last patch foamed (3), the last patch rinsed (4), each photo (5, and 6 wins).
#include <fmt/format.h>

#include "content/garage/garage_jobs.h"
#include "content/garage/garage_place.h"
#include "content/garage/garage_stage.h"
#include "content/models/model.h"
#include "content/models/shapes.h"
#include "content/widgets/palette.h"
#include "engine/animation/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/object_trigger.h"
#include "game/gameplay/player_data.h"
#include "game/levelmodes/game_level.h"
#include "kits/firstperson/interaction_manager.h"

namespace ember::garage {
namespace {

using namespace site;
using models::Model;

constexpr glm::vec2 kStart{10, -0.5f};       // on the road, west of the workshop
constexpr glm::vec2 kPathZone{17, -0.5f};    // halfway along it
constexpr glm::vec2 kBeside{20.3f, 1.4f};    // where the wash begins, by the car's right flank
constexpr glm::vec2 kCart{20.6f, 4.3f};      // the tools' cart, by the workshop's door, out of the photos
constexpr glm::vec2 kShotOne{19.2f, -2.6f};  // the car's front corner, from the road
constexpr glm::vec2 kShotTwo{28.8f, -2.6f};  // its other front corner
constexpr float kCarYaw = 180;               // nose to the road
constexpr float kJetReach = 2.2f;            // metres the spray carries: not across the car

/// Where the patches of dirt sit on the car, in its own space: position and size.
struct PatchPlace {
  const char* name;
  glm::vec3 at;
  float radius;
};
constexpr PatchPlace kPatches[] = {
    {"Bonnet", {0, 0.92f, 1.35f}, 0.55f},     {"Roof", {0, 1.42f, -0.25f}, 0.55f},
    {"LeftDoor", {-0.9f, 0.72f, 0.2f}, 0.5f}, {"RightDoor", {0.9f, 0.72f, 0.2f}, 0.5f},
    {"Boot", {0, 0.95f, -1.7f}, 0.5f},
};

std::shared_ptr<Material> Flat(const char* name) {
  auto m = std::make_shared<Material>();
  m->name = name;
  return m;
}

Object& Shape(World& world, Object& parent, const char* name, MeshData data, std::shared_ptr<Material> material) {
  Object& o = world.CreateObject(name, &parent);
  auto& r = o.AddComponent<MeshRenderer>();
  r.mesh = std::make_shared<Mesh>(std::move(data), name);
  r.material = std::move(material);
  return o;
}

/// A smear of road dirt: a few flattened lumps, lying on the surface whose normal is `up`.
MeshData DirtModel(float radius, int seed) {
  Model m;
  const Color mud = Rgb(0x5b4632);
  for (int i = 0; i < 5; ++i) {
    const float a = static_cast<float>(i * 72 + seed * 37);
    const glm::vec3 at(std::cos(glm::radians(a)) * radius * 0.45f, 0, std::sin(glm::radians(a)) * radius * 0.45f);
    m.Add(models::Icosphere(radius * (0.38f + 0.06f * static_cast<float>((i + seed) % 3)), 0, mud), at,
          glm::vec3(0, a, 0), {1, 0.12f, 1});
  }
  m.Add(models::Icosphere(radius * 0.5f, 0, Rgb(0x4a3828)), glm::vec3(0), glm::vec3(0), {1, 0.14f, 1});
  return m.Finish(0.08f, seed);
}

/// A heap of suds: white bubbles of a few sizes.
MeshData FoamModel(float radius, int seed) {
  Model m;
  for (int i = 0; i < 9; ++i) {
    const float a = static_cast<float>(i * 40 + seed * 23);
    const float r = radius * (i == 0 ? 0 : 0.55f);
    const glm::vec3 at(std::cos(glm::radians(a)) * r, 0.04f * static_cast<float>(i % 3), std::sin(glm::radians(a)) * r);
    m.Add(models::Icosphere(radius * (0.26f + 0.05f * static_cast<float>(i % 3)), 1, Rgb(0xf4f6f8)), at, glm::vec3(0),
          {1, 0.55f, 1});
  }
  return m.Finish(0.04f, seed);
}

/// A spray gun: grip, body and lance along +z; `tank` puts a foam bottle under it.
MeshData GunModel(Color body, bool tank) {
  Model m;
  m.Add(models::Box({0.07f, 0.16f, 0.06f}, Rgb(0x24272b), 0.015f), {0, -0.08f, -0.05f}, {-15, 0, 0});
  m.Add(models::Box({0.08f, 0.08f, 0.22f}, body, 0.02f), {0, 0, 0});
  m.Add(models::Cylinder(0.014f, 0.012f, tank ? 0.3f : 0.55f, 8, Rgb(0x9aa1a8)), {0, 0.01f, 0.1f}, {90, 0, 0});
  m.Add(models::Cylinder(0.03f, 0.022f, 0.06f, 8, Rgb(0x2f3338)), {0, 0.01f, tank ? 0.4f : 0.65f}, {90, 0, 0});
  if (tank) m.Add(models::Cylinder(0.06f, 0.055f, 0.2f, 10, Rgb(0xf2f0e8)), {0, -0.2f, 0.06f});
  return m.Finish(0.03f, tank ? 3 : 4);
}

/// A tool cart on four small wheels.
MeshData CartModel() {
  Model m;
  const Color steel = Rgb(0x3e5c76), dark = Rgb(0x22262b);
  for (float y : {0.25f, 0.8f}) m.Add(models::Box({0.9f, 0.05f, 0.5f}, steel, 0.01f), {0, y, 0});
  for (float x : {-0.42f, 0.42f})
    for (float z : {-0.22f, 0.22f}) {
      m.Add(models::Box({0.04f, 0.72f, 0.04f}, dark), {x, 0.48f, z});
      m.Add(models::Cylinder(0.05f, 0.05f, 0.04f, 8, dark), {x, 0.05f, z}, {0, 0, 90});
    }
  return m.Finish(0.03f, 41);
}

/// Flips the spray of the held gun on and off, and says so on its button.
class SprayButton : public Component {
 public:
  Ref<Object> jet;
  Ref<Text> label;
  std::string start, stop;
  void Toggle() { Set(!(jet && jet->ActiveSelf())); }
  void Set(bool on) {
    if (jet) jet->SetActive(on);
    if (label) label->SetText(on ? stop : start);
  }
  void OnEnable() override { Set(false); }
};

/// Offers its button while the player stands by the tool and the level has made
/// the tool pickable (its collider on).
class ToolOffer : public Component {
 public:
  Ref<Object> tool, button;
  void OnTriggerEnter(Collider& other) override {
    if (other.Owner().CompareTag("Player")) inside_ = true;
  }
  void OnTriggerExit(Collider& other) override {
    if (other.Owner().CompareTag("Player")) inside_ = false;
  }
  void Update() override {
    const Collider* box = tool ? tool->GetComponent<Collider>() : nullptr;
    const bool on = inside_ && box && box->Enabled() && tool->ActiveInHierarchy();
    if (button && button->ActiveSelf() != on) button->SetActive(on);
  }

 private:
  bool inside_ = false;
};

/// The camera of the photos: it takes the player's view until one frame has
/// been drawn, and keeps the picture in the film of that photo.
class PhotoCamera : public Component {
 public:
  Ref<Camera> eye;  // the player's
  std::vector<std::shared_ptr<RenderTexture>> films;
  std::vector<Ref<Image>> prints;  // where each photo shows
  void Snap(int photo) {
    Camera* lens = GetComponent<Camera>();
    if (!lens || !eye || photo < 0 || photo >= static_cast<int>(films.size())) return;
    Owner().transform.SetPositionAndRotation(eye->Owner().transform.Position(), eye->Owner().transform.Rotation());
    lens->fieldOfView = eye->fieldOfView;
    lens->target = films[static_cast<size_t>(photo)];
    lens->SetEnabled(true);
    developing_ = photo;
  }
  void Update() override {
    if (developing_ < 0) return;
    const auto& film = films[static_cast<size_t>(developing_)];
    if (!film->colorTexture) return;  // not drawn yet: a frame that was not shown
    if (Camera* lens = GetComponent<Camera>()) lens->SetEnabled(false);
    if (Image* print = prints[static_cast<size_t>(developing_)].Get()) {
      print->texture = film->colorTexture;
      print->color = Color(1);
    }
    developing_ = -1;
  }

 private:
  int developing_ = -1;
};

/// The photo view: in a photo spot the look holds still on the car, the
/// pointer is free for the shutter, and the step button leaves without a photo.
class Viewfinder : public Component {
 public:
  Ref<GameLevel> level;
  Ref<GameManager> hub;
  Ref<kits::InteractionManager> kit;
  Ref<Object> frame;  // the viewfinder's corners and hint
  void Frame() {
    if (framing_ || !level) return;
    framing_ = true;
    step_ = level->ObjectiveCount;
    if (kit) kit->BeginCutscene(true);
    if (frame) frame->SetActive(true);
    hidden_.clear();  // the guide arrows stay out of the photo
    for (const Ref<Object>& arrow : level->Arrows)
      if (arrow && arrow->ActiveSelf()) {
        arrow->SetActive(false);
        hidden_.push_back(arrow);
      }
    if (hub && hub->ExitBtn) hub->ExitBtn->SetActive(true);
  }
  void Shot() {
    if (frame) frame->SetActive(false);
    if (hub && hub->ExitBtn) hub->ExitBtn->SetActive(false);
  }
  /// Back to walking without a photo; the spot frames again on the next visit.
  void StepBack() {
    if (!framing_) return;
    if (level) level->ClickUndock();
    if (level && level->CameraBtn) level->CameraBtn->SetActive(false);
    if (hub && hub->PlayerUiCanvas) hub->PlayerUiCanvas->SetActive(true);
    for (const Ref<Object>& arrow : hidden_)
      if (arrow) arrow->SetActive(true);
    if (hub) hub->ShowObjectiveePanalWithTxt("Step onto the photo spot again when you are ready");
    End();
  }
  void Update() override {
    if (framing_ && level && level->ObjectiveCount != step_) End();  // the photo has moved the job on
  }

 private:
  void End() {
    framing_ = false;
    Shot();
    if (kit) kit->EndCutscene(true);
  }
  bool framing_ = false;
  int step_ = 0;
  std::vector<Ref<Object>> hidden_;
};

/// A photo spot: the zone's photo role turns the player to the car, and this frames the shot.
class PhotoSpot : public Component {
 public:
  Ref<Viewfinder> finder;
  void OnTriggerEnter(Collider& other) override {
    if (other.Owner().CompareTag("Player") && finder) finder->Frame();
  }
};

/// Fills its bar over the photo's few seconds on screen, as the photo goes up.
class UploadBar : public Component {
 public:
  Ref<Image> fill;
  Ref<Text> label;
  float seconds = 2.6f;
  void OnEnable() override { t_ = 0; }
  void Update() override {
    t_ += GetWorld().time.deltaTime;
    const float done = std::min(t_ / seconds, 1.0f);
    if (fill) fill->fillAmount = done;
    if (label) label->SetText(done < 1 ? "Uploading to the sale site..." : "Uploaded");
  }

 private:
  float t_ = 0;
};

/// The dirty car, its patches (siblings, so they stay triggers of their own) and the level's count of them.
void BuildDirtyCar(World& world, Object& cast, GameLevel& level) {
  vehicle::Car car = ShowCar(world, 0, kBay, kCarYaw, &cast);
  Object& body = car.controller->Owner();
  body.SetName("DummyCar");
  if (auto* box = body.GetComponent<BoxCollider>()) box->SetEnabled(true);  // the player walks round it
  level.DummyCar = body;

  const auto dirt = Flat("CarDirt");
  const auto suds = Flat("CarFoam");
  Object& patches = world.CreateObject("Patches", &cast);
  const glm::mat4 toWorld = body.transform.LocalToWorld();
  int seed = 0;
  for (const PatchPlace& p : kPatches) {
    Object& patch = world.CreateObject(p.name, &patches);
    patch.transform.SetPosition(glm::vec3(toWorld * glm::vec4(p.at, 1)));
    patch.transform.SetEulerAngles({0, kCarYaw, 0});
    const bool side = p.at.x != 0;
    Object& look = world.CreateObject("Look", &patch);
    if (side) look.transform.SetLocalEulerAngles({0, 0, p.at.x < 0 ? 90.0f : -90.0f});  // lie on the door
    Object& grime = Shape(world, look, "Dirt", DirtModel(p.radius, ++seed), dirt);
    Object& foam = Shape(world, look, "Foam", FoamModel(p.radius, seed), suds);
    auto& zone = patch.AddComponent<SphereCollider>();
    zone.isTrigger = true;
    zone.radius = p.radius + 0.1f;
    auto& f = patch.AddComponent<Foam>();
    f.foamModel = foam;
    f.HighlightedFoam = grime;
    level.AllFoams.push_back(patch);
  }
}

/// A gun on the cart: pickable when its step enables its collider, its jet a
/// trigger tagged `tag` that the patches feel, with its spray of droplets.
Object& BuildGun(World& world, Object& cart, const char* name, const char* tag, Color body, Color drops, bool tank,
                 float slot) {
  Object& gun = world.CreateObject(name, &cart);
  gun.transform.SetLocalPosition({slot, 0.86f, 0});
  gun.transform.SetLocalEulerAngles({0, 90, 0});
  auto& look = gun.AddComponent<MeshRenderer>();
  look.mesh = std::make_shared<Mesh>(GunModel(body, tank), name);
  look.material = Flat("SprayGun");
  auto& grab = gun.AddComponent<BoxCollider>();
  grab.size = {0.2f, 0.3f, 0.7f};
  grab.center = {0, 0, 0.2f};
  grab.SetEnabled(false);

  Object& jet = world.CreateObject("Jet", &gun);
  jet.tag = tag;
  auto& reach = jet.AddComponent<BoxCollider>();
  reach.isTrigger = true;
  reach.size = {0.6f, 0.6f, kJetReach};
  reach.center = {0, 0, 0.4f + kJetReach / 2};
  Object& nozzle = world.CreateObject("Spray", &jet);
  nozzle.transform.SetLocalPosition({0, 0.01f, tank ? 0.44f : 0.7f});
  auto& spray = nozzle.AddComponent<ParticleSystem>();
  spray.shape = ParticleSystem::Shape::Cone;
  spray.angle = tank ? 9 : 5;
  spray.radius = 0.02f;
  spray.rateOverTime = 90;
  spray.startLifetime = 0.55f;
  spray.startSpeed = FloatRange{5.5f, 7};
  spray.startSize = FloatRange{tank ? 0.07f : 0.03f, tank ? 0.14f : 0.06f};
  spray.startColor = ColorRange(drops);
  spray.gravityModifier = 0.35f;
  spray.blend = Material::Blend::Transparent;
  jet.SetActive(false);
  return gun;
}

}  // namespace

void BuildWashAndPhotos(World& world, GameManager& hub, GameLevel& level, const player::PlayerRig& rig, Object& canvas,
                        const LevelRow& row) {
  (void)row;
  Object& cast = world.CreateObject("Level4");
  Ref<GameLevel> l = level;
  auto& gate = cast.AddComponent<StepGate>();
  gate.level = level;
  auto& notes = cast.AddComponent<StepNotes>();
  notes.level = level;
  notes.notes = {{2, "Take the foam gun from the cart and foam every dirty patch"},
                 {5, "One more: take the second photo from the other corner"}};

  level.PlayerPos = {Marker(world, cast, "Start", kStart, 90), Marker(world, cast, "BesideTheCar", kBeside, 40)};
  BuildDirtyCar(world, cast, level);

  // The tools' cart and the two guns on it.
  Object& cart = world.CreateObject("ToolCart", &cast);
  cart.transform.SetPosition(OnPad(kCart));
  cart.transform.SetEulerAngles({0, 20, 0});
  auto& cartLook = cart.AddComponent<MeshRenderer>();
  cartLook.mesh = std::make_shared<Mesh>(CartModel(), "ToolCart");
  cartLook.material = Flat("ToolCart");
  auto& cartBox = cart.AddComponent<BoxCollider>();
  cartBox.size = {0.95f, 0.9f, 0.55f};
  cartBox.center = {0, 0.45f, 0};
  Object& foamGun = BuildGun(world, cart, "FoamGun", "Foam", Rgb(0xe0572a), Rgb(0xfafafa, 0.9f), true, -0.22f);
  Object& waterGun =
      BuildGun(world, cart, "Pressure water gun", "Water", Rgb(0x2f7fc1), Rgb(0xbfe3ff, 0.7f), false, 0.22f);
  level.FoamGun = foamGun;
  level.WaterGun = waterGun;

  // The tools are carried at the player's right hand.
  if (rig.hands && rig.camera) {
    Object& eye = rig.camera->Owner();
    HoldPoint(world, eye, rig.hands->PaintPos, "PaintPos", {0.26f, -0.24f, 0.5f});
    HoldPoint(world, eye, rig.hands->PickPoint, "PickPoint", {0.2f, -0.2f, 0.55f});
  }

  // The foam bar: the share of patches foamed, its fill straight under its panel.
  UiRect& barBox = AddBox(canvas, "WashBar").Anchor({0.5f, 1}, {0, -90}, {640, 56});
  Image& panel = barBox.Owner().AddComponent<Image>();
  panel.color = palette::kTrack;
  panel.cornerRadius = 32;
  panel.outlineWidth = 2;
  panel.outlineColor = Rgb(0xffffff, 0.15f);
  UiRect& fillBox = AddBox(barBox.Owner(), "Fill").Stretch(6, 6, 6, 6);
  Image& foamed = fillBox.Owner().AddComponent<Image>();
  foamed.color = Rgb(0xeef6ff);
  foamed.cornerRadius = 26;
  foamed.fill = Image::Fill::Horizontal;
  foamed.fillAmount = 0;
  UiRect& words = AddBox(barBox.Owner(), "Words").Anchor({0.5f, 0}, {0, -54}, {640, 48});
  AddLabel(words.Owner(), "Patches foamed", 34, FontStyle::Bold);
  level.paintFiller = foamed;
  barBox.Owner().SetActive(false);
  gate.entries.push_back({barBox.Owner(), 2, 3});

  // The buttons: taking each gun, and its spray.
  auto sprayButton = [&](const char* name, const char* start, const char* stop, Object& gun) {
    ButtonWidget w = AddButton(canvas, start, Icon::Water, {}, Key::F);
    Place(w, name, {1, 1}, {-330, -560}, {520, kButtonHeight});  // clear of the jet
    auto& toggle = w.root->AddComponent<SprayButton>();
    toggle.jet = *gun.FindChild("Jet");
    toggle.label = w.label;
    toggle.start = start;
    toggle.stop = stop;
    Ref<SprayButton> t = toggle;
    w.button->onClick.AddListener([t] { t->Toggle(); });
    return w.root;
  };
  level.FoamBtn = sprayButton("FoamBtn", "Spray foam", "Stop the foam", foamGun);
  level.Waterbtn = sprayButton("Waterbtn", "Spray water", "Stop the water", waterGun);
  auto takeButton = [&](const char* name, const char* text, Object& gun, Ref<Object> spray) {
    Ref<Object> tool = gun;
    ButtonWidget w = Place(AddButton(
                               canvas, text, Icon::Hand,
                               [l, tool, spray] {
                                 l->PickUpObject(*tool);
                                 tool->layer = Layers::Hand;  // drawn over the car, never into it
                                 for (MeshRenderer* r : tool->GetComponentsInChildren<MeshRenderer>(true))
                                   r->outline = false;
                                 if (spray) spray->SetActive(true);
                               },
                               Key::E),
                           name, {1, 1}, {-330, -560}, {520, kButtonHeight});  // clear of the cart
    Object& reach = Zone(world, cast, (std::string(name) + "Zone").c_str(), kCart, {3.2f, 2.5f, 3.2f});
    auto& offer = reach.AddComponent<ToolOffer>();
    offer.tool = tool;
    offer.button = w.root;
  };
  takeButton("TakeFoamGun", "Take the foam gun", foamGun, level.FoamBtn);
  takeButton("TakeWaterGun", "Take the water gun", waterGun, level.Waterbtn);

  // The photos: the camera, the two prints with their upload bars, the viewfinder.
  Object& photoEye = world.CreateObject("PhotoCamera", &cast);
  auto& lens = photoEye.AddComponent<Camera>();
  lens.depth = -1;
  lens.farClip = 160;
  lens.cullingMask = Layers::All & ~(1u << Layers::Hand);
  lens.SetEnabled(false);
  auto& photos = photoEye.AddComponent<PhotoCamera>();
  photos.eye = rig.camera;

  Object& photoLayer = world.CreateObject("PhotoCanvas");
  Canvas& photoCanvas = AddScreenCanvas(photoLayer, 8);
  for (int i = 0; i < 2; ++i) {
    photos.films.push_back(std::make_shared<RenderTexture>(800, 500));
    UiRect& print =
        AddBox(photoCanvas.Owner(), i == 0 ? "PicOne" : "PicTwo").Anchor({0.5f, 0.5f}, {0, -20}, {900, 700});
    Image& paper = print.Owner().AddComponent<Image>();
    paper.color = Rgb(0xf7f3ea);
    paper.cornerRadius = 12;
    UiRect& pictureBox = AddBox(print.Owner(), "Photo").Anchor({0.5f, 0}, {0, 30}, {840, 525});
    Image& picture = pictureBox.Owner().AddComponent<Image>();
    picture.color = Rgb(0xffffff);  // the flash, until the picture is ready
    photos.prints.push_back(picture);
    UiRect& caption = AddBox(print.Owner(), "Caption").Anchor({0.5f, 0}, {0, 568}, {840, 50});
    AddLabel(caption.Owner(), fmt::format("Photo {} of 2", i + 1), 38, FontStyle::Bold, Rgb(0x2b211b));
    UiRect& track = AddBox(print.Owner(), "Upload").Anchor({0.5f, 0}, {0, 628}, {840, 44});
    Image& trackFace = track.Owner().AddComponent<Image>();
    trackFace.color = Rgb(0x2b211b, 0.2f);
    trackFace.cornerRadius = 22;
    UiRect& fillBox = AddBox(track.Owner(), "Fill").Stretch();
    Image& fill = fillBox.Owner().AddComponent<Image>();
    fill.color = palette::kGood;
    fill.cornerRadius = 22;
    fill.fill = Image::Fill::Horizontal;
    fill.fillAmount = 0;
    UiRect& words = AddBox(track.Owner(), "Words").Stretch(20, 4, 20, 4);
    Text& said = AddLabel(words.Owner(), "", 28, FontStyle::Bold, Rgb(0x1e130c));
    auto& upload = print.Owner().AddComponent<UploadBar>();
    upload.fill = fill;
    upload.label = said;
    print.Owner().SetActive(false);
    (i == 0 ? level.PicOne : level.PicTwo) = print.Owner();
  }

  Object& finderObject = world.CreateObject("Viewfinder", &photoCanvas.Owner());
  finderObject.AddComponent<UiRect>().Stretch();
  auto& finder = finderObject.AddComponent<Viewfinder>();
  finder.level = level;
  finder.hub = hub;
  finder.kit = rig.interaction;
  UiRect& frameBox = AddBox(finderObject, "Frame").Stretch(160, 90, 160, 260);
  for (glm::vec2 corner : {glm::vec2(0, 0), {1, 0}, {0, 1}, {1, 1}}) {
    for (bool across : {true, false}) {
      UiRect& edge = AddBox(frameBox.Owner(), "Corner")
                         .Anchor(corner,
                                 {(corner.x > 0 ? -1.0f : 1.0f) * (across ? 60 : 5),
                                  (corner.y > 0 ? -1.0f : 1.0f) * (across ? 5 : 60)},
                                 across ? glm::vec2(120, 10) : glm::vec2(10, 120));
      edge.Owner().AddComponent<Image>().color = Rgb(0xffffff, 0.85f);
    }
  }
  UiRect& hint = AddBox(frameBox.Owner(), "Hint").Anchor({0.5f, 0}, {0, 40}, {900, 60});
  AddLabel(hint.Owner(), "Get the whole car in the picture", 40, FontStyle::Bold);
  frameBox.Owner().SetActive(false);
  finder.frame = frameBox.Owner();

  Ref<PhotoCamera> camera = photos;
  Ref<Viewfinder> view = finder;
  ButtonWidget shutter = Place(AddButton(
                                   photoCanvas.Owner(), "Take the photo", Icon::Camera,
                                   [l, camera, view] {
                                     camera->Snap(l->picCount);
                                     view->Shot();
                                     l->CaptureButton();
                                   },
                                   Key::Space),
                               "CameraBtn", {0.5f, 1}, {0, -110}, {520, kButtonHeight});
  level.CameraBtn = shutter.root;
  ButtonWidget back = Place(AddButton(
                                photoCanvas.Owner(), "Step back", Icon::ArrowLeft, [view] { view->StepBack(); }, Key::Q,
                                ButtonLook::Secondary),
                            "ExitBtn", {0, 1}, {90, -110}, {420, kButtonHeight});
  hub.ExitBtn = back.root;

  // Guide arrows and zones, each there only at its own step.
  const glm::vec3 carTop = OnPad(kBay, 1.2f);
  Object& arrows = world.CreateObject("Arrows", &cast);
  level.Arrows = {
      Arrow(world, arrows, "Arrow 0", {{kPathZone.x, 2.2f, kPathZone.y}}),
      Arrow(world, arrows, "Arrow 1", {{kBay.x, 2.6f, kBay.y}}),
      Arrow(world, arrows, "Arrow 2", {{kBay.x, 2.7f, kBay.y}}),
      Arrow(world, arrows, "Arrow 3", {{kShotOne.x, 2.2f, kShotOne.y}}),
      Arrow(world, arrows, "Arrow 4", {{kShotTwo.x, 2.2f, kShotTwo.y}}),
  };
  WalkUpZones(world, cast, level, gate, kPathZone, kBay);
  Object& zones = *cast.FindChild("Zones");
  int step = 4;
  for (glm::vec2 spot : {kShotOne, kShotTwo}) {
    Object& z = Zone(world, zones, step == 4 ? "PhotoSpotOne" : "PhotoSpotTwo", spot, {2.4f, 3, 2.4f});
    auto& role = z.AddComponent<ObjectTrigger>();
    role.IsPic = true;
    role.LookPos = Marker(world, z, "LookAt", kBay, 0);
    role.LookPos->transform.SetPosition(carTop - glm::vec3(0, 0.45f, 0));
    z.AddComponent<PhotoSpot>().finder = finder;
    gate.entries.push_back({z, step, step + 1});
    ++step;
  }
  hub.Capture = world.resources.Get<AudioClip>("CameraShutter");
}

}  // namespace ember::garage
