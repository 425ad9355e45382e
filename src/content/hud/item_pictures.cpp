#include "content/hud/item_pictures.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

namespace ember::hud {
namespace {
constexpr int kBoothLayer = 20;                // seen by the booth's cameras only
constexpr glm::vec3 kBoothOrigin{0, -400, 0};  // far below the ground, out of every view
constexpr float kSpacing = 12;                 // metres between models
constexpr float kFieldOfView = 30;             // degrees; a long lens flattens the model nicely
}  // namespace

void PictureBooth::Take(size_t index) {
  Shot& shot = shots.at(index);
  if (shot.taken || !shot.camera || !shot.camera->target || !shot.camera->target->colorTexture) return;
  std::shared_ptr<Texture> picture = shot.camera->target->ReadBack();
  if (!picture) return;
  shot.taken = true;
  for (auto& use : shot.deliver) use(picture);
  shot.deliver.clear();
  shot.camera->SetEnabled(false);
  shot.camera->target.reset();
}

void PictureBooth::LateUpdate() {
  // Once no shot waits, the targets (their colour and depth) are not needed any more.
  if (targets.empty()) return;
  for (const Shot& shot : shots)
    if (!shot.taken && shot.camera) return;
  targets.clear();
}

PictureBooth& Booth(World& world) {
  if (Object* existing = world.Find("PictureBooth")) return *existing->GetComponent<PictureBooth>();
  Object& root = world.CreateObject("PictureBooth");
  root.transform.SetPosition(kBoothOrigin);
  return root.AddComponent<PictureBooth>();
}

size_t AddPicture(PictureBooth& booth, ItemModel model, int size) {
  World& world = booth.GetWorld();
  const size_t index = booth.shots.size();
  Object& stand = world.CreateObject(model.name + " Stand", &booth.Owner());
  stand.transform.SetLocalPosition({kSpacing * static_cast<float>(index), 0, 0});

  auto material = std::make_shared<Material>();
  material->name = "ItemPicture";
  material->kind = Material::Kind::Lit;
  material->castShadows = false;
  Object& item = world.CreateObject(model.name, &stand);
  item.layer = kBoothLayer;
  item.transform.SetLocalEulerAngles(model.euler);
  auto& renderer = item.AddComponent<MeshRenderer>();
  renderer.mesh = std::make_shared<Mesh>(std::move(model.mesh), model.name);
  renderer.material = material;
  renderer.castShadows = false;
  renderer.receiveShadows = false;

  // Frame the turned model's bounds from the front, a little from above.
  Bounds local = renderer.mesh->LocalBounds();
  const glm::quat turn = EulerToQuat(model.euler);
  glm::vec3 lo(1e9f), hi(-1e9f);
  for (int c = 0; c < 8; ++c) {
    const glm::vec3 corner{c & 1 ? local.max.x : local.min.x, c & 2 ? local.max.y : local.min.y,
                           c & 4 ? local.max.z : local.min.z};
    const glm::vec3 p = turn * corner;
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  const glm::vec3 centre = (lo + hi) * 0.5f;
  const glm::vec3 extent = hi - lo;
  const float radius = glm::length(extent) * 0.5f;
  // Seen from the front and a little above: the width and the height with some depth must fit.
  const float across = glm::max(extent.x, extent.y + 0.3f * extent.z) * 0.5f + 0.2f * extent.z;
  const float distance = across / glm::tan(glm::radians(kFieldOfView * 0.5f)) * 1.1f + extent.z * 0.5f;
  const glm::vec3 view = glm::normalize(glm::vec3(0, -0.3f, 1));
  Object& eye = world.CreateObject(model.name + " Camera", &stand);
  eye.transform.SetLocalPosition(centre - view * distance);
  eye.transform.LookAt(stand.transform.Position() + centre);
  // A warm key light over the camera's shoulder, whatever the hour above.
  Object& lamp = world.CreateObject(model.name + " Light", &stand);
  lamp.transform.SetLocalPosition(centre - view * distance + glm::vec3(distance * 0.6f, distance * 0.5f, 0));
  auto& light = lamp.AddComponent<Light>();
  light.type = Light::Type::Point;
  light.color = Rgb(0xfff1e0);
  light.intensity = 1.5f;
  light.range = distance * 3 + radius * 2;
  auto& camera = eye.AddComponent<Camera>();
  camera.fieldOfView = kFieldOfView;
  camera.nearClip = 0.05f;
  camera.farClip = distance + radius * 2 + 1;
  camera.cullingMask = 1u << kBoothLayer;
  camera.clear = Camera::Clear::Color;
  camera.clearColor = Color(0, 0, 0, 0);
  camera.depth = -100;
  std::shared_ptr<RenderTexture>& target = booth.targets[size];
  if (!target) target = std::make_shared<RenderTexture>(size, size);
  camera.target = target;
  Ref<PictureBooth> self = booth;
  camera.onDrawn = [self, index] {
    if (self) self->Take(index);
  };
  booth.shots.push_back({camera, {}});
  return index;
}

void OnPicture(PictureBooth& booth, size_t shot, std::function<void(std::shared_ptr<Texture>)> use) {
  booth.shots.at(shot).deliver.push_back(std::move(use));
}

}  // namespace ember::hud
