/*
 * Builds the tools a player holds or wears, and their two screen effects, in code: meshes from
 * simple shapes, overlay pictures pixel by pixel. The tools are children of the camera's object
 * and so follow the view, while the effects are canvases of their own. Each one is switched off
 * and stored in the player's hand data, where other code can reach it to turn it on. Showing the
 * night effect also changes the world's render settings until it is hidden again.
 */
#include "content/crimescene/investigation_tools.h"

#include <glm/glm.hpp>

#include <cmath>

#include "content/models/model.h"
#include "content/models/shapes.h"
#include "content/player/hand_items.h"
#include "content/player/player_rig.h"
#include "engine/core/layers.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game/gameplay/player_data.h"

namespace ember::crimescene {
namespace {

using namespace models;

/// Night sight: while shown, the dark is lifted into a flat green and the fog
/// thins, the way a light amplifier sees; the old look comes back after.
class NightSight : public Component {
 public:
  // All four values are saved before the first is overwritten, because OnDisable has nothing else
  // to restore from. The settings belong to the world, so the change is not confined to this
  // overlay.
  void OnEnable() override {
    RenderSettings& look = GetWorld().Get<RenderSettings>();
    saved_ = {look.ambientColor, look.fogColor, look.fogStart, look.fogEnd};
    look.ambientColor = Rgb(0x9cf0a4) * 1.15f;
    look.fogColor = Rgb(0x0f3a14);
    look.fogStart = 30;
    look.fogEnd = 220;
  }
  void OnDisable() override {
    RenderSettings& look = GetWorld().Get<RenderSettings>();
    look.ambientColor = saved_.ambient;
    look.fogColor = saved_.fog;
    look.fogStart = saved_.start;
    look.fogEnd = saved_.end;
  }

 private:
  struct Saved {
    Color ambient, fog;
    float start, end;
  } saved_{};
};

std::shared_ptr<Material> Lit(const char* name) {
  auto m = std::make_shared<Material>();
  m->name = name;
  m->kind = Material::Kind::Lit;
  m->castShadows = false;
  return m;
}

/// A lens seen through, on a picture twice as wide as it is high: `inside`
/// within the radius (a share of the half height), a `rim` near it, `outside` beyond.
std::shared_ptr<Texture> LensPicture(int height, float radius, float rimWidth, Color inside, Color rim, Color outside) {
  const int width = height * 2;
  auto texture = std::make_shared<Texture>(width, height, "Lens");
  texture->repeat = false;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // u spans -2 to 2 and v -1 to 1, which makes up for the picture being twice as wide as high,
      // so the lens comes out round.
      const float u = ((x + 0.5f) / width * 2 - 1) * 2, v = (y + 0.5f) / height * 2 - 1;
      const float r = std::sqrt(u * u + v * v);
      // With radius 0.74 and rimWidth 0.06 the rim fades in from 0.68 to 0.716, and the outside
      // takes over from 0.73 to 0.76, which leaves the pure rim colour between 0.716 and 0.73.
      const float toRim = glm::smoothstep(radius - rimWidth, radius - rimWidth * 0.4f, r);
      const float past = glm::smoothstep(radius - 0.01f, radius + 0.02f, r);
      texture->SetPixel(x, y, glm::mix(glm::mix(inside, rim, toRim), outside, past));
    }
  texture->Apply();
  return texture;
}

/// Dark towards the corners, clear in the middle.
std::shared_ptr<Texture> Vignette(int size, Color edge) {
  auto texture = std::make_shared<Texture>(size, size, "Vignette");
  texture->repeat = false;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float u = (x + 0.5f) / size * 2 - 1, v = (y + 0.5f) / size * 2 - 1;
      // A side's middle is at distance 1, a corner at about 1.41. The fade is 0 up to 0.55, about
      // 0.59 at a side's middle and 1 from 1.35 on, so an edge alpha of 0.95 becomes about 0.56
      // there. The colour stays the same throughout; just the alpha varies.
      const float a = glm::smoothstep(0.55f, 1.35f, std::sqrt(u * u + v * v));
      texture->SetPixel(x, y, Color(glm::vec3(edge), edge.a * a));
    }
  texture->Apply();
  return texture;
}

Object& Overlay(World& world, const char* name, int order) {
  Object& o = world.CreateObject(name);
  o.AddComponent<UiRect>();
  auto& canvas = o.AddComponent<Canvas>();
  canvas.sortOrder = order;
  // The overlay lies across the whole screen, so it must let presses through to the buttons; Layer
  // turns off raycastTarget on its images for the same reason.
  canvas.blocksRaycasts = false;
  return o;
}

Image& Layer(World& world, Object& canvas, const char* name, std::shared_ptr<Texture> texture, Color tint) {
  Object& o = world.CreateObject(name, &canvas);
  o.AddComponent<UiRect>().Stretch();
  auto& image = o.AddComponent<Image>();
  image.texture = std::move(texture);
  image.color = tint;
  image.raycastTarget = false;
  return image;
}

MeshData MagnifierModel() {
  MeshData handle = Cylinder(0.014f, 0.017f, 0.13f, 12, Rgb(0x2a1a12));
  MeshData collar = Cylinder(0.019f, 0.019f, 0.025f, 12, Rgb(0xb08a3e));
  MeshData ring = Tube(0.052f, 0.060f, 0.016f, 28, Rgb(0xc9a24a));
  return Model()
      .Add(handle, {0, -0.12f, 0})
      .Add(collar, {0, -0.05f, 0})
      .Add(ring, {0, 0.02f, -0.008f}, {90, 0, 0})
      .Finish();
}

// Kept apart from the frame because it needs the see-through material. Its radius of 0.053 is
// slightly more than the ring's inner 0.052, so the edge sinks into the ring and leaves no gap.
MeshData LensModel() { return Cylinder(0.053f, 0.053f, 0.004f, 28, Rgb(0xbfe6ff, 0.35f)); }

MeshData GogglesModel() {
  Model out;
  const Color body = Rgb(0x1d2320), lens = Rgb(0x2f8f3f);
  for (float x : {-0.035f, 0.035f}) {
    out.Add(Cylinder(0.022f, 0.026f, 0.05f, 14, body), {x, 0, 0}, {90, 0, 0});
    out.Add(Cylinder(0.018f, 0.018f, 0.004f, 14, lens), {x, 0, 0.026f}, {90, 0, 0});
  }
  // The bridge reaches 0.015 to either side, past the barrels' inner edges at 0.009 to 0.013, and
  // so joins them.
  out.Add(Box({0.03f, 0.018f, 0.03f}, body), {0, 0.004f, -0.005f});
  return out.Finish();
}

}  // namespace

// The rig must already have its hands and its camera, since both are used at once.
void BuildInvestigationTools(World& world, const player::PlayerRig& rig) {
  playerData& hands = *rig.hands;
  Object& eye = rig.camera->Owner();
  auto solid = Lit("ToolSolid");
  auto glass = std::make_shared<Material>();
  glass->name = "ToolGlass";
  glass->kind = Material::Kind::Unlit;
  glass->blend = Material::Blend::Transparent;
  glass->color = Color(1, 1, 1, 0.35f);
  glass->castShadows = false;

  // The magnifier rests low and right in view; a scan takes it to the stain and back.
  Object& rest = world.CreateObject("MagnifierPos", &eye);
  rest.layer = Layers::Hand;
  rest.transform.SetLocalPosition({0.2f, -0.2f, 0.42f});
  rest.transform.SetLocalEulerAngles({-25, -35, 10});
  Object& magnifier = world.CreateObject("Magnifier", &rest);
  magnifier.layer = Layers::Hand;
  player::AddHeldMesh(world, magnifier, "Frame", MagnifierModel(), solid);
  player::AddHeldMesh(world, magnifier, "Glass", LensModel(), glass, {0, 0.02f, 0}, {90, 0, 0});
  magnifier.transform.SetLocalEulerAngles(glm::vec3(0));
  // At zero scale the magnifier stays invisible even when active, so whatever shows it must scale
  // it up as well.
  magnifier.transform.SetLocalScale(glm::vec3(0));
  magnifier.SetActive(false);
  hands.MagnifierPos = rest;
  hands.Magnifier = magnifier;

  // The goggles come down over the eyes as they are put on.
  Object& goggles = world.CreateObject("NightGoggle", &eye);
  goggles.layer = Layers::Hand;
  goggles.transform.SetLocalPosition({0, -0.045f, 0.2f});
  goggles.transform.SetLocalEulerAngles({-20, 0, 0});
  player::AddHeldMesh(world, goggles, "Goggles", GogglesModel(), solid);
  goggles.SetActive(false);
  hands.NightGoggle = goggles;

  Object& light = world.CreateObject("Light", &eye);
  light.transform.SetLocalPosition({0.1f, -0.05f, 0.2f});
  auto& spot = light.AddComponent<Light>();
  spot.type = Light::Type::Spot;
  spot.color = Rgb(0xfff3dc);
  spot.intensity = 3;
  spot.range = 26;
  spot.spotAngle = 50;
  light.SetActive(false);
  hands.Light = light;

  Object& night = Overlay(world, "NightVisionEffect", 5);
  Layer(world, night, "Green", nullptr, Rgb(0x36ff5a, 0.22f));
  Layer(world, night, "Edge", Vignette(128, Rgb(0x020a03, 0.95f)), Color(1));
  // NightSight sits on the overlay's own object, so one SetActive switches the green tint and the
  // render settings together.
  night.AddComponent<NightSight>();
  night.SetActive(false);
  hands.NightVisionEffect = night;

  Object& lens = Overlay(world, "MagnifineGlassEffect", 4);
  Object& round = world.CreateObject("Lens", &lens);
  auto& box = round.AddComponent<UiRect>();
  // The size keeps the picture's 2:1 shape, without which the lens would be an ellipse. Half the
  // height is 650, so the radius of 0.74 comes to 481 units.
  box.sizeDelta = {2600, 1300};  // past the edges of the widest screens
  auto& picture = round.AddComponent<Image>();
  picture.texture = LensPicture(256, 0.74f, 0.06f, Rgb(0xfff4d6, 0.04f), Rgb(0xc9a24a, 0.92f), Rgb(0x05070a, 0.6f));
  picture.raycastTarget = false;
  lens.SetActive(false);
  hands.MagnifineGlassEffect = lens;
}

}  // namespace ember::crimescene
